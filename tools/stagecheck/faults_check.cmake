# A copy of the shipped content with four faults put in: a start outside the limits, a missing
# map, a map with a text for a tile and a condition naming no reward. stagecheck must fail and name each with its file and row.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(dir GameData/Data Map Tiles)
  file(COPY "${RESOURCES}/${dir}" DESTINATION "${WORK}/${dir}/..")
endforeach()

function(break_row table id column value)
  set(path "${WORK}/GameData/Data/${table}.json")
  file(READ "${path}" text)
  string(JSON count LENGTH "${text}" list)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON row_id GET "${text}" list ${i} _ID)
    if(row_id EQUAL id)
      string(JSON text SET "${text}" list ${i} ${column} "${value}")
      file(WRITE "${path}" "${text}")
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${table} has no row ${id}")
endfunction()

break_row(DataStage 3 _StartPoint "{\"x\": 40, \"y\": 40}")
break_row(DataCondition 2 _RewardID 99999)
file(REMOVE "${WORK}/Map/FloorMap/Floor1007.tmj")
file(WRITE "${WORK}/Map/FloorMap/Floor1004.tmj"
     "{\"type\": \"map\", \"orientation\": \"orthogonal\", \"width\": 2, \"height\": 1, \"layers\": [{\"type\": \"tilelayer\", \"data\": [\"a\", 1]}]}")

execute_process(COMMAND "${STAGECHECK}" --static --resources "${WORK}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "stagecheck exit ${code}, wanted 1:\n${out}${err}")
endif()
foreach(line
    "GameData/Data/DataStage.json: row 3: start tile outside the limits"
    "Map/FloorMap/Floor1007.tmj: missing"
    "Map/FloorMap/Floor1004.tmj: unreadable"
    "GameData/Data/DataCondition.json: row 2: reward 99999 names no row of GameData/Data/DataReward.json")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line \"${line}\" in:\n${out}")
  endif()
endforeach()
