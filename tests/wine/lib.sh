# Shared by the Windows stage's check scripts (sourced). Needs `build`, `product` and `simhost`
# set, and the stage's environment (WINEPREFIX, DISPLAY, ...).
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

wait_for() {  # wait_for SECONDS command...
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.2
    done
}
# The inspector's own exit code is the function's: a reader that stops once it has what it wants
# (`grep -q`, awk's `exit`) cuts the tr short with SIGPIPE, which under pipefail would otherwise
# read as a failure of the inspection.
inspector() {
    "$wine" "$build/bin/window_inspector.exe" "$@" 2>/dev/null | tr -d '\r'
    return "${PIPESTATUS[0]}"
}
# The centre of the first visible, enabled control of CLASS with TEXT in the main window (a check
# box's class is Button), of its tab TEXT, or of the section list's item TEXT: "x y".
centre_of() {  # centre_of CLASS|tab|treeitem TEXT
    inspector describe "$product" | awk -F'|' -v kind="$1" -v text="$2" '
        kind == "tab" && $1 == "tabrect: " text { split($2, r, ",") }
        kind == "treeitem" && $1 == "treeitem: " text { split($2, r, ",") }
        kind != "tab" && kind != "treeitem" && $1 == "control: " kind && $2 == text && $4 == "visible" &&
            $5 == "enabled" { split($3, r, ",") }
        4 in r { print int(r[1] + r[3] / 2), int(r[2] + r[4] / 2); exit }'
}
# The same, once there is one: a control the program has not enabled yet takes no click, and how
# soon it is enabled depends on how busy the machine is. At most 30 s.
centre_when_ready() {  # centre_when_ready CLASS|tab|treeitem TEXT
    local at end=$((SECONDS + 30))
    until at=$(centre_of "$@"); [[ -n $at ]]; do
        ((SECONDS < end)) || return 1
        sleep 0.2
    done
    echo "$at"
}
click_on() {  # click_on CLASS|tab|treeitem TEXT
    local at
    at=$(centre_when_ready "$@") || return 1
    # shellcheck disable=SC2086 # "x y"
    xdotool mousemove $at click 1
}
# The simulated machine at rest, whatever the check before left: a driver with the hosted
# network, which is allowed and stopped, and the mobile hotspot off.
machine_at_rest() {
    "$simhost" ctl set hosted-network-supported yes >/dev/null
    "$simhost" ctl set hostednetwork-mode allow >/dev/null
    "$simhost" ctl hostednetwork-stop >/dev/null 2>&1 || true
    "$simhost" ctl mobilehotspot-stop >/dev/null 2>&1 || true
}
# No connection shared on the simulated machine, and none remembered by the program (a copy
# ended by force leaves its SharedConnection value, and the next start then trusts it).
no_sharing() {
    local name
    "$simhost" ctl state | python3 -c 'import json, sys; print("\n".join(json.load(sys.stdin)["sharing"]))' |
        while IFS= read -r name; do
            [[ -z $name ]] || "$simhost" ctl sharing-set "$name" none >/dev/null
        done
    "$wine" reg delete "HKLM\\Software\\$product" /v SharedConnection /f >/dev/null 2>&1 || true
}
# A field of the simulated hosted network: started, ssid, key, ...
network() {
    "$simhost" ctl state | python3 -c 'import json, sys; print(json.load(sys.stdin)["hostednetwork"]["'"$1"'"])'
}
network_started() { [[ $(network started) == True ]]; }
network_stopped() { [[ $(network started) == False ]]; }
# The simulated machine's shared connections, "public=NAME private=NAME" or nothing.
sharing() {
    "$simhost" ctl state | python3 -c 'import json, sys
s = json.load(sys.stdin)["sharing"]
print(" ".join(f"{k}={v}" for k, v in sorted(s.items())))'
}
shared() { [[ -n $(sharing) ]]; }

# The program, started in the background (its process in `pid`) until its window shows, the
# first inspection has filled the page, and the window is in front.
pid=
start_program() {  # start_program WINDOWS_PATH LOG
    "$wine" "$1" >>"$2" 2>&1 &
    pid=$!
    wait_for 60 inspector find "$product" || return 1
    sleep 3
    xdotool search --name "^$product\$" windowactivate --sync >/dev/null 2>&1 || true
}
program_running() { [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; }
program_ended() { ! program_running; }
# Pids of the live processes of this stage's Wine prefix (their WINEPREFIX is ours) whose command
# line names the program: the copies this stage started, and any they started in turn. A copy in
# another prefix (a second checkout's stage, a user's own Wine session) or any other process that
# merely names the program is none of ours.
prefix_program_pids() {
    local environ pid
    for environ in $(grep -lsxzF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ]] || continue
        grep -qsaF "$product.exe" "/proc/$pid/cmdline" && echo "$pid"
    done
    return 0
}
# The program started here has ended, and no copy of it is left in this stage's prefix.
program_gone() { program_ended && [[ -z $(prefix_program_pids) ]]; }
# A close request as the close box sends it (taskkill without /f sends WM_CLOSE), until the
# program has ended (15 s).
close_program() {
    "$wine" taskkill /im "$product.exe" >/dev/null 2>&1 || true
    wait_for 15 program_ended
}
# A click on the start button, until the start has ended: the hosted network on and the button
# turned into the stop button (a start runs create, start, stop and start again).
start_hotspot() {  # start_hotspot [START_LABEL STOP_LABEL]
    local start=${1:-Start Wi-Fi} stop=${2:-Stop Wi-Fi}
    stop_shown() { [[ -n $(centre_of Button "$stop") ]]; }
    click_on Button "$start" && wait_for 60 stop_shown && network_started
}

# A failed step: said on the output, with a picture of the screen beside the logs.
status=0
failed_steps=0
fail() {
    echo "FAIL: $*"
    status=1
    failed_steps=$((failed_steps + 1))
    import -window root "$out/$(basename "$0")-fail-$failed_steps.png" 2>/dev/null || true
}
