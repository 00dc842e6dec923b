# `deepore drive` on a copy of the data whose ore table has a stone without
# hit points: the driver must not start, exit 2 and say which file and field.
# Usage: cmake -DDEEPORE=path/to/deepore -DDATA=path/to/data -DWORK=scratch/folder -P bad_rules.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${DATA}/" DESTINATION "${WORK}")
file(READ "${WORK}/rules/ores.json" ores)
string(REPLACE "{\"fullHp\": 1300," "{\"fullHp\": 0," ores "${ores}")
file(WRITE "${WORK}/rules/ores.json" "${ores}")
execute_process(
  COMMAND "${DEEPORE}" drive --data "${WORK}"
  INPUT_FILE "${CMAKE_CURRENT_LIST_DIR}/new_player_descent.drive"
  OUTPUT_VARIABLE answers
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
set(wanted "deepore drive: rules/ores.json: ores[3].fullHp is 0; expected a whole number from 1 to 2147483647")
if(NOT status EQUAL 2)
  message(FATAL_ERROR "deepore drive exited ${status} on a bad rule table; expected 2\n${errors}")
endif()
string(FIND "${errors}" "${wanted}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "deepore drive said:\n${errors}\nexpected it to say:\n${wanted}")
endif()
if(NOT answers STREQUAL "")
  message(FATAL_ERROR "deepore drive answered commands it could not run:\n${answers}")
endif()
