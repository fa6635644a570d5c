# Writes a C++ source holding a file as Base64 text, in parts short enough for one string literal
# each (the language promises literals of 65,536 characters):
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DHEADER=include/path.h -DFUNCTION=Name -P EmbedBase64.cmake
# The source defines `std::span<const std::string_view> OrvaneSDKSlim::FUNCTION()`. base64 is
# coreutils' program, present on every Debian system.
execute_process(COMMAND base64 -w0 "${INPUT}" OUTPUT_VARIABLE text RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read ${INPUT} as Base64")
endif()
string(LENGTH "${text}" length)
set(part 60000)
set(parts "")
set(offset 0)
while(offset LESS length)
  string(SUBSTRING "${text}" ${offset} ${part} piece)
  string(APPEND parts "    R\"(${piece})\",\n")
  math(EXPR offset "${offset} + ${part}")
endwhile()
file(WRITE "${OUTPUT}.part"
  "// Made at build time from ${INPUT} by cmake/EmbedBase64.cmake.\n"
  "#include \"${HEADER}\"\n\n#include <array>\n\nnamespace OrvaneSDKSlim\n{\n\n"
  "namespace\n{\nconstexpr std::string_view k_Parts[] = {\n${parts}};\n}\n\n"
  "std::span<const std::string_view> ${FUNCTION}()\n{\n    return k_Parts;\n}\n\n}\n")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
