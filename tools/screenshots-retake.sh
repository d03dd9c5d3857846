#!/usr/bin/env bash
# Takes again every screenshot of docs/screenshots/ that is out of date: one that shows a text
# which has changed since it was taken. docs/screenshots/manifest.txt, written by the screenshot
# scripts, holds for each screenshot the command that takes it and each text it shows with the
# text's SHA-256 then. The program is built first, so that the screenshots show the texts as they
# read now; each command that takes an out-of-date screenshot runs once.
#   tools/screenshots-retake.sh [--all] [build-folder]    default build-folder: build
#   tools/screenshots-retake.sh --check                   names them and fails if there are any
# --all: every screenshot of the manifest, out of date or not.
# Needs what the screenshot scripts need: xvfb openbox xdotool x11-utils imagemagick, and dbus
# for the colour scheme's (Debian packages). The colour scheme's screenshots need the tests'
# stand-in settings portal too, which only a build folder with the tests makes (tools/bootstrap.sh
# or tools/run-tests.sh).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
shots=$here/docs/screenshots
manifest=$shots/manifest.txt

mode=stale
case ${1:-} in
--check) mode=check && shift ;;
--all) mode=all && shift ;;
esac
build=${1:-"$here/build"}

[ -f "$manifest" ] || { echo "no manifest at $manifest" >&2; exit 1; }

# Prints "NAME.png: why" for each screenshot that is out of date or not in the manifest.
out_of_date() {
    local shot what text hash
    while read -r shot what text hash; do
        case $what in
        taken-by) [ -f "$shots/$shot" ] || echo "$shot: missing" ;;
        shows)
            if [ ! -f "$here/$text" ]; then
                echo "$shot: shows $text, which is gone"
            elif [ "$(sha256sum <"$here/$text" | cut -d' ' -f1)" != "$hash" ]; then
                echo "$shot: shows $text, which has changed since it was taken"
            fi
            ;;
        *) echo "$shot: a line the manifest should not have: $what $text" ;;
        esac
    done < <(grep -v '^#' "$manifest")
    local png
    for png in "$shots"/*.png; do
        [ -e "$png" ] || continue
        grep -q "^${png##*/} taken-by " "$manifest" ||
            echo "${png##*/}: not in the manifest, so nobody knows what it shows (take it with a script of tools/)"
    done
}

# The commands that take these screenshots (NAME.png...), each once.
commands_for() {
    local shot
    for shot; do
        awk -v shot="$shot" '$1 == shot && $2 == "taken-by" { $1 = $2 = ""; sub(/^ +/, ""); print }' "$manifest"
    done | LC_ALL=C sort -u
}

reasons=$(out_of_date)
if [ "$mode" = check ]; then
    if [ -n "$reasons" ]; then
        echo "$reasons"
        echo "Out of date: take them again with tools/screenshots-retake.sh (docs/development.md says what it needs)."
        exit 1
    fi
    echo "Every screenshot shows the texts as they read now ($(grep -c ' taken-by ' "$manifest") screenshots)."
    exit 0
fi

if [ "$mode" = all ]; then
    mapfile -t wanted < <(awk '$2 == "taken-by" { print $1 }' "$manifest")
else
    grep -q 'not in the manifest' <<<"$reasons" && { echo "$reasons" >&2; exit 1; }
    mapfile -t wanted < <(sed -n 's/^\([^:]*\.png\): .*/\1/p' <<<"$reasons" | LC_ALL=C sort -u)
fi
if ((${#wanted[@]} == 0)); then
    echo "Every screenshot shows the texts as they read now; nothing to take."
    exit 0
fi
echo "To take again: ${wanted[*]}"
mapfile -t commands < <(commands_for "${wanted[@]}")

targets=(vostrel)
grep -q '^tools/screenshots-schemes.sh' < <(printf '%s\n' "${commands[@]}") && targets+=(colourscheme_fake_portal)
cmake --build "$build" --target "${targets[@]}" || {
    echo "cannot build ${targets[*]} in $build; the stand-in portal needs a build folder with the tests (tools/bootstrap.sh)" >&2
    exit 1
}

for command in "${commands[@]}"; do
    read -r -a words <<<"$command"
    echo "--- ${words[*]}"
    "$here/${words[0]}" "$build/bin/vostrel" "${words[@]:1}"
done

reasons=$(out_of_date)
[ -z "$reasons" ] || { echo "still out of date:" >&2; echo "$reasons" >&2; exit 1; }
echo "Every screenshot shows the texts as they read now."
