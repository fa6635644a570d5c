# Run after every link of the test program: writes the CTest file that registers the program's
# GoogleTest suites, one CTest test per suite (the program runs once with a filter for it), so the
# program starts a few hundred times per run instead of once per test. A suite of more than
# k_PerPart tests is run in parts through GoogleTest's sharding, so that no long suite holds up
# the end of a parallel run. GoogleTest names each test as it runs it, so every test still shows
# by name in the output.
#   cmake -D TEST_PROGRAM=... -D OUTPUT=... -P ListTestSuites.cmake
set(k_PerPart 6)

execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${TEST_PROGRAM} lists no tests")
endif()

set(script "")
foreach(suite IN LISTS suites)
  math(EXPR parts "(${count_${suite}} + ${k_PerPart} - 1) / ${k_PerPart}")
  if(parts LESS_EQUAL 1)
    string(APPEND script "add_test([=[${suite}]=] [=[${TEST_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n")
    string(APPEND script "set_tests_properties([=[${suite}]=] PROPERTIES TIMEOUT 300)\n")
    continue()
  endif()
  math(EXPR last "${parts} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name "${suite} (part ${number} of ${parts})")
    string(APPEND script "add_test([=[${name}]=] [=[${TEST_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n")
    string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES TIMEOUT 300 ENVIRONMENT "
                         "[=[GTEST_TOTAL_SHARDS=${parts};GTEST_SHARD_INDEX=${index}]=])\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
