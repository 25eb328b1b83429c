# One test program per folder under tests/ (mirroring src/); every test runs through CTest.
# tests/platform/<module> links only that module, so a module's tests build on their own.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC platform_engine GTest::gtest GTest::gmock)
target_compile_options(test_support PRIVATE ${STICKFALL_WARNINGS})

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
set(test_dirs)
foreach(src ${test_sources})
  get_filename_component(dir ${src} DIRECTORY)
  list(APPEND test_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES test_dirs)
foreach(dir ${test_dirs})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  if(rel MATCHES "^(support|fuzz)")
    continue()
  endif()
  string(REPLACE "/" "_" name "test_${rel}")
  file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${dir_sources})
  if(rel MATCHES "^platform/([a-z]+)")
    set(under_test platform_${CMAKE_MATCH_1})
  else()
    set(under_test game)
  endif()
  target_link_libraries(${name} PRIVATE ${under_test} test_support GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${STICKFALL_WARNINGS})
  target_compile_definitions(${name} PRIVATE STICKFALL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Headless drivers through `cmake -E env`: a list given to gtest_discover_tests' ENVIRONMENT
  # property is split into separate arguments, so only its first entry would reach the tests.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endforeach()

# Game folders include only lower floors (the same check runs before every build of game code).
add_test(NAME game_floors COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/check_floors.cmake)

# The program itself, headless: start-up reaches the menu and stores the player's state.
add_test(NAME smoke_menu COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/menu_smoke.sh $<TARGET_FILE:stickfall>)
set_tests_properties(smoke_menu PROPERTIES TIMEOUT 300)

# The physics demo renders headless (bodies, hinges, particles) without a warning.
add_test(NAME scene_shot_physics_demo COMMAND scene_shot Demo/PhysicsDemo ${CMAKE_BINARY_DIR}/physics_demo.png 45)
set_tests_properties(scene_shot_physics_demo PROPERTIES FAIL_REGULAR_EXPRESSION "\\[(warning|error)\\]"
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")

# The window tests (tests/window) start the program itself on a virtual X display.
if(TARGET test_window)
  add_dependencies(test_window stickfall)
endif()
