# A veteran (past the tutorial, so the failure window offers adverts) starts straight in a random
# stage, crashes, and presses the failure window's "+10" advert; the simulated advert finishes by
# itself and the save ends with exactly 10 more catnip. The script quits, so no --frames.
#   -DPURRADE=path -DSAVE=folder holding Resources/GameData/UserData.json -DSCRIPT=file -DWORK=folder
set(data "${WORK}/advert-data")
set(report "${WORK}/advert.json")
file(REMOVE_RECURSE "${data}")
file(REMOVE "${report}")
file(COPY "${SAVE}/Resources" DESTINATION "${data}")
set(save "${data}/Resources/GameData/UserData.json")
file(READ "${save}" profile)
string(JSON before GET "${profile}" catnip)

# The seed fixes which advert the window offers.
execute_process(
  COMMAND "${PURRADE}" --headless --scene InGame --stage 60001 --script "${SCRIPT}" --data-dir "${data}"
          --report "${report}" --seed 4
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ "${report}" summary)
foreach(check state=GameOver errors=0)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
  string(JSON value GET "${summary}" "${CMAKE_MATCH_1}")
  if(NOT value STREQUAL "${CMAKE_MATCH_2}")
    message(FATAL_ERROR "report ${CMAKE_MATCH_1} is '${value}', expected '${CMAKE_MATCH_2}'\n${summary}")
  endif()
endforeach()
file(READ "${save}" profile)
string(JSON after GET "${profile}" catnip)
math(EXPR expected "${before} + 10")
if(NOT after EQUAL expected)
  message(FATAL_ERROR "catnip ${before} before the run and ${after} after, expected ${expected}\n${out}")
endif()
