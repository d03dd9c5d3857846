# The sanitizers' run-time options, which travel with a sanitizer build (the asan preset of
# CMakePresets.json, or any build whose compiler flags ask for -fsanitize=). The top-level
# CMakeLists.txt includes this file in such a build: ctest then sets these variables before it
# discovers or starts any test, so `ctest --preset asan` and `ctest --test-dir build-asan` need
# nothing exported by hand. Options the caller exports still come last and so win.
#
#  - halt_on_error (and -fno-sanitize-recover=all in the build): the first report ends the
#    test program with a failure;
#  - detect_leaks: LeakSanitizer checks every test program as it exits; its suppressions,
#    lsan.supp beside this file, name only the platform's own libraries;
#  - detect_stack_use_after_return, check_initialization_order, strict_init_order: checks that
#    are off by default;
#  - new_delete_type_mismatch=0: Chromium's own code in Qt WebEngine deletes objects through a
#    size other than they were made with when a web page goes, which would fail every test that
#    shows the about window. The guide's own code is held to it by the compiler instead
#    (-Werror=delete-non-virtual-dtor -Werror=mismatched-new-delete in the preset);
#  - intercept_tls_get_addr=0: Debian 12's AddressSanitizer (GCC 12) misreads the size of a
#    dynamic thread-local block that glibc 2.36 hands out through it (libjpeg-turbo's, once a
#    JPEG has been decoded), and LeakSanitizer's tracer then crashes at exit ("Tracer caught
#    signal 11") whenever the bogus range it derives is unmapped, which depends only on the
#    heap's layout, so any test program that decodes a JPEG can hit it. Without the interception
#    those blocks are found through the thread's own DTV, as any heap block is.
set(VOSTREL_SANITIZER_OPTIONS
    ASAN_OPTIONS "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:new_delete_type_mismatch=0:intercept_tls_get_addr=0"
    LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
    UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1")

# For ctest: a file that every run of ctest in this build reads before any test.
set(script "# Generated from ${CMAKE_CURRENT_LIST_FILE}: the sanitizers' options for every test.\n")
set(options ${VOSTREL_SANITIZER_OPTIONS})
while(options)
    list(POP_FRONT options name value)
    string(APPEND script "if(DEFINED ENV{${name}})\n"
                         "    set(ENV{${name}} \"${value}:\$ENV{${name}}\")\n"
                         "else()\n"
                         "    set(ENV{${name}} \"${value}\")\n"
                         "endif()\n")
endwhile()
file(WRITE ${PROJECT_BINARY_DIR}/sanitizer-options.cmake "${script}")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/sanitizer-options.cmake)

# GoogleTest programs are listed when ctest starts rather than right after they are built, so
# that listing them runs with these options too.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
