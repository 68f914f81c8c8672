# Installs the build into a fresh prefix and plays the installed runner headless from another
# working directory: it must take its resources from the prefix, not from the source tree.
#   -DBUILD_DIR=dir -DWORK=dir
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/prefix
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "install failed (${code}):\n${err}")
endif()
foreach(f bin/purrade share/applications/purrade.desktop share/icons/hicolor/scalable/apps/purrade.svg
          share/purrade/Resources/Scenes/InGame.scene.json share/purrade/Resources/GameData/Data/DataStage.json)
  if(NOT EXISTS "${WORK}/prefix/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

execute_process(COMMAND ${WORK}/prefix/bin/purrade --headless --scene InGame --stage 3 --autoplay --frames 900
                        --seed 11 --data-dir data --report report.json
                WORKING_DIRECTORY ${WORK}/elsewhere
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "installed runner failed (${code}):\n${out}\n${err}")
endif()
file(REAL_PATH "${WORK}/prefix/share/purrade/Resources" expected)
if(NOT out MATCHES "Resources: ${expected}\n")
  message(FATAL_ERROR "the installed runner did not take its resources from ${expected}:\n${out}")
endif()
file(READ "${WORK}/elsewhere/report.json" report)
string(JSON errors GET "${report}" errors)
string(JSON state GET "${report}" state)
string(JSON met GET "${report}" targetsMet)
if(NOT errors EQUAL 0 OR NOT state STREQUAL "GameClear" OR met LESS 1)
  message(FATAL_ERROR "the installed game did not play the stage through:\n${report}")
endif()
if(NOT EXISTS "${WORK}/elsewhere/data/Resources/GameData/UserData.json")
  message(FATAL_ERROR "no save in the data folder given relative to the working directory")
endif()
