cmake_minimum_required(VERSION 3.25)
# cmake -DSOURCE_DIR=<checkout> -DWORK_DIR=<scratch folder> -P floors_test.cmake
# The build's floor checks refuse what points up and let the rest through: module dependencies
# (the check every purrade_module runs at configure time) and includes (the include check).
set(floors ${SOURCE_DIR}/cmake/PurradeFloors.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

# Runs a script; `expect` is "" for success, else a text its error output must hold.
function(expect_script script expect what)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${script} RESULT_VARIABLE rc ERROR_VARIABLE err
                  OUTPUT_QUIET)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  if(expect STREQUAL "")
    if(NOT rc EQUAL 0)
      set(failures "${failures}\n${what}: refused: ${err}" PARENT_SCOPE)
    endif()
  elseif(rc EQUAL 0)
    set(failures "${failures}\n${what}: let through" PARENT_SCOPE)
  elseif(NOT err MATCHES "${expect}")
    set(failures "${failures}\n${what}: refused without \"${expect}\": ${err}" PARENT_SCOPE)
  endif()
endfunction()

function(expect_module name deps expect)
  set(script ${WORK_DIR}/module_${name}.cmake)
  file(WRITE ${script} "cmake_minimum_required(VERSION 3.25)\ninclude(${floors})\npurrade_check_floors(${name} ${deps})\n")
  expect_script(${script} "${expect}" "${name} on ${deps}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect_module(game_profile "engine_core;game_foundation;game_gamedata" "")
expect_module(game_foundation "game_tweener" "")
expect_module(game_boot "game_gacha;game_stage_ui" "")
expect_module(game_profile "game_foundation;game_stage" "game_profile \\(floor 2\\) may not build on game_stage")
expect_module(game_ads "game_stage" "may not build on game_stage")
expect_module(game_stage_ui "game_lobby_ui" "may not build on game_lobby_ui")
expect_module(game_nowhere "game_foundation" "game_nowhere is on no floor")

# The include check over small trees: a file of the stage includes one header of its interface.
function(expect_tree name header_text with_source expect)
  set(tree ${WORK_DIR}/${name})
  file(WRITE ${tree}/game/stage/Stage.cpp "#include \"game/stage_ui/Panel.h\"\n#include \"game/profile/Low.h\"\n")
  file(WRITE ${tree}/game/profile/Low.h "#pragma once\n#include \"game/foundation/Lower.h\"\n")
  file(WRITE ${tree}/game/stage_ui/Panel.h "${header_text}")
  if(with_source)
    file(WRITE ${tree}/game/stage_ui/Panel.cpp "")
  endif()
  expect_script(${SOURCE_DIR}/cmake/CheckGameIncludes.cmake "${expect}" "tree ${name}" -DSOURCE_DIR=${tree})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect_tree(leaf "#pragma once\nenum class PanelKind { A, B };\n" FALSE "")
expect_tree(upward "#pragma once\n#include \"game/stage/Stage.h\"\n" FALSE
            "game/stage/Stage.cpp \\(game_stage\\) includes game/stage_ui/Panel.h of the higher game_stage_ui")
expect_tree(leaf_with_source "#pragma once\nstruct Panel { void Show(); };\n" TRUE "includes game/stage_ui/Panel.h")

if(failures)
  message(FATAL_ERROR "Floor checks:${failures}")
endif()
