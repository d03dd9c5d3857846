#!/usr/bin/env bash
# The guide where only Wayland is there: mutter without an X server, Qt's Wayland plug-in
# installed, WAYLAND_DISPLAY set and neither DISPLAY nor QT_QPA_PLATFORM. The guide runs on
# Wayland and prints nothing on standard error: started plainly it shows the splash and then the
# menu, and with --page the menu and a page in its frame.
#   native_session.sh <vostrel>
# Needs: mutter dbus (Debian packages).
set -euo pipefail
. "$(dirname "$0")/mutter-session.sh"

if [ "$1" != inside ]; then
    in_mutter --no-x11 "$@"
    exit
fi
program=$2
trap 'kill "${pid:-}" 2>/dev/null || true' EXIT

[ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || fail "the session set DISPLAY='${DISPLAY:-}' WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}'"
# shows TITLES... -- ARGUMENTS...: started with the arguments, the program gives its windows these
# titles one after the other, is still running a second after the last, and prints nothing on
# standard error. With WAYLAND_DEBUG the client library logs every request the program makes of
# the compositor on standard error, each line starting with its time in brackets: that shows the
# windows made; whatever else is there is the program's own.
shows() {
    local titles=()
    while [ "$1" != -- ]; do
        titles+=("$1")
        shift
    done
    shift
    output=$work/vostrel.err
    WAYLAND_DEBUG=client "$program" "$@" 2>"$output" &
    pid=$!
    local title errors
    for title in "${titles[@]}"; do
        wait_for 15 titled "$title" || fail "${*:-the plain start}: no window \"$title\" on Wayland"
    done
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "${*:-the plain start}: the program ended"
    grep -q libQt6WaylandClient "/proc/$pid/maps" || fail "the program has not loaded Qt's Wayland client"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    errors=$(grep -v '^\[ *[0-9]*\.[0-9]*\] ' "$output" || true)
    [ -z "$errors" ] || fail "${*:-the plain start}: the program printed on standard error: $errors"
    echo "on Wayland, ${*:-the plain start}: ${titles[*]}; nothing on standard error"
}
titled() { grep -qF "set_title(\"$1\")" "$output"; }

shows Form1 "Zivizerozo Zavev Vostrel" --
shows "Zivizerozo Zavev Vostrel" "Vostrel: Cheats" -- --page cheats
