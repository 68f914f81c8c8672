# The cat line through a hand-written save: cat 5 owned but never announced, a best score past
# box 10's achievement. -DPURRADE=path -DDATA=folder -DWORK=folder for reports -DSCRIPTS=folder
file(REMOVE_RECURSE "${DATA}")
set(ids "10000")
foreach(n RANGE 1 99)
  if(n EQUAL 5)
    string(APPEND ids ",5")
  else()
    string(APPEND ids ",0")
  endif()
endforeach()
file(WRITE "${DATA}/Resources/GameData/UserData.json"
     "{\"catIDs\":[${ids}],\"highScore\":40,\"registerCatIDs\":[],\"noticeArchiveCatList\":[]}")

function(run scene script frames report)
  set(extra "")
  if(script)
    set(extra --script "${SCRIPTS}/${script}")
  endif()
  file(REMOVE "${report}")
  execute_process(
    COMMAND "${PURRADE}" --headless --scene ${scene} --stage 1 --data-dir "${DATA}" ${extra}
            --report "${report}" --frames ${frames} --seed 3
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exit code ${code}\n${out}\n${err}")
  endif()
  file(READ "${report}" text)
  string(JSON errors GET "${text}" errors)
  if(NOT errors EQUAL 0)
    message(FATAL_ERROR "${report}: ${errors} error line(s)\n${out}${err}")
  endif()
  set(report_text "${text}" PARENT_SCOPE)
endfunction()

function(saved key index out)
  file(READ "${DATA}/Resources/GameData/UserData.json" profile)
  string(JSON v GET "${profile}" ${key} ${index})
  set(${out} "${v}" PARENT_SCOPE)
endfunction()

# The new cat's notice, confirmed, flies the camera down to cat 5 before the achievement's shows.
run(Lobby lobby_two_notices.json 200 "${WORK}/cats-first-notice.json")
string(JSON y GET "${report_text}" camera 1)
if(NOT y LESS -5.5)
  message(FATAL_ERROR "after the first notice the camera is at ${y}\n${report_text}")
endif()
# The same save again from the start, this time with both notices confirmed.
file(WRITE "${DATA}/Resources/GameData/UserData.json"
     "{\"catIDs\":[${ids}],\"highScore\":40,\"registerCatIDs\":[],\"noticeArchiveCatList\":[]}")
run(Lobby lobby_two_notices.json 300 "${WORK}/cats-notices.json")
string(JSON shown GET "${report_text}" noticesShown)
string(JSON state GET "${report_text}" lobbyState)
saved(registerCatIDs 0 registered)
saved(noticeArchiveCatList 0 announced)
if(NOT shown EQUAL 2 OR NOT state STREQUAL "LobbyMode" OR NOT registered EQUAL 5 OR NOT announced EQUAL 10)
  message(FATAL_ERROR "the two notices: ${shown} shown, ${state}, saved ${registered} ${announced}\n${report_text}")
endif()

# The next start: the box keeps its marker, and nothing is announced again.
run(Lobby "" 200 "${WORK}/cats-again.json")
string(JSON shown GET "${report_text}" noticesShown)
string(JSON marked GET "${report_text}" archiveMarked 0)
if(NOT shown EQUAL 0 OR NOT marked EQUAL 10)
  message(FATAL_ERROR "the second start: ${shown} shown, marked ${marked}\n${report_text}")
endif()

# A tap on cat 5 and its "make leader" button; the next stage starts with cat 5 at the head.
run(Lobby lobby_make_leader.json 220 "${WORK}/cats-leader.json")
saved(catIDs 0 leader)
string(JSON shown GET "${report_text}" lobbyLeader)
if(NOT leader EQUAL 5 OR NOT shown EQUAL 5)
  message(FATAL_ERROR "the leader: saved ${leader}, on stone 0 ${shown}\n${report_text}")
endif()
run(InGame "" 200 "${WORK}/cats-stage.json")
string(JSON head GET "${report_text}" headCat)
if(NOT head EQUAL 5)
  message(FATAL_ERROR "the stage's head cat is ${head}\n${report_text}")
endif()
