# Ending the program: a close box with close-to-tray on only hides a running hotspot's window; a
# termination request stops the hotspot, switches sharing off and writes the settings (never the
# password in the clear); the language chosen comes back with the next run.
source "$(dirname "$0")/lib.sh"
start_window_manager

"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window"
window=$(our_windows | head -n 1)
sleep 2   # the first inspection enables the fields
eval "$(xdotool getwindowgeometry --shell "$window")"
page_y=$((Y + 28))
xdotool mousemove $((X + 280)) $((page_y + 68)) click 1 key ctrl+a
xdotool type --delay 20 'exit-test-pw1'
xdotool mousemove $((X + 80)) $((page_y + 202)) click 1
started() { simhost ctl state | python3 -c 'import json,sys; sys.exit(0 if json.load(sys.stdin)["hostednetwork"]["started"] else 1)'; }
sequence_done() { [[ $(simhost ctl log | grep -c 'setting=security') -ge 2 ]]; }
wait_for 30 sequence_done || fail "the start sequence did not finish"
started || fail "the hosted network is not started"
[[ "$(simhost ctl state)" == *'"Ethernet": "public"'* ]] || fail "Ethernet is not shared"

# The first run has close-to-tray on: the close box only hides the window.
xdotool windowactivate --sync "$window" key alt+F4
wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Skyvane$' >/dev/null" || fail "the window did not hide"
[[ -n "$(our_pids)" ]] || fail "the program ended on a close to the tray"
[[ ! -e "$settings" ]] || fail "a close to the tray wrote the settings"
started || fail "a close to the tray stopped the hotspot"

kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the program did not end on SIGTERM"
sleep 1   # the stop and the sharing script run on after the program
! started || fail "the hosted network still runs after SIGTERM"
[[ "$(simhost ctl state)" != *'"Ethernet": "public"'* ]] || fail "Ethernet is still shared"
simhost ctl reg-get 'SOFTWARE\Skyvane' SharedConnection >/dev/null 2>&1 && fail "SharedConnection is still set"
[[ -s "$settings" ]] || fail "no settings written at SIGTERM"
grep -q 'exit-test-pw1' "$settings" && fail "the password is in the clear"
grep -q '{sodium}' "$settings" || fail "the password is not protected"
# An end request in the middle of a start: whatever the start had set going is stopped.
simhost ctl log-clear
"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window for the third run"
window=$(our_windows | head -n 1)
sleep 2   # the first inspection enables the button
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 80)) $((Y + 28 + 202)) click 1
start_sent() { simhost ctl log | grep 'start hostednetwork' >/dev/null; }
wait_for 20 start_sent || fail "the start did not begin"
kill -TERM "$(our_pids)"
wait_for 15 no_process || fail "the program did not end on SIGTERM during a start"
sleep 2   # the stop runs on after the program
! started || fail "the hosted network runs after an end request during its start: $(simhost ctl log | tail -n 4)"
echo "PASS"
