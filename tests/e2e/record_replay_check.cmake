# Records a run and replays its record without the flags that made the input: the two reports
# must be the same, and so must a second record made while replaying.
#   -DRUNNER=purrade -DWORK=dir -DARGS=arg|arg|...  (the recorded run's flags besides data, report, record)
#   -DREPLAY_ARGS=arg|...  flags the replay shares with it (start scene, stage)
#   -DENV_WINDOW=1  record in an offscreen window instead of headless
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" replay_args "${REPLAY_ARGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(head "")
if(NOT ENV_WINDOW)
  set(head --headless)
endif()
execute_process(COMMAND ${RUNNER} ${head} ${args} --data-dir ${WORK}/a --report ${WORK}/a.json --record ${WORK}/rec.json
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "recorded run failed (${code}):\n${err}")
endif()
file(READ "${WORK}/rec.json" record)
string(JSON seed ERROR_VARIABLE bad GET "${record}" 0 seed)
if(bad)
  message(FATAL_ERROR "the record does not start with its seed: ${bad}")
endif()

# No --seed: the record's own seed is used.
execute_process(COMMAND ${RUNNER} --headless ${replay_args} --script ${WORK}/rec.json --data-dir ${WORK}/b
                        --report ${WORK}/b.json --record ${WORK}/rec2.json
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "replay failed (${code}):\n${err}")
endif()
file(READ "${WORK}/a.json" a)
file(READ "${WORK}/b.json" b)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the replay's report differs:\n${a}\n--- replay ---\n${b}")
endif()
file(READ "${WORK}/rec2.json" record2)
if(NOT record STREQUAL record2)
  message(FATAL_ERROR "the replay recorded other input than the run")
endif()
string(JSON frames GET "${a}" frames)
message(STATUS "replayed ${frames} frames with seed ${seed} to the same report")
