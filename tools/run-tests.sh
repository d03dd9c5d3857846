#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless: no display needed): first in
# the normal build, then the suite again in the sanitizer build (preset asan of CMakePresets.json:
# AddressSanitizer with LeakSanitizer, and UndefinedBehaviorSanitizer), where any report fails the
# test that made it. Both builds make every compiler warning an error, and a test checks that
# every C++ file keeps the format of .clang-format. A tool that a test needs and that is missing
# fails the configure (VOSTREL_REQUIRE_TEST_TOOLS): no test is left out quietly.
# Fails if either run has a failing test.
#   VOSTREL_BUILD_DIR, VOSTREL_ASAN_BUILD_DIR: other build folders (default build, build-asan)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${VOSTREL_BUILD_DIR:-"$here/build"}
asan_build=${VOSTREL_ASAN_BUILD_DIR:-"$here/build-asan"}
jobs=$(nproc)
status=0

# The normal build runs the clean-machine check too (label clean-machine): the guide's own start on
# a fresh Debian 12, which needs root (or sudo without a password) and the Debian mirror, and
# downloads and compiles the guide from nothing beside the other tests (tests/README.md says what
# it costs).
"$here/tools/bootstrap.sh" "$build" -DVOSTREL_WARNINGS_AS_ERRORS=ON -DVOSTREL_REQUIRE_TEST_TOOLS=ON
ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1

# The sanitizers' options come with the sanitizer build itself (tests/sanitizers/sanitizers.cmake
# says what each one is for): ctest in that folder sets them before it runs anything.
"$here/tools/bootstrap.sh" "$asan_build" --preset asan -DVOSTREL_WARNINGS_AS_ERRORS=ON -DVOSTREL_REQUIRE_TEST_TOOLS=ON
# The clean-machine check builds from its own copy of the sources and uses neither build: once
# is enough.
ctest --test-dir "$asan_build" --output-on-failure -j "$jobs" -LE clean-machine || status=1

exit "$status"
