# The game's own code: one library per folder of src/ on the floors of cmake/game_floors.cmake,
# each linking the platform and the floors below it, and `game` over all of them. A folder
# without sources yet is an interface library.
include(${CMAKE_CURRENT_LIST_DIR}/game_floors.cmake)

# The include rule, checked on every build (and as the CTest test "game_floors").
file(GLOB_RECURSE floor_checked_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER floor_checked_sources EXCLUDE REGEX "/src/platform/")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/game_floors.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${CMAKE_BINARY_DIR}/game_floors.stamp
          -P ${CMAKE_SOURCE_DIR}/cmake/check_floors.cmake
  DEPENDS ${floor_checked_sources} ${CMAKE_SOURCE_DIR}/cmake/check_floors.cmake
          ${CMAKE_SOURCE_DIR}/cmake/game_floors.cmake
  COMMENT "Checking that game folders include only lower floors")
add_custom_target(game_floors_check DEPENDS ${CMAKE_BINARY_DIR}/game_floors.stamp)

set(game_folders)
set(game_below platform)
foreach(entry ${game_floors})
  string(REPLACE "|" ";" folders "${entry}")
  set(this_floor)
  foreach(folder ${folders})
    set(target game_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    if(sources)
      add_library(${target} STATIC ${sources})
      target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
      target_compile_options(${target} PRIVATE ${STICKFALL_WARNINGS})
      target_link_libraries(${target} PUBLIC ${game_below})
      add_dependencies(${target} game_floors_check)
    else()
      add_library(${target} INTERFACE)
      target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
      target_link_libraries(${target} INTERFACE ${game_below})
    endif()
    list(APPEND this_floor ${target})
    list(APPEND game_folders ${folder})
  endforeach()
  list(APPEND game_below ${this_floor})
endforeach()

# Links climb nowhere: every game library links only platform targets and lower floors.
set(floor 1)
foreach(entry ${game_floors})
  string(REPLACE "|" ";" folders "${entry}")
  foreach(folder ${folders})
    set(floor_of_game_${folder} ${floor})
  endforeach()
  math(EXPR floor "${floor} + 1")
endforeach()
foreach(folder ${game_folders})
  get_target_property(type game_${folder} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links game_${folder} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links game_${folder} LINK_LIBRARIES)
  endif()
  foreach(link ${links})
    if(DEFINED floor_of_${link} AND NOT floor_of_${link} LESS floor_of_game_${folder})
      message(FATAL_ERROR "game_${folder} links ${link}, which is not on a lower floor")
    endif()
  endforeach()
endforeach()

add_library(game INTERFACE)
target_link_libraries(game INTERFACE ${game_below})
