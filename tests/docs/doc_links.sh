#!/usr/bin/env bash
# Every link of the README and of the pages in docs/ to a file of the repository leads to a file
# that is there, and every link to a heading (page.md#heading, or #heading on the same page) to a
# heading that page has, named as the repository's web view names it: lower case, without
# punctuation, spaces made hyphens.
#   doc_links.sh <source folder>
set -euo pipefail
source=$1
fail=0
problem() { echo "$1: $2" >&2; fail=1; }

# The anchors of a Markdown page's headings, one a line.
anchors() {
    sed -n 's/^#\{1,6\} \+//p' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}

pages=("$source/README.md" "$source"/docs/*.md)
links=0
for page in "${pages[@]}"; do
    name=${page#"$source"/}
    while read -r target; do
        links=$((links + 1))
        file=${target%%#*} anchor=
        [ "$file" = "$target" ] || anchor=${target#*#}
        path=$page
        if [ -n "$file" ]; then
            path=$(dirname "$page")/$file
            [ -e "$path" ] || { problem "$name" "links to $target, which is not there"; continue; }
        fi
        if [ -n "$anchor" ] && ! anchors "$path" | grep -qxF -- "$anchor"; then
            problem "$name" "links to $target, but ${file:-the page} has no such heading"
        fi
    done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/' | grep -v -E '^[a-z]+:' || true)
done
((links)) || { echo "FAIL: no links found in ${pages[*]}" >&2; exit 1; }
((fail == 0)) || { echo "FAIL: links that lead nowhere" >&2; exit 1; }
echo "links OK: $links in ${#pages[@]} pages"
