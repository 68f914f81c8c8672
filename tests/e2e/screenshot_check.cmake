# Runs one command that should write a screenshot, and checks that it exited with 0 and that the
# file is a PNG of the expected size.
#   -DCOMMAND=prog|arg|...   arguments separated by |
#   -DSHOT=file              removed first
#   -DWIDTH=N -DHEIGHT=N
string(REPLACE "|" ";" command "${COMMAND}")
file(REMOVE "${SHOT}")
execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, expected 0\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot at ${SHOT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
# The signature, then the IHDR chunk's width and height (big-endian).
file(READ "${SHOT}" head LIMIT 24 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG")
endif()
string(SUBSTRING "${head}" 32 8 w)
string(SUBSTRING "${head}" 40 8 h)
math(EXPR w "0x${w}")
math(EXPR h "0x${h}")
if(NOT w EQUAL WIDTH OR NOT h EQUAL HEIGHT)
  message(FATAL_ERROR "${SHOT} is ${w} x ${h}, expected ${WIDTH} x ${HEIGHT}")
endif()
file(SIZE "${SHOT}" size)
message(STATUS "${SHOT}: ${w} x ${h}, ${size} bytes")
