# Time spent in the background is credited on the way back: 1000 s away with 5 cat jelly give
# three more (one per 300 s), and the save written at the quit shows them.
#   -DPURRADE=path -DSAVE=folder holding Resources/GameData/UserData.json -DSCRIPT=file -DWORK=folder
set(data "${WORK}/background-data")
file(REMOVE_RECURSE "${data}")
file(COPY "${SAVE}/Resources" DESTINATION "${data}")
execute_process(COMMAND "${PURRADE}" --headless --scene InGame --frames 60 --script "${SCRIPT}" --data-dir "${data}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ "${data}/Resources/GameData/UserData.json" profile)
string(JSON jelly GET "${profile}" catJelly)
if(NOT jelly EQUAL 8)
  message(FATAL_ERROR "cat jelly ${jelly} after 1000 s away from 5, expected 8")
endif()
