# Checks that every C++ file of the tree is formatted as .clang-format says, changing none:
#   cmake -DCLANG_FORMAT=<clang-format-14> -DSOURCE=<source folder> -P tools/check-format.cmake
# Lists each file that is not and fails; `clang-format-14 -i FILE` formats one.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE} ${SOURCE}/*.cpp ${SOURCE}/*.h)
# Build folders (build, build-asan, build-bench...) hold generated code.
list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.git)/")
list(SORT files)
set(unformatted "")
foreach(file IN LISTS files)
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${file}
                    WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        list(APPEND unformatted ${file})
    endif()
endforeach()
list(LENGTH files checked)
if(unformatted)
    list(JOIN unformatted "\n  " listed)
    message(FATAL_ERROR "Not formatted as .clang-format says (clang-format-14 -i FILE formats one):\n  ${listed}")
endif()
message(STATUS "${checked} files formatted as .clang-format says")
