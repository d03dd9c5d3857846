#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless: no display needed): first in
# the normal build, then the whole suite again in the sanitizer build (preset asan of
# CMakePresets.json: AddressSanitizer with LeakSanitizer, and UndefinedBehaviorSanitizer), where
# any report fails the test that made it. Fails if either run has a failing test.
#   VOSTREL_BUILD_DIR, VOSTREL_ASAN_BUILD_DIR: other build folders (default build, build-asan)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${VOSTREL_BUILD_DIR:-"$here/build"}
asan_build=${VOSTREL_ASAN_BUILD_DIR:-"$here/build-asan"}
jobs=$(nproc)
status=0

"$here/tools/bootstrap.sh" "$build"
ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1

# The sanitizers' options:
#  - halt_on_error (and -fno-sanitize-recover=all in the build): the first report ends the
#    test program with a failure;
#  - detect_leaks: LeakSanitizer checks every test program as it exits; its suppressions,
#    tests/sanitizers/lsan.supp, name only the platform's own libraries;
#  - detect_stack_use_after_return, check_initialization_order, strict_init_order: checks that
#    are off by default;
#  - new_delete_type_mismatch=0: Chromium's own code in Qt WebEngine deletes objects through a
#    size other than they were made with when a web page goes, which would fail every test that
#    shows the about window. The guide's own code is held to it by the compiler instead
#    (-Werror=delete-non-virtual-dtor -Werror=mismatched-new-delete in the preset).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:new_delete_type_mismatch=0
export LSAN_OPTIONS=suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$here/tools/bootstrap.sh" "$asan_build" --preset asan
ctest --test-dir "$asan_build" --output-on-failure -j "$jobs" || status=1

exit "$status"
