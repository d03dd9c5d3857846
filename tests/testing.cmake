# vostrel_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>] [ENVIRONMENT <VAR=value>]
#                  [PREFIX <prefix>])
# A GoogleTest program linked with the test support and its own libraries, one CTest test per case
# (its name after the prefix, for programs that run the same cases under different settings).
function(vostrel_add_test name)
    cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vostrel_testsupport ${ARG_LIBRARIES})
    # Beside the program, so that both find the web view module the same way.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${ARG_PREFIX}"
                         PROPERTIES TIMEOUT 300 ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
