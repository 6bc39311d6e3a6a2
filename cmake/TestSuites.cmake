# One CTest entry per GoogleTest suite (all of a suite's tests in one process) instead of one per
# test: starting a process per test was nearly half of the suite's time. The suites are listed
# from the built test binary, as gtest_discover_tests does, so a new suite needs no CMake edit.
#
#   brivex_add_test_suites(TARGET [ENVIRONMENT "A=1;B=2"])
function(brivex_add_test_suites target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  # A ";" would split the command's argument in two: the variables travel joined by "|".
  string(REPLACE ";" "|" environment "${ARG_ENVIRONMENT}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "BINARY=$<TARGET_FILE:${target}>" -D "OUTPUT=${list_file}"
            -D "ENVIRONMENT=${environment}" -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}"
            -P "${CMAKE_SOURCE_DIR}/cmake/WriteTestSuites.cmake"
    BYPRODUCTS "${list_file}"
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${list_file}")
endfunction()
