# The lobby started straight from the command line on a fresh data folder; its first hundred-odd
# frames load the cat templates, so every script starts after them.
#   -DPURRADE=path -DDATA=folder -DWORK=folder for reports -DSCRIPTS=folder of the lobby scripts
# Scrolling: a slow drag moves the camera with the finger, a flick carries it on, a hard flick past
# the top stops dead outside the limits until the next release springs it back, and every run comes
# to rest inside them. A tap on the music switch stores the music as off. The stage window leaves
# for a run in "InGame". A level-up waiting for the lobby is shown once.
file(REMOVE_RECURSE "${DATA}")

function(run_lobby script frames report)
  file(REMOVE "${report}")
  execute_process(
    COMMAND "${PURRADE}" --headless --scene Lobby --data-dir "${DATA}" --script "${SCRIPTS}/${script}"
            --report "${report}" --frames ${frames} --seed 3
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  file(READ "${report}" text)
  string(JSON errors GET "${text}" errors)
  if(NOT errors EQUAL 0)
    message(FATAL_ERROR "${report}: ${errors} error line(s)\n${out}${err}")
  endif()
  set(report_text "${text}" PARENT_SCOPE)
endfunction()

function(camera_y out)
  string(JSON x GET "${report_text}" camera 0)
  string(JSON y GET "${report_text}" camera 1)
  if(NOT x EQUAL 2)
    message(FATAL_ERROR "the camera left x = 2: ${x}\n${report_text}")
  endif()
  set(${out} "${y}" PARENT_SCOPE)
endfunction()

function(expect_between value low high what)
  if(value LESS low OR value GREATER high)
    message(FATAL_ERROR "${what}: ${value} is not within [${low}, ${high}]\n${report_text}")
  endif()
endfunction()

# 1200 pixels of slow drag at 90 pixels to the unit: 13.3 units down from the top limit.
run_lobby(lobby_scroll.json 260 "${WORK}/lobby-drag.json")
camera_y(y)
expect_between(${y} -16.5 -16.2 "after the drag")
# A quick 500-pixel swipe: the finger's 5.6 units and the flick's momentum beyond them.
run_lobby(lobby_scroll.json 355 "${WORK}/lobby-flick.json")
camera_y(y)
expect_between(${y} -29 -23 "after the flick")
# A hard flick towards the roof stops at its first frame past the top limit.
run_lobby(lobby_scroll.json 420 "${WORK}/lobby-over.json")
camera_y(y)
expect_between(${y} -2.9 -1 "past the top")
# Drags and a last flick down past the bottom; the release springs it back onto the limit.
run_lobby(lobby_scroll.json 620 "${WORK}/lobby-rest.json")
camera_y(y)
expect_between(${y} -43 -43 "at rest")
string(JSON state GET "${report_text}" lobbyState)
if(NOT state STREQUAL "LobbyMode")
  message(FATAL_ERROR "lobby state ${state}\n${report_text}")
endif()

# The music switch stands on the attic shelf; the tap turns the music off in the save.
run_lobby(lobby_music.json 240 "${WORK}/lobby-music.json")
string(JSON music GET "${report_text}" musicOn)
file(READ "${DATA}/Resources/GameData/UserData.json" profile)
string(JSON saved GET "${profile}" musicOnOff)
if(music OR saved)
  message(FATAL_ERROR "the music is still on: report ${music}, save ${saved}")
endif()

# A level-up earned in a stage waits as a notice; the lobby shows it at its start, the player
# confirms it, the newly unlocked menu button shows once and the lobby settles.
file(READ "${DATA}/Resources/GameData/UserData.json" profile)
string(JSON profile SET "${profile}" UILevel 2)
string(JSON profile SET "${profile}" isUILevelUp true)
file(WRITE "${DATA}/Resources/GameData/UserData.json" "${profile}")
run_lobby(lobby_notice.json 170 "${WORK}/lobby-notice.json")
string(JSON shown GET "${report_text}" noticesShown)
string(JSON state GET "${report_text}" lobbyState)
file(READ "${DATA}/Resources/GameData/UserData.json" profile)
string(JSON pending GET "${profile}" isUILevelUp)
if(NOT shown EQUAL 1 OR NOT state STREQUAL "LobbyMode" OR pending)
  message(FATAL_ERROR "the level-up notice: ${shown} shown, state ${state}, still pending ${pending}\n${report_text}")
endif()

# From UI level 1 the stage button opens the stage window, whose start button (pressed twice)
# plays the next story stage: the curtain, the scene wait and stage 1 with the guide cat alone.
run_lobby(lobby_stage.json 560 "${WORK}/lobby-stage.json")
string(JSON scene GET "${report_text}" scene)
string(JSON stage GET "${report_text}" stage)
string(JSON train GET "${report_text}" trainLength)
if(NOT scene STREQUAL "InGame" OR NOT stage EQUAL 1 OR NOT train EQUAL 1)
  message(FATAL_ERROR "the stage window did not start story stage 1: ${scene} ${stage} ${train}\n${report_text}")
endif()
