# A benchmark's last line, read through a pipe as a script would, is plain "ratio <name> <value>".
#   -DBENCH=path of a benchmark program
execute_process(COMMAND "${BENCH}" --benchmark_min_time=0.01 RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${out}${err}")
endif()
string(REGEX MATCH "[^\n]*\n?$" last "${out}")
string(STRIP "${last}" last)
if(NOT last MATCHES "^ratio [a-z_]+ [0-9.]+$")
  string(ASCII 27 esc)
  string(REPLACE "${esc}" "<ESC>" shown "${last}")
  message(FATAL_ERROR "last line is not a plain ratio line: '${shown}'")
endif()
