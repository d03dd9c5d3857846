#!/usr/bin/env bash
# The guide as it starts on a GNOME desktop: mutter with its X server (Xwayland), Qt's Wayland
# plug-in installed, WAYLAND_DISPLAY and DISPLAY set and QT_QPA_PLATFORM not. The guide must run
# on the X server: the splash and then the menu open centred and unframed, a click on Cheats
# opens that page centred in its frame, the page's Close picture closes it, Exit ends the program
# with status 0, and it prints nothing on standard error.
#   xwayland_session.sh <vostrel> [folder]
# With a folder, each window is saved there as PNG with its frame, and with the screen around it.
# Needs: mutter xwayland dbus xdotool x11-utils imagemagick (Debian packages); imagemagick also
# tells a window that is drawn from one that is not yet.
set -euo pipefail
. "$(dirname "$0")/mutter-session.sh"

if [ "$1" != inside ]; then
    in_mutter "$@"
    exit
fi
program=$2
shots=${3:-}

# The layout's click areas, in the menu's and a page's own pixels.
cheats_button="528 236"
exit_button="324 440"
close_picture="599 567"

# window TITLE: the visible window of the program with exactly this title.
window() {
    xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n1
}
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

# placement WINDOW: "x y width height left right top bottom": where its inside lies on the screen
# and the frame the window manager drew around it (0 0 0 0 for none).
placement() {
    local frame
    frame=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    xwininfo -id "$1" | awk -v frame="${frame:-0 0 0 0}" '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print x, y, w, h, frame}'
}

# judge WINDOW framed|unframed: succeeds if the window is framed or not as said and centred on the
# screen, frame included, to the pixel (an odd difference rounds down); prints what it found.
judge() {
    local x y w h left right top bottom parent verdict=0
    read -r x y w h left right top bottom <<<"$(placement "$1")"
    parent=$(xwininfo -tree -id "$1" | sed -n 's/.*Parent window id: .*(\(the root window\)).*/root/p')
    if [ "$2" = unframed ]; then
        [ "$left$right$top$bottom" = 0000 ] && [ "$parent" = root ] || verdict=1
    else
        [ "$top" -gt 0 ] && [ "$parent" != root ] || verdict=1
    fi
    local outer_x=$((x - left)) outer_y=$((y - top)) outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
    local want_x=$(((screen_width - outer_w) / 2)) want_y=$(((screen_height - outer_h) / 2))
    local off_x=$((outer_x - want_x)) off_y=$((outer_y - want_y))
    ((${off_x#-} <= 1 && ${off_y#-} <= 1)) || verdict=1
    echo "${w}x$h at $x,$y, frame $left $right $top $bottom (parent ${parent:-a frame}); with its frame" \
        "${outer_w}x$outer_h at $outer_x,$outer_y, centred at $want_x,$want_y"
    return "$verdict"
}

# drawn WINDOW: the window shows a picture, not the blank of a window not yet painted.
drawn() {
    local spread
    spread=$(import -silent -window "$1" -format '%[fx:standard_deviation]' info: 2>/dev/null) || return 1
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }'
}

# check_window TITLE framed|unframed NAME: the window is shown, and within ten seconds (the time a
# window manager takes to frame it and the program to centre it again, on a busy machine) framed or
# not as said and centred, and it stays so: five more looks over a second find it the same; its
# first frame is drawn. Saved as NAME.png if pictures are asked for. Prints its id.
check_window() {
    local id
    wait_for 15 shown "$1" || fail "no window \"$1\" on the X server"
    id=$(window "$1")
    wait_for 10 judge "$id" "$2" >/dev/null || fail "\"$1\" should be $2 and centred: $(judge "$id" "$2")"
    for _ in 1 2 3 4 5; do
        sleep 0.2
        judge "$id" "$2" >/dev/null || fail "\"$1\" moved after it was centred: $(judge "$id" "$2")"
    done
    wait_for 10 drawn "$id" || fail "\"$1\" was never drawn"
    echo "\"$1\": $(judge "$id" "$2"): $2 and centred, and stays so" >&2
    [ -z "$shots" ] || save "$3" "$id"
    echo "$id"
}

# save NAME WINDOW: the window with its frame as NAME.png, and screen-NAME.png: the screen as it
# then looks, every visible window of the program drawn with its frame where it stands, in the
# order the window manager stacks them.
save() {
    sleep 1 # painted
    import -window "$2" -frame "$shots/$1.png"
    local screen=$shots/screen-$1.png mine id outer x y
    mine=" $(xdotool search --onlyvisible --pid "$pid" | tr '\n' ' ') "
    convert -size "${screen_width}x$screen_height" xc:'#2e3436' "$screen"
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        [[ $mine == *" $((id)) "* ]] || continue
        outer=$(xwininfo -tree -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\) (has no name).*/\1/p')
        read -r x y <<<"$(xwininfo -id "${outer:-$id}" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')"
        import -window "$id" -frame "$work/window.png"
        convert "$screen" "$work/window.png" -geometry "+$x+$y" -composite "$screen"
    done
}

click() {
    read -r cx cy <<<"$2"
    xdotool mousemove --window "$1" "$cx" "$cy" click 1
}

[ -n "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || fail "the session set DISPLAY='${DISPLAY:-}' WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}'"
[ -z "$shots" ] || mkdir -p "$shots"
errors=$work/vostrel.err
"$program" 2>"$errors" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

splash=$(check_window Form1 unframed splash)
menu=$(check_window "Zivizerozo Zavev Vostrel" unframed menu) # after the splash's five seconds
xwininfo -id "$splash" 2>/dev/null | grep -q IsViewable && fail "the splash is still shown beside the menu"

click "$menu" "$cheats_button"
page=$(check_window "Vostrel: Cheats" framed page)
click "$page" "$close_picture"
wait_for 5 gone "Vostrel: Cheats" || fail "the Close picture left the page open"

click "$menu" "$exit_button"
wait_for 10 ended || fail "Exit left the program running"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ ! -s "$errors" ] || fail "the program printed on standard error: $(cat "$errors")"
echo "on the X server: splash and menu centred and unframed, a page centred in its frame and closed, Exit ended the program"
