#!/usr/bin/env bash
# The README's commands for a build of the guide alone, run as it writes them with its folder
# "build" standing for a folder of the test's own: the configure line for other systems (the
# guide without the tests, the benchmarks and the art generator, as tools/run-guide.sh configures
# it), then the art generator's command, which must build the generator there. The program it
# names must be the one built, and draw the shared pictures byte for byte as they are committed.
# The folder is kept, so that a second run only checks that nothing changed.
#   readme_guide_build.sh <source folder> <scratch build folder>
set -euo pipefail
source=$1 folder=$2
readme=$source/README.md
fail() { echo "FAIL: $*" >&2; exit 1; }

# An indented command line of the README that matches this pattern, with "build" made the
# scratch folder.
readme_line() {
    local line
    line=$(grep -m1 -E "^ {4,}$1" "$readme" | sed -E 's/^ +//; s/ {2,}#.*//') ||
        fail "the README shows no command that matches '$1'"
    sed -E "s#(^| )build(/| |\$)#\\1$folder\\2#g" <<<"$line"
}
configure=$(readme_line 'cmake -S \. -B build .*-DVOSTREL_BUILD_TOOLS=OFF')
artgen=$(readme_line 'cmake --build build --target artgen')

echo "+ $configure"
(cd "$source" && eval "$configure") >"$folder.configure.log" 2>&1 ||
    { cat "$folder.configure.log" >&2; fail "the README's configure line failed"; }
grep -q '^VOSTREL_BUILD_TOOLS:BOOL=OFF$' "$folder/CMakeCache.txt" || fail "the folder is configured with the art generator on"

build=${artgen%%&&*} draw=${artgen#*&&}
[ "$build" != "$artgen" ] || fail "the README's art generator command is not 'build && draw': $artgen"
echo "+ $build"
(cd "$source" && eval "$build") || fail "the README's art generator command did not build it"

# The drawing, into a scratch folder instead of the assets, only the shared pictures.
read -r -a words <<<"$draw"
program=${words[0]}
[ "${words[*]:1}" = assets ] || fail "the README's art generator command draws into '${words[*]:1}', not assets"
[ -x "$program" ] || fail "the README names $program, which the build did not make"
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
"$program" "$drawn" shared/ >/dev/null
count=0
for picture in "$source"/assets/shared/*; do
    cmp -s "$picture" "$drawn/shared/${picture##*/}" || fail "$program draws shared/${picture##*/} otherwise than it is committed"
    count=$((count + 1))
done
((count)) || fail "no shared pictures in $source/assets/shared"
echo "the guide alone configured, and the art generator built in it: it draws the $count shared pictures as committed"
