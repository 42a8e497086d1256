# Runs the cases of a GoogleTest program under ctest, one process per suite. A checked test program
# takes about a quarter of a second to start and to end (the sanitizers register the globals, the
# leak checker scans the memory at exit), which in one process per case was a quarter of the tests'
# time. A suite's cases run in one process, in order; a failing case fails its suite, and the output
# names it. The cases are listed when ctest starts, as gtest_discover_tests(DISCOVERY_MODE PRE_TEST)
# does, so a case added or renamed needs no configure.
#   nimbo_test_suites(TARGET [ALONE suite...] [PROPERTIES name value...])
# ALONE names suites whose cases run a process each: long ones, so that ctest spreads them over
# the cores. PROPERTIES are set on every test of the program.
function(nimbo_test_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ALONE;PROPERTIES")
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    set(content "include(${PROJECT_SOURCE_DIR}/cmake/TestGroupsAdd.cmake)\n")
    string(APPEND content "nimbo_add_suites(\"$<TARGET_FILE:${target}>\" \"${CMAKE_CURRENT_BINARY_DIR}\" ")
    string(APPEND content "\"${ARG_ALONE}\" [==[${ARG_PROPERTIES}]==])\n")
    file(GENERATE OUTPUT ${script} CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
