# Runs the soak on the fake runner and checks that it fails, naming each faulty run and its reason
# in one line, and passes the sound ones.
#   -DSOAK=path -DFAKE=path -DSTAGES=file -DEXPECTED=file -DWORK=dir
execute_process(COMMAND ${SOAK} --purrade ${FAKE} --stages ${STAGES} --expected ${EXPECTED} --work ${WORK}
                        --first 0 --runs 8 --seed 0 --timeout 2
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "soak exit code ${code}, expected 1\n${out}${err}")
endif()
foreach(expect
        "soak FAIL run 1 stage [0-9]+ seed 1: killed by signal 11"
        "soak FAIL run 2 stage [0-9]+ seed 2: 1 unexpected error line\\(s\\), first: \"Something wrong\""
        "soak FAIL run 3 stage [0-9]+ seed 3: currency below 0: catnip = -5"
        "soak FAIL run 4 stage [0-9]+ seed 4: save file does not parse"
        "soak FAIL run 5 stage [0-9]+ seed 5: timed out after 2 s"
        "soak FAIL run 7 stage [0-9]+ seed 7: sanitizer: game/stage/Cat.cpp:108:5: runtime error"
        "runs 0 to 7, 2 passed, 6 failed"
        "expected error line x1: \\^Wrong Direction")
  if(NOT out MATCHES "${expect}")
    message(FATAL_ERROR "soak output lacks '${expect}':\n${out}${err}")
  endif()
endforeach()
foreach(sound 0 6)
  if(out MATCHES "soak FAIL run ${sound} ")
    message(FATAL_ERROR "soak failed the sound run ${sound}:\n${out}")
  endif()
endforeach()

# A batch that never loads a scene it is meant to reach fails, naming only that scene.
execute_process(COMMAND ${SOAK} --purrade ${FAKE} --stages ${STAGES} --expected ${EXPECTED} --work ${WORK}
                        --runs 1 --seed 0 --timeout 2 --expect-scenes InGame,Lobby
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT out MATCHES "soak FAIL: no run loaded the scene Lobby" OR out MATCHES "scene InGame\n")
  message(FATAL_ERROR "soak exit code ${code}, expected 1 for the scene never loaded\n${out}${err}")
endif()
