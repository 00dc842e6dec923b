# Runs one scenario through `deepore drive` and compares every answer line with
# the .expected file beside it. A line "# drive: ARGS" in the scenario gives the
# driver's options. The driver must exit 1 exactly when an answer is a refusal.
# Usage: cmake -DDEEPORE=path/to/deepore -DSCENARIO=path/to/x.drive -P run_scenario.cmake
string(REGEX REPLACE "\\.drive$" ".expected" expected_file "${SCENARIO}")
file(READ "${SCENARIO}" script)
set(args "")
string(REGEX MATCH "# drive: ([^\n]*)" options_line "${script}")
if(options_line)
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND "${DEEPORE}" drive ${args}
  INPUT_FILE "${SCENARIO}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(READ "${expected_file}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${SCENARIO}.actual" "${actual}")
  message(FATAL_ERROR "answers differ from ${expected_file}; the driver's answers are in ${SCENARIO}.actual\n"
                      "diff ${expected_file} ${SCENARIO}.actual\n${errors}")
endif()
string(FIND "${expected}" "\"ok\":false" refusal)
if(refusal EQUAL -1)
  set(wanted 0)
else()
  set(wanted 1)
endif()
if(NOT status EQUAL wanted)
  message(FATAL_ERROR "deepore drive exited with ${status}, expected ${wanted}\n${errors}")
endif()
