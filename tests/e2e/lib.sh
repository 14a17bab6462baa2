# Helpers for the end-to-end scripts: a fresh simulated host, and the processes that use it.
set -euo pipefail

: "${SKYVANE_BIN:?SKYVANE_BIN must name the folder of the built executables}"

export SKYVANE_HOST_ROOT
SKYVANE_HOST_ROOT=$(mktemp -d /tmp/skyvane-e2e-XXXXXX)

# Without a display the test gets a private X server of its own. ctest empties DISPLAY for every
# end-to-end script, so under ctest none of them shares a screen; run by hand with DISPLAY set, a
# script uses that screen.
private_x=
if [[ -z "${DISPLAY:-}" ]]; then
    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/private-x.sh"
    start_private_x "$SKYVANE_HOST_ROOT" || { echo "FAIL: no private X server" >&2; exit 1; }
    private_x=$private_x_pid
    export DISPLAY=$private_x_display
fi
unset AppData SKYVANE_SIM_ELEVATED
export XDG_CONFIG_HOME="$SKYVANE_HOST_ROOT/config"
settings="$XDG_CONFIG_HOME/skyvane/settings.dat"

simhost() { "$SKYVANE_BIN/simhost" "$@"; }

# Pids of live skyvane processes working on this test's simulated host (an ended copy that
# nobody reaped yet is left out).
our_pids() {
    local pid
    for pid in $(pgrep -x skyvane || true); do
        [[ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" == Z ]] && continue
        if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "SKYVANE_HOST_ROOT=$SKYVANE_HOST_ROOT"; then
            echo "$pid"
        fi
    done
}

is_elevated_pid() {
    { tr '\0' '\n' <"/proc/$1/environ"; } 2>/dev/null | grep -qx "SKYVANE_SIM_ELEVATED=1"
}

# Visible top-level windows titled exactly "Skyvane" that belong to this test's processes.
# xdotool's search ignores case, and the icon in a notification area and its menu are "skyvane".
our_windows() {
    local pid window
    for pid in $(our_pids); do
        for window in $(xdotool search --onlyvisible --pid "$pid" --name '^Skyvane$' 2>/dev/null || true); do
            [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == Skyvane ]] && echo "$window"
        done
    done
    return 0
}

wait_for() {  # wait_for SECONDS command...
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

has_window() { [[ -n "$(our_windows)" ]]; }
no_process() { [[ -z "$(our_pids)" ]]; }

# Helper programs a test started (a window manager, a tray); ended with the test.
helpers=()
# A window manager, so the close box sends a close request as on a desktop.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    helpers+=($!)
}

cleanup() {
    local pid
    for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in $(our_pids); do kill "$pid" 2>/dev/null || true; done
    sleep 0.3
    for pid in $(our_pids); do kill -9 "$pid" 2>/dev/null || true; done
    [[ -z "$private_x" ]] || kill "$private_x" 2>/dev/null || true
    rm -rf "$SKYVANE_HOST_ROOT"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "display $DISPLAY, private X server: ${private_x:-none} $([[ -z "$private_x" ]] || ps -o stat=,etime= -p "$private_x" || echo gone)" >&2
    echo "skyvane processes:" >&2
    ps -o pid,ppid,stat,etime,args -C skyvane >&2 || true
    echo "last commands on the simulated host:" >&2
    simhost ctl log 2>&1 | tail -n 5 >&2 || true
    # Who holds the single-instance lock, and what the program said: a start that found the lock
    # taken ends without a window.
    local lock="$SKYVANE_HOST_ROOT/run/skyvane_already_running.lock" fd
    for fd in /proc/[0-9]*/fd/*; do
        [[ "$(readlink "$fd" 2>/dev/null)" == "$lock" ]] && echo "lock held by: $(ps -o pid=,args= -p "$(cut -d/ -f3 <<<"$fd")")" >&2
    done
    [[ -s "$SKYVANE_HOST_ROOT/stderr.txt" ]] && { echo "program output:" >&2; tail -n 20 "$SKYVANE_HOST_ROOT/stderr.txt" >&2; }
    # Where each of the program's copies stands.
    local pid
    for pid in $(our_pids); do
        echo "stack of $pid:" >&2
        gdb -batch -nx -p "$pid" -ex bt 2>/dev/null | grep -E '^#' | head -n 40 >&2 || true
    done
    # What the screen held: the named windows, and a picture of it beside the build.
    echo "named windows:" >&2
    xwininfo -root -tree 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "' | head -n 20 >&2 || true
    local shots="$SKYVANE_BIN/../e2e-failures" shot
    shot="$shots/$(basename "$0" .sh)-$(date +%H%M%S).png"
    mkdir -p "$shots" && xwd -root -silent 2>/dev/null | convert xwd:- "$shot" 2>/dev/null && echo "screen: $shot" >&2
    exit 1
}
