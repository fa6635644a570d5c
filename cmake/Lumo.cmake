# Shared build settings and the helpers every folder uses to declare its library.

add_library(lumo_build_flags INTERFACE)
target_compile_options(lumo_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# -Wnull-dereference is left out: at -O3 g++ 12 reports false positives inside libstdc++ itself.
# For the same reason g++ 12's -Wmaybe-uninitialized is off: with sanitizers it flags std::variant's
# own storage. Clang (the fuzz preset) keeps its uninitialised-value warnings. In optimised builds
# g++ 12's -Wstringop-overflow, -Warray-bounds and -Wrestrict are off as well: at -O3 they report a
# memcpy "bound exceeding the maximum object size" inside std::string's own concatenation
# (libstdc++'s char_traits) on plain `a + b` of strings; the ci build (-O1, sanitizers) keeps them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(lumo_build_flags INTERFACE -Wno-maybe-uninitialized
                         $<$<CONFIG:Release>:-Wno-stringop-overflow -Wno-array-bounds -Wno-restrict>)
endif()
target_include_directories(lumo_build_flags INTERFACE "${PROJECT_SOURCE_DIR}")
if(LUMO_SANITIZE)
  target_compile_options(lumo_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(lumo_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# The third-party headers nearly every unit includes (glm for the maths, fmt's core for the log),
# precompiled once per large target: they cost ~0.3 s of every unit's compile otherwise. Small
# targets go without; building the header would cost more than it saves there.
set(LUMO_THIRD_PARTY_PCH <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/core.h>)
function(lumo_precompile_third_party target)
  target_precompile_headers(${target} PRIVATE ${LUMO_THIRD_PARTY_PCH})
endfunction()

# lumo_library(NAME SOURCES ... [DEPS ...]) declares the static library lumo_NAME.
function(lumo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(lumo_${name} STATIC ${ARG_SOURCES})
  target_link_libraries(lumo_${name} PUBLIC lumo_build_flags ${ARG_DEPS})
endfunction()

# lumo_tests(SOURCES ... [DEPS ...]) adds test sources and their libraries to the one test program.
function(lumo_tests)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  target_sources(lumo_tests PRIVATE ${ARG_SOURCES})
  target_link_libraries(lumo_tests PRIVATE ${ARG_DEPS})
endfunction()
