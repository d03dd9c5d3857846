#!/usr/bin/env bash
# Starts the program on a virtual X display and checks that its window's class is the desktop
# entry's StartupWMClass, which is how a desktop ties the window to the entry and its icon.
#   window_class.sh <vostrel> <desktop-file>
set -euo pipefail
program=$1 desktop=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$expected" ] || fail "no StartupWMClass in $desktop"

export PROGRAM=$program
class=$(xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    home=$(mktemp -d)
    HOME=$home XDG_RUNTIME_DIR=$home "$PROGRAM" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1) && [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "${window:-}" ] && xprop -id "$window" WM_CLASS
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$home"
    true')
echo "$class"
# WM_CLASS(STRING) = "instance", "class"
actual=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' <<<"$class")
[ -n "$actual" ] || fail "no window of the program appeared"
[ "$actual" = "$expected" ] || fail "window class '$actual', desktop entry's StartupWMClass '$expected'"
