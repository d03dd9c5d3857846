# What the two compositor tests share: GNOME's compositor, mutter, running headless on a virtual
# monitor of 1280 x 1024 with its own session bus, runtime folder and home, none of this
# machine's. A test script runs itself again inside the session (with "inside" as its first
# argument) to check the program there. Sourced, not run.
# Needs: mutter, dbus (dbus-run-session); for the X server, xwayland.

screen_width=1280
screen_height=1024

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The scratch folder, made outside the session and handed in.
if [ -z "${SESSION_WORK:-}" ]; then
    SESSION_WORK=$(mktemp -d)
    export SESSION_WORK
    trap 'rm -rf "$SESSION_WORK"' EXIT
fi
work=$SESSION_WORK

# in_mutter [--no-x11] ARGUMENTS...: runs mutter, with its X server unless --no-x11, and in it
# this script with "inside" and the ARGUMENTS, which find WAYLAND_DISPLAY (and DISPLAY) set.
# mutter ends when the script does. Prints what the script printed; fails as the script failed,
# printing the end of mutter's log too.
in_mutter() {
    local x11=()
    if [ "$1" = --no-x11 ]; then
        x11=(--no-x11)
        shift
    fi
    mkdir -p -m 700 "$work/runtime" "$work/home"
    rm -f "$work/status"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_CURRENT_DESKTOP \
        XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
        timeout 120 dbus-run-session -- \
        mutter --headless --wayland "${x11[@]}" --virtual-monitor "${screen_width}x${screen_height}" \
        --wayland-display vostrel-test -- \
        bash -c '"$@" >"$SESSION_WORK/inside.log" 2>&1; echo $? >"$SESSION_WORK/status"' \
        session "$0" inside "$@" >"$work/mutter.log" 2>&1 || true
    cat "$work/inside.log" 2>/dev/null || true
    local status=125
    [ -f "$work/status" ] && status=$(cat "$work/status")
    if [ "$status" -ne 0 ]; then
        echo "--- mutter's log (status $status):" >&2
        tail -n 25 "$work/mutter.log" >&2
    fi
    return "$status"
}

# wait_for SECONDS COMMAND...: runs COMMAND every fifth of a second until it succeeds; fails
# after SECONDS.
wait_for() {
    local tries=$(($1 * 5))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
