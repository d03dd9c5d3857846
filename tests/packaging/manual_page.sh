#!/usr/bin/env bash
# The manual page as man shows it: without a complaint from groff, and naming every option that
# --help-all lists and every page that --page takes.
#   manual_page.sh <vostrel> <vostrel.1>
set -euo pipefail
program=$1 page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

complaints=$(man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
[ -z "$complaints" ] || fail "groff on $page: $complaints"
text=$(MANWIDTH=100 man -E ascii -l "$page" 2>/dev/null | col -b)
grep -q '^NAME' <<<"$text" || fail "man shows no NAME section of $page"

# "  -h, --help   Displays ..." and "  --find <words>  Open ...": every name on each option line.
options=$("$program" --help-all | sed -n 's/^  \(-[^ ]*\(, -[^ ]*\)*\).*/\1/p' | tr ',' '\n' | tr -d ' ')
[ -n "$options" ] || fail "no options in $program --help-all"
# Whole words: -h must stand on its own, not be found inside --help; nor -v inside --version.
for option in $options; do
    grep -qE -- "(^|[^-[:alnum:]])$option([^-[:alnum:]]|\$)" <<<"$text" || fail "the manual page lacks $option"
done
pages=$("$program" --help | tr -s ' \n' ' ' | sed -n 's/.*this page in front: \([a-z, ]*\)\..*/\1/p' | tr -d ',')
[ -n "$pages" ] || fail "no page names in $program --help"
for name in $pages; do
    grep -qw -- "$name" <<<"$text" || fail "the manual page lacks the page $name"
done
echo "manual page OK: $(wc -w <<<"$options") options, $(wc -w <<<"$pages") pages"
