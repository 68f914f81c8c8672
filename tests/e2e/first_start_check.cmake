# A new player's first start from an empty data folder, then the same folder started again.
#   -DPURRADE=path -DSCRIPT=first-start.json -DWORK=folder for the data, reports and logs
#   -DFIRST_FRAMES=N -DSECOND_FRAMES=N
# First run: logo, title, the press, the tutorial stage played by the bot to its clear and the
# result window; the report and the save file show one game and the level gained. Second run: the
# title's press takes the returning player to the lobby.
set(data "${WORK}/first-start-data")
file(REMOVE_RECURSE "${data}")
file(REMOVE "${WORK}/first-start-1.json" "${WORK}/first-start-2.json")

function(expect_report file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "no report at ${file}")
  endif()
  file(READ "${file}" report)
  foreach(check ${ARGN})
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
    string(JSON value ERROR_VARIABLE json_error GET "${report}" "${CMAKE_MATCH_1}")
    if(json_error OR NOT value STREQUAL "${CMAKE_MATCH_2}")
      message(FATAL_ERROR "${file}: ${CMAKE_MATCH_1} is '${value}', expected '${CMAKE_MATCH_2}'\n${report}")
    endif()
  endforeach()
endfunction()

function(run_game frames report)
  execute_process(
    COMMAND "${PURRADE}" --headless --data-dir "${data}" --script "${SCRIPT}" --report "${report}" --autoplay
            --frames ${frames} --seed 7
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

run_game(${FIRST_FRAMES} "${WORK}/first-start-1.json")
expect_report("${WORK}/first-start-1.json" scene=InGame stage=50001 state=GameClear gameOverCause= errors=0)

set(save "${data}/Resources/GameData/UserData.json")
if(NOT EXISTS "${save}")
  message(FATAL_ERROR "no save file at ${save}")
endif()
file(READ "${save}" profile)
foreach(check gameCount=1 gameLevel=1)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
  string(JSON value ERROR_VARIABLE json_error GET "${profile}" "${CMAKE_MATCH_1}")
  if(json_error OR NOT value STREQUAL "${CMAKE_MATCH_2}")
    message(FATAL_ERROR "save file ${CMAKE_MATCH_1} is '${value}', expected '${CMAKE_MATCH_2}'\n${profile}")
  endif()
endforeach()

# The same script again: the press now takes the returning player to the lobby, which starts
# without an error line and settles in its normal state.
run_game(${SECOND_FRAMES} "${WORK}/first-start-2.json")
expect_report("${WORK}/first-start-2.json" scene=Lobby lobbyState=LobbyMode errors=0)
file(READ "${save}" profile)
string(JSON count GET "${profile}" gameCount)
if(NOT count STREQUAL "1")
  message(FATAL_ERROR "the second run played a game: gameCount ${count}")
endif()
