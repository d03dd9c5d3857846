#!/usr/bin/env bash
# Takes the screenshots of a topic page in the desktop's light and dark colour schemes: runs the
# real program on a virtual display with a window manager and a session bus of its own, where the
# tests' stand-in settings portal says what the desktop prefers. The page is taken as the portal
# says "prefer light", then again after it says "prefer dark" while the page stays open, and saved
# as <page>-light.png and <page>-dark.png in docs/screenshots/.
#   tools/screenshots-schemes.sh [program] [page]
# program: default build/bin/vostrel, with colourscheme_fake_portal beside it (the tests build it);
# page: default Weapons. Notes in docs/screenshots/manifest.txt which texts each screenshot shows.
# Needs: xvfb openbox xdotool x11-utils imagemagick dbus (Debian packages).
set -euo pipefail

program=${1:-"$(cd "$(dirname "$0")/.." && pwd)/build/bin/vostrel"}
page=${2:-Weapons}
. "$(dirname "$0")/screenshots-common.sh"
portal=$(dirname "$program")/colourscheme_fake_portal
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
[ -x "$portal" ] || { echo "no stand-in portal at $portal (cmake --build build --target colourscheme_fake_portal)" >&2; exit 1; }
[ -n "${area[$page]:-}" ] && [ "$page" != Zavev ] || { echo "no such page: $page" >&2; exit 1; }
command -v dbus-daemon >/dev/null || { echo "missing: dbus-daemon (apt-get install dbus)" >&2; exit 1; }

start_display 1280x1024
taken_by="tools/screenshots-schemes.sh $page"
mapfile -t texts < <(page_texts "$page")

# A session bus of our own, configured as the tests' (it starts no services), and the stand-in
# portal on it, told the scheme line by line through a pipe.
mkdir "$work/bus"
dbus-daemon --config-file="$here/tests/colourscheme/session.conf" --address="unix:dir=$work/bus" --nofork \
    --print-address=1 >"$work/bus/address" 2>"$work/bus.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/bus/address" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus/address")
mkfifo "$work/bus/scheme"
"$portal" --scheme 2 <"$work/bus/scheme" >"$work/portal.log" 2>&1 &
pids+=($!)
exec 3>"$work/bus/scheme"
for _ in $(seq 50); do grep -q ready "$work/portal.log" && break; sleep 0.1; done
grep -q ready "$work/portal.log" || { echo "the stand-in portal did not start: $(cat "$work/portal.log")" >&2; exit 1; }

env HOME="$home" XDG_RUNTIME_DIR="$home" "$program" --page "${page,,}" >"$work/vostrel.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
topic=$(window "$program_pid" "Vostrel: .*")
shot "${page,,}-light" "$topic"
record "${page,,}-light" "$taken_by" "${texts[@]}"

echo 1 >&3  # the desktop now prefers dark; the page stays open
shot "${page,,}-dark" "$topic"
record "${page,,}-dark" "$taken_by" "${texts[@]}"
exec 3>&-
