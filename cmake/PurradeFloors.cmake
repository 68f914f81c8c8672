# The game's modules as floors, lowest first. A module builds on modules of its own floor or lower
# ones only; the build refuses a dependency that points up. A file in game/<folder>/ belongs to the
# module game_<folder in lower case> and includes headers of its own floor or lower ones; a leaf
# header (no source file beside it, and only leaves among its game includes) holds plain types any
# floor may include.
set(PURRADE_GAME_FLOORS
    "game_foundation game_tweener"
    "game_gamedata game_tables"
    game_profile
    game_ads
    game_stage
    game_stage_ui
    game_lobby
    game_lobby_ui
    game_gacha
    game_boot)

# The floor number of a game module in `out`, -1 when it is on no floor.
function(purrade_game_floor module out)
  set(index 0)
  foreach(floor IN LISTS PURRADE_GAME_FLOORS)
    string(REPLACE " " ";" members "${floor}")
    if(module IN_LIST members)
      set(${out} ${index} PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Stops the configure when game module `name` builds on a game module above its floor.
function(purrade_check_floors name)
  purrade_game_floor(${name} own)
  if(own LESS 0)
    message(FATAL_ERROR "Game module ${name} is on no floor: add it to PURRADE_GAME_FLOORS")
  endif()
  foreach(dep IN LISTS ARGN)
    if(NOT dep MATCHES "^game_")
      continue()
    endif()
    purrade_game_floor(${dep} theirs)
    if(theirs LESS 0)
      message(FATAL_ERROR "Game module ${name} builds on ${dep}, which is on no floor")
    endif()
    if(theirs GREATER own)
      message(FATAL_ERROR "Game module ${name} (floor ${own}) may not build on ${dep} (floor ${theirs}): "
                          "game dependencies point down; reach a higher floor through an interface")
    endif()
  endforeach()
endfunction()
