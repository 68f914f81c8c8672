# A first start ended by --frames is a quit: the save's savedTime is the time of the quit. The
# script sends the game away for an hour first (with full cat jelly the return keeps savedTime
# at the time it left), so a quit that stored nothing would leave savedTime an hour early.
#   -DPURRADE=path -DSCRIPT=file -DWORK=folder
set(data "${WORK}/frames-quit-data")
file(REMOVE_RECURSE "${data}")
execute_process(COMMAND "${PURRADE}" --headless --frames 400 --script "${SCRIPT}" --data-dir "${data}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
set(save "${data}/Resources/GameData/UserData.json")
if(NOT EXISTS "${save}")
  message(FATAL_ERROR "no save file at ${save}")
endif()
file(READ "${save}" profile)

# Seconds since 1970 of a "YYYY-MM-DD HH:MM:SS" text, read as if it were UTC.
function(seconds_of text out)
  if(NOT text MATCHES "^([0-9]+)-([0-9]+)-([0-9]+) ([0-9]+):([0-9]+):([0-9]+)$")
    message(FATAL_ERROR "not a date-time: '${text}'")
  endif()
  foreach(i 1 2 3 4 5 6)
    set(m${i} "${CMAKE_MATCH_${i}}")
  endforeach()
  foreach(i 1 2 3 4 5 6)
    string(REGEX REPLACE "^0+([0-9])" "\\1" v${i} "${m${i}}")
  endforeach()
  # Days from the civil date (the proleptic Gregorian calendar).
  set(y ${v1})
  if(v2 LESS_EQUAL 2)
    math(EXPR y "${v1} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR mp "(${v2} + 9) % 12")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${v3} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR s "${days} * 86400 + ${v4} * 3600 + ${v5} * 60 + ${v6}")
  set(${out} ${s} PARENT_SCOPE)
endfunction()

string(JSON first GET "${profile}" firstAccessDate)
string(JSON saved GET "${profile}" savedTime)
seconds_of("${first}" start)
seconds_of("${saved}" quit)
math(EXPR after "${quit} - ${start}")
# An hour away plus the run itself, a few seconds at most.
if(after LESS 3600 OR after GREATER 3630)
  message(FATAL_ERROR "savedTime ${saved} is ${after} s after the first start ${first}, expected the quit an hour and a moment later")
endif()
