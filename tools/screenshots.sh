#!/usr/bin/env bash
# Takes the README's screenshots: runs the real program on a virtual display with a window
# manager, clicks through it like a user and saves its windows as PNG in docs/screenshots/.
#   tools/screenshots.sh [program] [page]
# program: default build/bin/vostrel; page: the topic page to show, default Overview.
# The find bar is shown on that page and the find window over the menu, both searching for one
# of the city names. Overwrites splash.png, menu.png, about.png, page.png, findbar.png and
# find.png, and notes in docs/screenshots/manifest.txt which texts each one shows.
# Needs: xvfb openbox xdotool x11-utils imagemagick (Debian packages).
set -euo pipefail

program=${1:-"$(cd "$(dirname "$0")/.." && pwd)/build/bin/vostrel"}
page=${2:-Overview}
. "$(dirname "$0")/screenshots-common.sh"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
[ -n "${area[$page]:-}" ] && [ "$page" != Zavev ] || { echo "no such page: $page" >&2; exit 1; }

start_display 1280x1024
taken_by="tools/screenshots.sh $page"
mapfile -t texts < <(page_texts "$page")

# The web view's engine refuses to run as root, so root runs the program as the unprivileged
# user nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# The maker's home page sits under a name reserved for examples, which no network resolves, so the
# about window shows the guide's own page on every machine.
"${as_user[@]}" env HOME="$home" XDG_RUNTIME_DIR="$home" "$program" >"$work/vostrel.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

splash=$(window "$program_pid" "Form1")
shot splash "$splash"
record splash "$taken_by"

menu=$(window "$program_pid" "Zivizerozo Zavev Vostrel")  # shown by the splash's timer after five seconds
shot menu "$menu"
record menu "$taken_by"

read -r x y <<<"${area[Zavev]}"
xdotool mousemove --window "$menu" "$x" "$y" click 1
about=$(window "$program_pid" "Quillon Soft")
shot about "$about" 8  # time for the web view to show its page
record about "$taken_by" forms/aboutpage.html

read -r x y <<<"${area[$page]}"
xdotool windowactivate --sync "$menu"  # back in front of the about window
xdotool mousemove --window "$menu" "$x" "$y" click 1
topic=$(window "$program_pid" "Vostrel: .*")
shot page "$topic" 2
record page "$taken_by" "${texts[@]}"

# Find in a page: Ctrl+F in the page's text panel, a city typed, Enter for its next match.
word=Alvarenza
xdotool windowactivate --sync "$topic"
xdotool key ctrl+f
xdotool type --delay 60 "$word"
xdotool key Return
shot findbar "$topic"
record findbar "$taken_by" "${texts[@]}"

# Find in the guide: Ctrl+F on the menu, the same city typed, Down to its second match.
xdotool windowactivate --sync "$menu"
xdotool key ctrl+f
find=$(window "$program_pid" "Find in the guide")
xdotool type --delay 60 "$word"
xdotool key Down
shot find "$find"
mapfile -t texts < <(all_page_texts)
record find "$taken_by" "${texts[@]}"
