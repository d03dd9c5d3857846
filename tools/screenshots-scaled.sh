#!/usr/bin/env bash
# Takes the screenshots of the guide at several screen scales: runs the real program on a virtual
# display with a window manager, once per scale (QT_SCALE_FACTOR, as a user of a laptop screen at
# 150 % would have it), and saves the main menu and a topic page as PNG in docs/screenshots/, named
# menu-<percent>.png and <page>-<percent>.png.
#   tools/screenshots-scaled.sh [program] [page] [scales...]
# program: default build/bin/vostrel; page: default Vehicles; scales: default 1 1.5 2.
# Notes in docs/screenshots/manifest.txt which texts each screenshot shows.
# Needs: xvfb openbox xdotool x11-utils imagemagick (Debian packages).
set -euo pipefail

program=${1:-"$(cd "$(dirname "$0")/.." && pwd)/build/bin/vostrel"}
page=${2:-Vehicles}
shift $(( $# > 2 ? 2 : $# ))
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 1.5 2)
. "$(dirname "$0")/screenshots-common.sh"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
[ -n "${area[$page]:-}" ] && [ "$page" != Zavev ] || { echo "no such page: $page" >&2; exit 1; }

start_display 2048x1600  # large enough for a page at twice the size
taken_by="tools/screenshots-scaled.sh $page ${scales[*]}"
mapfile -t texts < <(page_texts "$page")

for scale in "${scales[@]}"; do
    percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 + 0.5 }')
    env HOME="$home" XDG_RUNTIME_DIR="$home" QT_SCALE_FACTOR="$scale" "$program" >"$work/vostrel-$percent.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    menu=$(window "$program_pid" "Zivizerozo Zavev Vostrel")  # after the splash's five seconds
    shot "menu-$percent" "$menu"
    record "menu-$percent" "$taken_by"
    read -r x y <<<"${area[$page]}"
    # xdotool works in the screen's pixels: the layout's, times the scale.
    xdotool mousemove --window "$menu" "$(awk -v v="$x" -v s="$scale" 'BEGIN { printf "%d", v * s }')" \
        "$(awk -v v="$y" -v s="$scale" 'BEGIN { printf "%d", v * s }')" click 1
    topic=$(window "$program_pid" "Vostrel: $page")
    shot "${page,,}-$percent" "$topic"
    record "${page,,}-$percent" "$taken_by" "${texts[@]}"
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
done
