# The generator refuses to draw when a file of its fonts folder is missing, naming the file,
# and writes no picture: fontconfig must never get to substitute a face.
#   cmake -DARTGEN=<artgen> -DFONTS=<fonts folder> -DSCRATCH=<empty folder> -P check_missing_face.cmake
cmake_minimum_required(VERSION 3.25)
set(problems "")
# An italic face that only fonts-dejavu-extra has, a Type 1 face, and the configuration that keeps
# the system's fonts away.
foreach(missing IN ITEMS DejaVuSans-Oblique.ttf P052-BoldItalic.t1 fonts.conf)
    file(REMOVE_RECURSE "${SCRATCH}")
    file(MAKE_DIRECTORY "${SCRATCH}/out")
    file(COPY "${FONTS}/" DESTINATION "${SCRATCH}/fonts")
    file(REMOVE "${SCRATCH}/fonts/${missing}")
    execute_process(COMMAND "${ARTGEN}" --fonts "${SCRATCH}/fonts" "${SCRATCH}/out"
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    file(GLOB_RECURSE written "${SCRATCH}/out/*")
    if(status EQUAL 0)
        string(APPEND problems "\n  without ${missing}: artgen succeeded")
    endif()
    if(NOT errors MATCHES "${missing} is missing")
        string(APPEND problems "\n  without ${missing}: artgen did not name it:\n${errors}")
    endif()
    if(written)
        string(APPEND problems "\n  without ${missing}: artgen wrote ${written}")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "A missing font went unnoticed:${problems}")
endif()
