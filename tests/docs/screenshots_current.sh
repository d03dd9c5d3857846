#!/usr/bin/env bash
# The screenshots in docs/screenshots/ show the texts as they read now: no screenshot shows a text
# that has changed since it was taken, by the SHA-256 that docs/screenshots/manifest.txt holds
# for each text a screenshot shows, and every screenshot is in the manifest. Hashes, not file
# dates, so that the check holds in a fresh clone and on CI, where every file is equally new.
# tools/screenshots-retake.sh --check makes the judgement; it is first shown to catch a changed
# text in a copy of the manifest and the texts.
#   screenshots_current.sh <source folder>
set -euo pipefail
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
manifest=$source/docs/screenshots/manifest.txt
[ -f "$manifest" ] || fail "no manifest at $manifest"

# A copy of what the check reads: the script, the screenshots, the texts, and the manifest with
# the hashes of the texts as they read now, so that the copy starts up to date.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/tools" "$copy/docs/screenshots"
cp "$source/tools/screenshots-retake.sh" "$copy/tools/"
cp "$source"/docs/screenshots/*.png "$copy/docs/screenshots/"
while read -r shot what text hash; do
    if [ "$what" = shows ]; then
        mkdir -p "$copy/$(dirname "$text")"
        cp "$source/$text" "$copy/$text"
        hash=$(sha256sum <"$copy/$text" | cut -d' ' -f1)
    fi
    echo "$shot $what $text${hash:+ $hash}"
done < <(grep -v '^#' "$manifest") >"$copy/docs/screenshots/manifest.txt"
"$copy/tools/screenshots-retake.sh" --check >/dev/null || fail "the copy is judged out of date before anything changed"

# One text changed: exactly the screenshots that show it are named.
text=$(awk '$2 == "shows" { print $3; exit }' "$manifest")
[ -n "$text" ] || fail "the manifest names no text that a screenshot shows"
printf 'one more line\r\n' >>"$copy/$text"
expected=$(awk -v text="$text" '$2 == "shows" && $3 == text { print $1 }' "$manifest" | sort -u)
judged=$("$copy/tools/screenshots-retake.sh" --check) && fail "a changed text passes the check"
named=$(sed -n 's/^\([^ :]*\.png\): .*/\1/p' <<<"$judged" | sort -u)
[ "$named" = "$expected" ] || fail "after a change to $text the check named [$(echo $named)], not [$(echo $expected)]"
cp "$source/$text" "$copy/$text"

# A screenshot that the manifest does not know.
cp "$copy/docs/screenshots/$(awk '$2 == "taken-by" { print $1; exit }' "$manifest")" "$copy/docs/screenshots/unknown.png"
judged=$("$copy/tools/screenshots-retake.sh" --check) && fail "a screenshot that is not in the manifest passes"
grep -q '^unknown.png: not in the manifest' <<<"$judged" || fail "the check does not name a screenshot it does not know: $judged"

# The screenshots themselves.
"$source/tools/screenshots-retake.sh" --check
