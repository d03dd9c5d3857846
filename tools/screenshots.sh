#!/usr/bin/env bash
# Takes the README's screenshots: runs the real program on a virtual display with a window
# manager, clicks through it like a user and saves its windows as PNG in docs/screenshots/.
#   tools/screenshots.sh [program] [page]
# program: default build/bin/vostrel; page: the topic page to show, default Overview.
# The find bar is shown on that page and the find window over the menu, both searching for one
# of the city names.
# Needs: xvfb openbox xdotool x11-utils imagemagick (Debian packages).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-"$here/build/bin/vostrel"}
page=${2:-Overview}
out=$here/docs/screenshots

for tool in Xvfb openbox xdotool xprop import; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb openbox xdotool x11-utils imagemagick)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

# The menu's click areas, in the menu window: the centre of each topic's button.
declare -A area=(
    [Features]="112 236" [Cheats]="528 236" [Clothing]="112 288" [Weapons]="528 288"
    [Eating]="112 340" [Walkthrough]="528 340" [Gangs]="112 388" [Vehicles]="528 388"
    [Locations]="112 440" [Overview]="528 436" [Zavev]="320 388"
)
[ -n "${area[$page]:-}" ] || { echo "no such page: $page" >&2; exit 1; }

work=$(mktemp -d)
chmod 711 "$work"
pids=()
cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -f "$work/vostrel.log" ]; then
        echo "--- the program's output:" >&2
        tail -n 20 "$work/vostrel.log" >&2
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$work openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The program in an empty home folder, so that nothing of this machine's shows. The web view's
# engine refuses to run as root, so root runs the program as the unprivileged user nobody.
home=$work/home
mkdir -m 700 "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_user[@]}" env HOME="$home" XDG_RUNTIME_DIR="$home" "$program" >"$work/vostrel.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# Waits for a visible window of the program with this exact title and prints its id.
window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    echo "no window '$1' appeared" >&2
    return 1
}

# Saves a window with its frame, once it is on top and painted.
shot() {
    xdotool windowactivate --sync "$2" 2>/dev/null || xdotool windowraise "$2"
    sleep "${3:-1}"
    import -window "$2" -frame "$out/$1.png"
    echo "$out/$1.png: $(identify -format '%wx%h' "$out/$1.png")"
}

mkdir -p "$out"
splash=$(window "Form1")
shot splash "$splash"

menu=$(window "Zivizerozo Zavev Vostrel")  # shown by the splash's timer after five seconds
shot menu "$menu"

read -r x y <<<"${area[Zavev]}"
xdotool mousemove --window "$menu" "$x" "$y" click 1
about=$(window "Quillon Soft")
shot about "$about" 8  # time for the web view to show its page (or its offline error)

read -r x y <<<"${area[$page]}"
xdotool windowactivate --sync "$menu"  # back in front of the about window
xdotool mousemove --window "$menu" "$x" "$y" click 1
topic=$(window "Vostrel: .*")
shot page "$topic" 2

# Find in a page: Ctrl+F in the page's text panel, a city typed, Enter for its next match.
word=Alvarenza
xdotool windowactivate --sync "$topic"
xdotool key ctrl+f
xdotool type --delay 60 "$word"
xdotool key Return
shot findbar "$topic"

# Find in the guide: Ctrl+F on the menu, the same city typed, Down to its second match.
xdotool windowactivate --sync "$menu"
xdotool key ctrl+f
find=$(window "Find in the guide")
xdotool type --delay 60 "$word"
xdotool key Down
shot find "$find"
