# The guide's own code built in few compiler runs. Most of the time in compiling a unit of the
# guide goes into reading Qt's headers; here they are read once for each library, and the most
# used of them once for the whole program:
# - each library of the program, and each module it loads, is a unity build: its files are
#   compiled together as one unit;
# - the Qt and standard headers that the units include most are precompiled once, with nothing but
#   Qt Widgets' own flags (GCC takes a precompiled header only in a unit that defines every macro
#   it was made with), and every library and module that links Qt Widgets reuses that header.
#   Each unit still includes what it uses. The web view module, which links Qt Gui alone, is
#   compiled while the shared header is made;
# - moc's unit of a library is compiled without the header where it holds nothing;
# - a library's moc step waits for no other library: no library of the guide makes a header that
#   another one's moc reads, and waiting would line the libraries up one after another.
set(VOSTREL_PRECOMPILED_HEADERS
    <QApplication>
    <QCoreApplication>
    <QCursor>
    <QFile>
    <QIcon>
    <QImage>
    <QKeyEvent>
    <QLabel>
    <QLoggingCategory>
    <QMouseEvent>
    <QPainter>
    <QPalette>
    <QPixmap>
    <QPlainTextEdit>
    <QPointer>
    <QScrollBar>
    <QString>
    <QTimer>
    <QUrl>
    <QWidget>
    <algorithm>
    <functional>
    <memory>
    <optional>
    <span>
    <stdexcept>
    <string>
    <string_view>
    <utility>
    <vector>
)

# Appends to <out> the libraries built here that <target> links, or depends on by
# add_dependencies (a module loaded at run time), directly or through others.
function(_vostrel_collect_libraries target out)
    set(found ${${out}})
    get_target_property(linked ${target} LINK_LIBRARIES)
    get_target_property(loaded ${target} MANUALLY_ADDED_DEPENDENCIES)
    foreach(library IN LISTS linked loaded)
        if(TARGET ${library} AND NOT library IN_LIST found)
            get_target_property(imported ${library} IMPORTED)
            get_target_property(type ${library} TYPE)
            if(NOT imported AND type MATCHES "^(STATIC|SHARED|MODULE)_LIBRARY$")
                list(APPEND found ${library})
                _vostrel_collect_libraries(${library} found)
            endif()
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Sets <out> to whether any header that AUTOMOC reads for <target> (those among its sources and
# those beside a source of the same name) declares a class or namespace for moc.
function(_vostrel_has_moc_headers target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
        cmake_path(REPLACE_EXTENSION source LAST_ONLY .h OUTPUT_VARIABLE header)
        if(EXISTS ${header})
            file(STRINGS ${header} declarations REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
            if(declarations)
                set(${out} ON PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} OFF PARENT_SCOPE)
endfunction()

# Sets <out> to whether <target> links Qt Widgets, directly or through other targets: compiled
# with its flags, it can take the shared header.
function(_vostrel_links_widgets target out)
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            set(current ${aliased})
        endif()
        if(current STREQUAL "Qt6::Widgets")
            set(${out} ON PARENT_SCOPE)
            return()
        endif()
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(current STREQUAL target)
            get_target_property(linked ${current} LINK_LIBRARIES)
        else()
            get_target_property(linked ${current} INTERFACE_LINK_LIBRARIES)
        endif()
        foreach(library IN LISTS linked)
            # A Qt module found only in the folder of the target that links it: found here too.
            if(NOT TARGET ${library} AND library MATCHES "^Qt6?::(.+)$")
                find_package(Qt6 6.4 QUIET COMPONENTS ${CMAKE_MATCH_1})
            endif()
            if(TARGET ${library})
                list(APPEND pending ${library})
            endif()
        endforeach()
    endwhile()
    set(${out} OFF PARENT_SCOPE)
endfunction()

# vostrel_build_quickly(<program library>): the above for <program library> and every library
# and module it links or loads.
function(vostrel_build_quickly program)
    set(shared_header vostrel_qt_headers)
    # A library of no code but the header: CMake makes a target's precompiled header only with a
    # unit to compile.
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${shared_header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "// Compiled only to make the precompiled header.\n")
    add_library(${shared_header} OBJECT ${unit})
    target_link_libraries(${shared_header} PRIVATE Qt6::Widgets)
    target_precompile_headers(${shared_header} PRIVATE ${VOSTREL_PRECOMPILED_HEADERS})
    set_target_properties(${shared_header} PROPERTIES AUTOMOC OFF)

    # ccache caches a unit that uses a precompiled header only when it may take the header's
    # macros and times loosely (it still compares the header's contents).
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
        set(launcher ${CMAKE_COMMAND} -E env
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${CMAKE_CXX_COMPILER_LAUNCHER})
        set_target_properties(${shared_header} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
    endif()

    set(libraries ${program})
    _vostrel_collect_libraries(${program} libraries)
    foreach(library IN LISTS libraries)
        set_target_properties(${library} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0 AUTOGEN_ORIGIN_DEPENDS OFF)
        _vostrel_links_widgets(${library} widgets)
        if(NOT widgets)
            continue()
        endif()
        target_precompile_headers(${library} REUSE_FROM ${shared_header})
        if(launcher)
            set_target_properties(${library} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
        endif()
        # moc's unit of a library whose headers need no moc holds nothing; loading the header for it
        # would cost more than the unit.
        _vostrel_has_moc_headers(${library} moc_headers)
        if(NOT moc_headers)
            get_target_property(folder ${library} BINARY_DIR)
            set_source_files_properties(${folder}/${library}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${library} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
