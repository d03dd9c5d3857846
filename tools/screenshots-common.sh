# What the screenshot scripts of tools/ share: a virtual display with a window manager, a scratch
# folder that is removed on exit, helpers that find the program's windows and save them as PNG in
# docs/screenshots/, and the manifest there that says what each screenshot shows. Sourced, not run.
# Needs: xvfb openbox xdotool x11-utils imagemagick (Debian packages).

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$here/docs/screenshots

for tool in Xvfb openbox xdotool xprop import; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb openbox xdotool x11-utils imagemagick)" >&2; exit 1; }
done

# The centre of each topic's button in the menu, in layout pixels.
declare -A area=(
    [Features]="112 236" [Cheats]="528 236" [Clothing]="112 288" [Weapons]="528 288"
    [Eating]="112 340" [Walkthrough]="528 340" [Gangs]="112 388" [Vehicles]="528 388"
    [Locations]="112 440" [Overview]="528 436" [Zavev]="320 388"
)

work=$(mktemp -d)
chmod 711 "$work"
pids=()
# On failure, the end of every log the program wrote (vostrel*.log) goes to stderr.
cleanup() {
    local status=$? log
    if [ "$status" -ne 0 ]; then
        for log in "$work"/vostrel*.log; do
            [ -f "$log" ] || continue
            echo "--- the program's output ($(basename "$log")):" >&2
            tail -n 20 "$log" >&2
        done
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb at a free display number with a screen of this size (WIDTHxHEIGHT), then openbox.
start_display() {
    local display=90
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
    export DISPLAY=:$display
    Xvfb "$DISPLAY" -screen 0 "${1}x24" -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
    HOME=$work openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
}

# An empty home folder for the program, so that nothing of this machine's shows.
home=$work/home
mkdir -m 700 "$home"

# window PID TITLE: waits for a visible window of that process with this exact title and prints
# its id.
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

# shot NAME WINDOW [SECONDS]: saves the window with its frame as NAME.png, once it is on top and
# has had SECONDS (default 1) to paint.
shot() {
    xdotool windowactivate --sync "$2" 2>/dev/null || xdotool windowraise "$2"
    sleep "${3:-1}"
    mkdir -p "$out"
    import -window "$2" -frame "$out/$1.png"
    echo "$out/$1.png: $(identify -format '%wx%h' "$out/$1.png")"
}

# docs/screenshots/manifest.txt: for each screenshot, the command that takes it and every text it
# shows, with the text's SHA-256 as it read when the screenshot was taken. Hashes rather than
# dates, so that a fresh clone, where every file is as new as every other, still tells a
# screenshot that shows an old text (tools/screenshots-retake.sh reads it, and so does a test).
manifest=$out/manifest.txt

# record NAME TAKEN-BY [TEXT...]: notes in the manifest that NAME.png was just taken by TAKEN-BY (a
# script of tools/ with its arguments after the program) and shows these texts (paths below the
# repository), as they read now. The program must have been built from them.
record() {
    local shot=$1.png by=$2 text
    shift 2
    {
        echo "$shot taken-by $by"
        for text; do
            echo "$shot shows $text $(sha256sum <"$here/$text" | cut -d' ' -f1)"
        done
        [ ! -f "$manifest" ] || awk -v shot="$shot" '!/^#/ && $1 != shot' "$manifest"
    } | LC_ALL=C sort >"$work/manifest"
    {
        echo "# Each screenshot of this folder, the command that takes it (a script of tools/, with its"
        echo "# arguments after the program), and each text it shows with the text's SHA-256 when it was"
        echo "# taken. Written by the scripts; tools/screenshots-retake.sh takes again those that show a"
        echo "# text that has changed since."
        cat "$work/manifest"
    } >"$manifest"
}

# The texts a topic page shows (Overview: assets/overview/*.txt), and those of every page.
page_texts() {
    (cd "$here" && printf '%s\n' assets/"${1,,}"/*.txt)
}
all_page_texts() {
    (cd "$here" && printf '%s\n' assets/*/*.txt)
}
