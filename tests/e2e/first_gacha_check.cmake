# A new player's way to the first cat: from an empty data folder through the title and the first
# tutorial stage (cleared by the bot) to its success window, whose button leads to the gacha; the
# free draw there, the way back to the lobby and the new cat's notice confirmed.
#   -DPURRADE=path -DSCRIPT=first-gacha.json -DWORK=folder for the data and the report -DFRAMES=N
set(data "${WORK}/first-gacha-data")
set(report "${WORK}/first-gacha.json")
file(REMOVE_RECURSE "${data}")
file(REMOVE "${report}")
execute_process(
  COMMAND "${PURRADE}" --headless --data-dir "${data}" --script "${SCRIPT}" --report "${report}" --autoplay
          --frames ${FRAMES} --seed 7
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ "${report}" text)
foreach(check scene=Lobby lobbyState=LobbyMode errors=0 noticesShown=1)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
  string(JSON value ERROR_VARIABLE json_error GET "${text}" "${CMAKE_MATCH_1}")
  if(json_error OR NOT value STREQUAL "${CMAKE_MATCH_2}")
    message(FATAL_ERROR "report ${CMAKE_MATCH_1} is '${value}', expected '${CMAKE_MATCH_2}'\n${text}\n${out}${err}")
  endif()
endforeach()

# The save owns exactly one cat besides the leader, drawn by the one free draw.
file(READ "${data}/Resources/GameData/UserData.json" profile)
string(JSON draws GET "${profile}" gachaCount)
string(JSON slots LENGTH "${profile}" catIDs)
set(owned "")
math(EXPR last "${slots} - 1")
foreach(i RANGE 1 ${last})
  string(JSON id GET "${profile}" catIDs ${i})
  if(NOT id EQUAL 0)
    list(APPEND owned ${id})
  endif()
endforeach()
list(LENGTH owned count)
if(NOT draws EQUAL 1 OR NOT count EQUAL 1)
  message(FATAL_ERROR "after the free draw: ${draws} draws, cats owned '${owned}'\n${profile}")
endif()
# The new cat stands on its own stone in the lobby, the only stone without a box.
string(JSON stones GET "${text}" catsOnStones)
string(JSON stoneCount LENGTH "${text}" catsOnStones)
string(JSON stone GET "${text}" catsOnStones 0)
if(NOT stoneCount EQUAL 1 OR NOT stone EQUAL owned)
  message(FATAL_ERROR "cat ${owned} drawn, but the lobby's stones with cats are ${stones}\n${text}")
endif()
