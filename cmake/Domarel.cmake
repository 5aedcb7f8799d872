# Shared build helpers.

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-maybe-uninitialized)
add_compile_definitions(QT_NO_KEYWORDS)

# domarel_ship(<target> <source> <name>): puts a file that ships with the
# program beside the executable, but never replaces one that is already there
# (it may be the user's own data, such as a changed password or logo).
function(domarel_ship target source name)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSRC=${source} -DDST=${DOMAREL_PROGRAM_DIR}/${name}
            -P ${PROJECT_SOURCE_DIR}/cmake/ShipIfMissing.cmake
    VERBATIM)
endfunction()

# domarel_test(<name> SOURCES ... LIBS ... [SCREENS <WxH>...]): a GoogleTest
# binary run by ctest. The tests that read documents back through a word
# processor take a minute or more on a loaded two-core machine, hence the
# generous time limit. With SCREENS, every test runs once on an offscreen
# screen of each size given, named with the size after a slash.
function(domarel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;SCREENS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} domarel_testmain GTest::gtest)
  # Whatever a test prints goes through the print module of the program's folder.
  add_dependencies(${name} domarel-print)
  if(NOT T_SCREENS)
    gtest_discover_tests(${name}
      PROPERTIES TIMEOUT 300
      DISCOVERY_TIMEOUT 60)
  endif()
  foreach(screen IN LISTS T_SCREENS)
    gtest_discover_tests(${name}
      TEST_SUFFIX /${screen}
      PROPERTIES TIMEOUT 300 ENVIRONMENT DOMAREL_TEST_SCREEN=${screen}
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
