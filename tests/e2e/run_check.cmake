# Runs one command and checks its exit code, optionally a pattern in its error output and entries
# of the JSON report it wrote.
#   -DCOMMAND=prog|arg|...   arguments separated by |
#   -DEXPECT_CODE=N
#   -DEXPECT_STDERR=regex    optional
#   -DREPORT=file -DREPORT_EXPECT=key=value|key=value   optional; the report is removed first
string(REPLACE "|" ";" command "${COMMAND}")
if(REPORT)
  file(REMOVE "${REPORT}")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "stderr does not match '${EXPECT_STDERR}':\n${err}")
endif()
if(REPORT)
  if(NOT EXISTS "${REPORT}")
    message(FATAL_ERROR "no report at ${REPORT}")
  endif()
  file(READ "${REPORT}" report)
  string(REPLACE "|" ";" checks "${REPORT_EXPECT}")
  foreach(check ${checks})
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${check}")
    string(JSON value ERROR_VARIABLE json_error GET "${report}" "${CMAKE_MATCH_1}")
    if(json_error OR NOT value STREQUAL "${CMAKE_MATCH_2}")
      message(FATAL_ERROR "report ${CMAKE_MATCH_1} is '${value}', expected '${CMAKE_MATCH_2}'\n${report}")
    endif()
  endforeach()
endif()
