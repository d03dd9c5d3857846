#!/usr/bin/env bash
# Builds the Debian package from the build folder and has lintian judge it as Debian judges a
# package: any error (E:) or warning (W:) fails, and so does lintian failing to run; notes (I:)
# are printed and pass.
#   deb_lintian.sh <build-folder>
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log") || { cat "$out/cpack.log" >&2; fail "cpack"; }
deb=$(echo "$out"/*.deb)
[ -f "$deb" ] || fail "no .deb in $out"

# Status 2: tags at the levels named; any other but 0: lintian could not judge the package. (As
# root it notes that it would rather not run as root; the test command runs as root.)
status=0
lintian --info --fail-on error,warning "$deb" || status=$?
[ "$status" -eq 0 ] || fail "lintian (status $status) on $(basename "$deb")"
echo "lintian: no error and no warning in $(basename "$deb")"
