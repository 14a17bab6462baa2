# The real program with slow and hung tools, in real time: a connection listing that never ends
# at start does not keep the window from coming; an end while the sharing script takes its time leaves
# nothing on, also after the script's time; a termination request ends the program while a
# message box is open.
source "$(dirname "$0")/lib.sh"
start_window_manager

started() { simhost ctl state | python3 -c 'import json,sys; sys.exit(0 if json.load(sys.stdin)["hostednetwork"]["started"] else 1)'; }
shared() { [[ "$(simhost ctl state | python3 -c 'import json,sys; print(json.load(sys.stdin)["sharing"])')" != "{}" ]]; }
# Types a password and clicks Start on the Configuration page.
start_with_password() {
    local window
    window=$(our_windows | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 280)) $((Y + 28 + 68)) click 1 key ctrl+a
    xdotool type --delay 20 'slow-tools-pw1'
    xdotool mousemove $((X + 80)) $((Y + 28 + 202)) click 1
}
run_program() {
    "$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
}

# 1. The connection listing at start never ends: the window comes at once, long before the
#    listing's time limit (8 s) is up.
simhost ctl fail lconn.vbs --delay 60000 --run --times 1 >/dev/null
began=$SECONDS
run_program
wait_for 5 has_window || fail "no window within 5 s while the listing hangs"
echo "window after $((SECONDS - began)) s with a hung listing"
sleep 2
kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the program did not end on SIGTERM"
rm -f "$settings"

# 2. The session ends (SIGTERM here) while the sharing script takes 6 s to switch sharing on.
simhost ctl fail-clear >/dev/null
simhost ctl fail '12" true' --delay 6000 --run --times 1 >/dev/null
run_program
wait_for 20 has_window || fail "no window"
sleep 2   # the first inspection enables the fields
start_with_password
wait_for 30 started || fail "the first start did not come"
sleep 1   # the sharing script is under way now, and slow
shared && fail "shared before the slow script's time"
began=$SECONDS
kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the program did not end on SIGTERM during the sharing script"
echo "ended $((SECONDS - began)) s after SIGTERM during the sharing script"
sleep 8   # past the script's own time: what it was asked must have been ended with it
! started || fail "the hosted network still runs: $(simhost ctl log | tail -n 5)"
! shared || fail "sharing is on after the end: $(simhost ctl state)"
simhost ctl reg-get 'SOFTWARE\Skyvane' SharedConnection >/dev/null 2>&1 && fail "SharedConnection is still set"

# 3. Windows refuses the sharing: the start ends with a message box; a termination request
#    still ends the program while it is open.
simhost ctl fail-clear >/dev/null
simhost ctl set sharing-refuses yes >/dev/null
run_program
wait_for 20 has_window || fail "no window"
sleep 2
start_with_password
box_open() { xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; }
wait_for 30 box_open || fail "no message box for the refused sharing"
kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the program did not end on SIGTERM with a message box open"
sleep 1
! started || fail "the hosted network still runs after SIGTERM with a box open"
echo "PASS"
