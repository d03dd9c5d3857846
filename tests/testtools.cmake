# What a test needs that is not part of the build: a program or a plug-in found on the machine.
# Without it, the tests that need it are switched off (ctest lists them as disabled and still
# passes), unless VOSTREL_REQUIRE_TEST_TOOLS is on: then a missing tool is a configure error. The
# test command (tools/run-tests.sh, and so CI) turns it on, so that a missing tool fails the run
# instead of leaving it green with fewer tests.
option(VOSTREL_REQUIRE_TEST_TOOLS "Fail to configure when a tool that a test needs is missing" OFF)

# vostrel_requires_tool(<what> <found> [TESTS <tests...>]): when <found> (a find_program or
# find_file result) is not set, fails the configure, or else switches the tests named off; a test
# found only when the build runs it (a GoogleTest case) can't be switched off here, and fails.
function(vostrel_requires_tool what found)
    cmake_parse_arguments(ARG "" "" "TESTS" ${ARGN})
    if(found)
        return()
    endif()
    if(VOSTREL_REQUIRE_TEST_TOOLS)
        message(FATAL_ERROR "${what} is missing, and a test needs it (tools/bootstrap.sh installs it)")
    endif()
    if(ARG_TESTS)
        message(STATUS "${what} is missing: the tests ${ARG_TESTS} are switched off")
        set_tests_properties(${ARG_TESTS} PROPERTIES DISABLED TRUE)
    else()
        message(WARNING "${what} is missing: a test that needs it will fail")
    endif()
endfunction()
