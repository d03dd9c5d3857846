#!/usr/bin/env bash
# The guide's own start, tools/run-guide.sh (bootstrap.sh --guide), on a machine that has nothing
# but Debian 12's base system: a fresh root made with debootstrap, the project's files copied in,
# the command run there as root, as a new user starts the guide. It must install what the guide
# needs, build the guide alone (no tests, benchmarks or art generator), and start it: --version
# answers, and --page opens its page. A second start with nothing changed installs nothing and
# builds nothing.
#   guide_on_a_clean_machine.sh <source folder>
# Needs: debootstrap, root, and the Debian mirror this machine uses. Takes ten minutes or more: it
# downloads and installs the guide's packages and compiles the guide from nothing.
set -euo pipefail
source=$(cd "$1" && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# debootstrap and chroot need root: another user's run asks sudo, without a password prompt.
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -n -- "$0" "$@" || fail "needs root, for debootstrap and chroot (or sudo without a password)"
fi
export PATH=$PATH:/usr/sbin:/sbin

work=$(mktemp -d /var/tmp/vostrel-clean-machine.XXXXXX)
root=$work/root
unmount() {
    for point in dev/pts dev proc; do
        mountpoint -q "$root/$point" 2>/dev/null && umount -l "$root/$point"
    done
    return 0
}
# The processes that run in the clean root, by number; whatever still runs there when the check
# ends goes first.
in_root_processes() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && echo "${process#/proc/}"
    done
    return 0
}
trap 'in_root_processes | xargs -r kill -KILL 2>/dev/null; unmount; rm -rf "$work"' EXIT

# The mirror this machine installs from.
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

started=$(date +%s)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap: $(tail -n 5 "$work/debootstrap.log")"
echo "a clean Debian 12 in $(($(date +%s) - started)) s"
cp /etc/resolv.conf "$root/etc/"
[ -f /etc/apt/sources.list.d/debian.sources ] && cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"

# The project's files as a clone has them: every file git tracks, as the tree now holds it.
mkdir -p "$root/root/project"
git -C "$source" ls-files -z | tar -C "$source" --null -T - -c | tar -C "$root/root/project" -x

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

# in_root COMMAND: runs it in the project's folder in the clean root, with a user's plain
# environment and no display. (COMMAND follows the cd as a command of its own, so that a program
# it starts in the background is $! itself, not a subshell around it.)
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/project || exit 1; $1"
}

# The first start: installs, builds, answers.
started=$(date +%s)
in_root 'tools/run-guide.sh --version' >"$work/first.out" 2>"$work/first.err" ||
    fail "the first start failed: $(tail -n 20 "$work/first.err")"
first=$(($(date +%s) - started))
[ "$(cat "$work/first.out")" = "Zivizerozo Zavev Vostrel 1.00" ] ||
    fail "the first start said '$(cat "$work/first.out")'"
grep -q '^Installing: ' "$work/first.err" || fail "the first start installed nothing"
echo "first start: installed, built and answered in $first s"

# What the guide runs with: Qt's platform plug-ins for X11 and for Wayland alone, and the text
# panels' face, Liberation Sans (Arial's metric twin). Without them it would still start here, on
# the offscreen platform, in some other face.
for file in 'usr/lib/*/qt6/plugins/platforms/libqxcb.so' 'usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' \
    usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf; do
    compgen -G "$root/$file" >/dev/null || fail "the first start did not install /$file"
done

# The guide alone: the tests, the benchmarks and the art generator are off and nothing of them built.
cache=$root/root/project/build/CMakeCache.txt
for option in VOSTREL_BUILD_TESTS VOSTREL_BUILD_BENCHMARKS VOSTREL_BUILD_TOOLS; do
    grep -q "^$option:BOOL=OFF$" "$cache" || fail "$option is not off: $(grep "^$option:" "$cache")"
done
built=$(cd "$root/root/project/build/bin" && ls)
[ "$built" = "$(printf 'vostrel\nvostrel-webview.so')" ] || [ "$built" = vostrel ] ||
    fail "built beside the guide: $(tr '\n' ' ' <<<"$built")"

# The second start: nothing to install, nothing to build, the same answer.
in_root 'tools/run-guide.sh --version' >"$work/second.out" 2>"$work/second.err" ||
    fail "the second start failed: $(tail -n 20 "$work/second.err")"
[ "$(cat "$work/second.out")" = "Zivizerozo Zavev Vostrel 1.00" ] || fail "the second start said '$(cat "$work/second.out")'"
grep -q '^Installing: ' "$work/second.err" && fail "the second start installed again: $(cat "$work/second.err")"
grep -q 'no work to do' "$work/second.err" || fail "the second start built again: $(cat "$work/second.err")"
echo "second start: nothing installed, nothing built"

# A page, on Qt's offscreen platform: the guide runs with what was installed. (run-guide.sh
# becomes the program, so its process is the one to end.)
in_root 'QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="vostrel.registry.debug=true" XDG_RUNTIME_DIR=/tmp \
        tools/run-guide.sh --page cheats 2>/tmp/page.err &
    pid=$!
    for _ in $(seq 100); do
        grep -q "loaded \"Cheats\"" /tmp/page.err && break
        sleep 0.2
    done
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    cat /tmp/page.err' >"$work/page.err" 2>&1 || true
grep -q 'loaded "Cheats"' "$work/page.err" || fail "--page cheats opened no page: $(tail -n 20 "$work/page.err")"
left=$(in_root_processes | xargs -r -I{} cat /proc/{}/cmdline 2>/dev/null | tr '\0' ' ')
[ -z "$left" ] || fail "still running in the clean root once the guide was stopped: $left"
echo "--page cheats opened \"Cheats\"; $(($(date +%s) - started)) s from the first start"
