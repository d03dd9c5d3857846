#!/usr/bin/env bash
# Takes the screenshots of the guide at several screen scales: runs the real program on a virtual
# display with a window manager, once per scale (QT_SCALE_FACTOR, as a user of a laptop screen at
# 150 % would have it), and saves the main menu and a topic page as PNG in docs/screenshots/, named
# menu-<percent>.png and <page>-<percent>.png.
#   tools/screenshots-scaled.sh [program] [page] [scales...]
# program: default build/bin/vostrel; page: default Vehicles; scales: default 1 1.5 2.
# Needs: xvfb openbox xdotool x11-utils imagemagick (Debian packages).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-"$here/build/bin/vostrel"}
page=${2:-Vehicles}
shift $(( $# > 2 ? 2 : $# ))
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 1.5 2)
out=$here/docs/screenshots

for tool in Xvfb openbox xdotool xprop import; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb openbox xdotool x11-utils imagemagick)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

# The centre of each topic's button in the menu, in layout pixels.
declare -A area=(
    [Features]="112 236" [Cheats]="528 236" [Clothing]="112 288" [Weapons]="528 288"
    [Eating]="112 340" [Walkthrough]="528 340" [Gangs]="112 388" [Vehicles]="528 388"
    [Locations]="112 440" [Overview]="528 436"
)
[ -n "${area[$page]:-}" ] || { echo "no such page: $page" >&2; exit 1; }

work=$(mktemp -d)
chmod 711 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number, large enough for a page at twice the size.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 2048x1600x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$work openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

home=$work/home
mkdir -m 700 "$home"

# Waits for a visible window of the program with this exact title and prints its id.
window() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    echo "no window '$2' appeared" >&2
    return 1
}

# Saves a window with its frame, once it is on top and painted.
shot() {
    xdotool windowactivate --sync "$2" 2>/dev/null || xdotool windowraise "$2"
    sleep 1
    import -window "$2" -frame "$out/$1.png"
    echo "$out/$1.png: $(identify -format '%wx%h' "$out/$1.png")"
}

mkdir -p "$out"
for scale in "${scales[@]}"; do
    percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 + 0.5 }')
    env HOME="$home" XDG_RUNTIME_DIR="$home" QT_SCALE_FACTOR="$scale" "$program" >"$work/vostrel-$percent.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    menu=$(window "$program_pid" "Zivizerozo Zavev Vostrel")  # after the splash's five seconds
    shot "menu-$percent" "$menu"
    read -r x y <<<"${area[$page]}"
    # xdotool works in the screen's pixels: the layout's, times the scale.
    xdotool mousemove --window "$menu" "$(awk -v v="$x" -v s="$scale" 'BEGIN { printf "%d", v * s }')" \
        "$(awk -v v="$y" -v s="$scale" 'BEGIN { printf "%d", v * s }')" click 1
    topic=$(window "$program_pid" "Vostrel: $page")
    shot "${page,,}-$percent" "$topic"
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
done
