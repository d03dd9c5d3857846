#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its name, version, contents and
# dependencies (the libraries' packages as found by dpkg-shlibdeps, and those named by hand); then
# unpacks it into a scratch root and runs the program it installs there: its version, and a page.
#   deb_package.sh <build-folder> <libdir>
set -euo pipefail
build=$1 libdir=$2
id=example.quillonsoft.Vostrel
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log") || { cat "$out/cpack.log" >&2; fail "cpack"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vostrel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.00 ] || fail "Version is '$(field Version)'"
[ "$(field Maintainer)" = "Quillon Soft <guide@quillonsoft.example>" ] || fail "Maintainer is '$(field Maintainer)'"

depends=$(field Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6webenginewidgets6 \
               qt6-qpa-plugins fonts-liberation; do
    tr ',' '\n' <<<"$depends" | sed 's/ *(.*//; s/^ *//' | grep -Fxq "$package" || fail "Depends lacks $package"
done

[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"

contents=$(dpkg-deb -c "$deb")
echo "$contents" | awk '{print $1, $6}'
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$contents" | sort)
expected=$(sort <<LIST
./usr/bin/vostrel
./usr/$libdir/vostrel/vostrel-webengine.so
./usr/$libdir/vostrel/vostrel-webview.so
./usr/$libdir/vostrel/vostrel-book.so
./usr/share/applications/$id.desktop
./usr/share/doc/vostrel/LICENSE
./usr/share/doc/vostrel/LICENSE-CC-BY-4.0.txt
./usr/share/metainfo/$id.metainfo.xml
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/doc/vostrel/copyright
./usr/share/doc/vostrel/changelog.gz
./usr/share/man/man1/vostrel.1.gz
LIST
)
if [ "$files" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$files") >&2 || true
    fail "package contents differ (< expected, > packaged)"
fi
grep -Eq '^-rwxr-xr-x .* \./usr/bin/vostrel$' <<<"$contents" || fail "usr/bin/vostrel is not executable"

# What the package installs runs as installed: unpacked into a scratch root, its program (stripped,
# with no path into the build) answers --version and opens a page on Qt's offscreen platform.
root=$out/root
dpkg-deb -x "$deb" "$root"
version=$("$root/usr/bin/vostrel" --version) || fail "the installed vostrel --version failed"
[ "$version" = "Zivizerozo Zavev Vostrel 1.00" ] || fail "the installed vostrel --version said '$version'"
readelf -d "$root/usr/bin/vostrel" | grep -Eq 'R(UN)?PATH' && fail "the installed program has a library path"
mkdir -m 700 "$root/home"
HOME=$root/home XDG_RUNTIME_DIR=$root/home QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="vostrel.registry.debug=true" \
    "$root/usr/bin/vostrel" --page cheats 2>"$out/run.log" &
pid=$!
for _ in $(seq 100); do
    grep -q 'loaded "Cheats"' "$out/run.log" && break
    sleep 0.2
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
grep -q 'loaded "Cheats"' "$out/run.log" || fail "the installed program opened no page: $(cat "$out/run.log")"
echo "installed from the package: $version; --page cheats opened \"Cheats\""
