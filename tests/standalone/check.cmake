# Builds the forms core and its tests as a project of their own and runs the tests: runtime/,
# tests/support/, tests/runtime/ and this folder's CMakeLists.txt are copied into SCRATCH/src,
# which holds nothing else, and built in SCRATCH/build.
#   cmake -DSOURCE=<the guide's source> -DSCRATCH=<folder> [-DGENERATOR=Ninja] [-DLAUNCHER=ccache]
#         -P check.cmake
# The copies keep their files' times, so a second run rebuilds only what changed.
foreach(variable SOURCE SCRATCH)
    if(NOT ${variable})
        message(FATAL_ERROR "check.cmake needs -D${variable}=...")
    endif()
endforeach()

set(src ${SCRATCH}/src)
file(REMOVE_RECURSE ${src})
file(MAKE_DIRECTORY ${src}/tests)
file(COPY ${SOURCE}/tests/standalone/CMakeLists.txt ${SOURCE}/runtime DESTINATION ${src})
file(COPY ${SOURCE}/tests/testing.cmake ${SOURCE}/tests/support ${SOURCE}/tests/runtime DESTINATION ${src}/tests)

set(configure ${CMAKE_COMMAND} -S ${src} -B ${SCRATCH}/build)
if(GENERATOR)
    list(APPEND configure -G ${GENERATOR})
endif()
if(LAUNCHER)
    list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
# Two jobs at most: the machine is shared.
foreach(step IN ITEMS "${configure}" "${CMAKE_COMMAND};--build;${SCRATCH}/build;-j;2"
                      "${CMAKE_CTEST_COMMAND};--test-dir;${SCRATCH}/build;--output-on-failure")
    execute_process(COMMAND ${step} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the runtime on its own failed at: ${step}")
    endif()
endforeach()
