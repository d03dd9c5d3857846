#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree: exactly the expected files,
# and the desktop entry, metainfo, icons and program pointing at each other.
#   install_tree.sh <build-folder> <libdir>
set -euo pipefail
build=$1 libdir=$2
id=example.quillonsoft.Vostrel
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(sort <<LIST
bin/vostrel
$libdir/vostrel/vostrel-webengine.so
$libdir/vostrel/vostrel-webview.so
$libdir/vostrel/vostrel-book.so
share/applications/$id.desktop
share/doc/vostrel/LICENSE
share/doc/vostrel/LICENSE-CC-BY-4.0.txt
share/metainfo/$id.metainfo.xml
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/doc/vostrel/copyright
share/doc/vostrel/changelog.gz
share/man/man1/vostrel.1.gz
LIST
)
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "installed files differ from the expected tree (< expected, > installed)"
fi
[ -x "$prefix/bin/vostrel" ] || fail "bin/vostrel is not executable"

# The desktop entry starts the installed program and names the installed icon.
desktop=$prefix/share/applications/$id.desktop
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = vostrel ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)'"
[ "$(key Name)" = "Zivizerozo Zavev Vostrel" ] || fail "Name is '$(key Name)'"
[ -n "$(key StartupWMClass)" ] || fail "no StartupWMClass"
desktop-file-validate "$desktop"

# The metainfo describes that desktop entry under the same id.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "installed metainfo does not validate"

# The licences go with the program as the tree has them, and the metainfo names both.
source=$(cd "$(dirname "$0")/../.." && pwd)
for licence in LICENSE LICENSE-CC-BY-4.0.txt; do
    cmp -s "$source/$licence" "$prefix/share/doc/vostrel/$licence" || fail "share/doc/vostrel/$licence differs from the tree's"
done
grep -q "<project_license>MIT AND CC-BY-4.0</project_license>" "$metainfo" || fail "metainfo project_license"
# The copyright file names the holder and the year that LICENSE names, for every file it covers.
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
[ -n "$holder" ] || fail "LICENSE names no copyright holder"
stanzas=$(sed -n 's/^Copyright: //p' "$prefix/share/doc/vostrel/copyright")
[ -n "$stanzas" ] || fail "the copyright file names no copyright"
while read -r stanza; do
    [ "$stanza" = "$holder" ] || fail "the copyright file says 'Copyright: $stanza', LICENSE '$holder'"
done <<<"$stanzas"

# The program looks for its modules at paths relative to its own folder: those paths, read from
# the program (UTF-16 strings), lead to the installed modules. A path is taken from its first dot
# or slash: the bytes before a string may read as a character too (in the sanitizer build, a "2").
for name in vostrel-webview vostrel-book; do
    module=$(strings -a -e l "$prefix/bin/vostrel" | grep -m1 -o "[./][^[:cntrl:]]*/$name\.so\$" || true)
    [ -n "$module" ] || fail "the program names no module $name"
    [ -f "$prefix/bin/$module" ] || fail "the program looks for its module at bin/$module, which is not installed"
done
echo "installed tree OK: $(echo "$actual" | wc -l) files; modules in bin/$(dirname "$module")"
