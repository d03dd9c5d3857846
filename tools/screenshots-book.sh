#!/usr/bin/env bash
# Takes the README's pictures of the book: pages of the PDF the program writes (vostrel --export),
# rendered by pdftoppm, and the main menu's context menu on a virtual display, opened by a right
# click as a user opens it. Saves them as PNG in docs/screenshots/, notes in
# docs/screenshots/manifest.txt which texts each one shows, and prints the EPUB's files.
#   tools/screenshots-book.sh [program]
# program: default build/bin/vostrel.
# Needs: poppler-utils qpdf xvfb openbox xdotool x11-utils imagemagick unzip (Debian packages).
set -euo pipefail

program=${1:-"$(cd "$(dirname "$0")/.." && pwd)/build/bin/vostrel"}
. "$(dirname "$0")/screenshots-common.sh"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
command -v pdftoppm >/dev/null || { echo "missing: pdftoppm (apt-get install poppler-utils)" >&2; exit 1; }

# The book on A4, whatever this machine's locale.
LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$home "$program" --export "$work/guide.pdf"
XDG_RUNTIME_DIR=$home "$program" --export "$work/guide.epub"

# The contents, the first page of a chapter, and a page where a table goes on with its header row
# repeated: the chapters' first pages come from the PDF's bookmarks.
pages=$(qpdf --json=2 --json-key=outlines "$work/guide.pdf" | sed -n 's/.*"destpageposfrom1": \([0-9]*\).*/\1/p')
weapons=$(sed -n 6p <<<"$pages")
clothing=$(sed -n 8p <<<"$pages")
mkdir -p "$out"
for page in 3 "$weapons" "$((clothing + 1))"; do
    pdftoppm -r 60 -png -singlefile -f "$page" -l "$page" "$work/guide.pdf" "$work/page-$page"
done
montage "$work/page-3.png" "$work/page-$weapons.png" "$work/page-$((clothing + 1)).png" \
    -tile 3x1 -geometry +12+12 -background '#d8d8d8' "$out/book-pages.png"
echo "$out/book-pages.png: $(identify -format '%wx%h' "$out/book-pages.png")"
# Every page's texts make the book (its contents count their pages), with the book's own words.
mapfile -t texts < <(all_page_texts)
record book-pages tools/screenshots-book.sh "${texts[@]}" book/booktexts.h

start_display 1024x768
XDG_RUNTIME_DIR=$home HOME=$home "$program" --page weapons >"$work/vostrel.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
menu=$(window "$program_pid" "Zivizerozo Zavev Vostrel")
xdotool windowactivate --sync "$menu"
sleep 1
read -r x y <<<"${area[Zavev]}"
xdotool mousemove --window "$menu" "$x" "$((y - 150))" click 3
sleep 1
# The menu and its context menu, cut from the screen.
read -r left top width height < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}')
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "${width}x${height}+${left}+${top}" +repage "$out/book-menu.png"
echo "$out/book-menu.png: $(identify -format '%wx%h' "$out/book-menu.png")"
record book-menu tools/screenshots-book.sh book/booktexts.h
xdotool key Escape

echo "The EPUB's files:"
unzip -Z1 "$work/guide.epub"
