# Ending without a hotspot but with sharing left on by an earlier run: even with close-to-tray on,
# the close box ends the program, switches sharing off, forgets "SharedConnection" and writes the
# settings; the language chosen in the window comes back with the next run.
source "$(dirname "$0")/lib.sh"
start_window_manager

# What an earlier run that was killed left behind: Ethernet shared with the hotspot's connection.
simhost ctl reg-set 'SOFTWARE\Skyvane' SharedConnection REG_SZ Ethernet
simhost ctl sharing-set Ethernet public
simhost ctl sharing-set 'Local Area Connection* 12' private
shared() { [[ "$(simhost ctl state)" == *'"Ethernet": "public"'* ]]; }

start_program() {
    "$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
    wait_for 20 has_window || fail "no window"
    window=$(our_windows | head -n 1)
    # The window's position as xdotool reports it is below the title bar's real one; the tabs
    # lie 7 pixels above it.
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

start_program
# The Settings tab, its language choice, and the fourth language (Polish) from its list.
xdotool windowactivate --sync "$window"
xdotool mousemove $((X + 269)) $((Y - 7)) click 1
sleep 0.5
xdotool mousemove $((X + 247)) $((Y + 31)) click 1
sleep 0.7
xdotool key Down Down Down Return
sleep 0.5

# The first run's defaults have close-to-tray on; no hotspot runs, so the close box ends it all.
xdotool windowactivate --sync "$window" key alt+F4
wait_for 15 no_process || fail "the program did not end on the close box"
sleep 1   # the sharing script runs on after the program
! shared || fail "Ethernet is still shared"
simhost ctl reg-get 'SOFTWARE\Skyvane' SharedConnection >/dev/null 2>&1 && fail "SharedConnection is still set"
[[ -s "$settings" ]] || fail "no settings written at the close"
# Field 5 of the record is the language: 3 is Polish.
[[ "$(awk -F'[$][$]#' '{ print $5 }' "$settings")" == 3 ]] || fail "the language written is not Polish: $(cat "$settings")"

# The next run comes up in Polish: at its end it writes what its window holds, Polish again.
touch -d '1 hour ago' "$settings"
start_program
kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the second run did not end on SIGTERM"
(($(date +%s) - $(stat -c %Y "$settings") < 60)) || fail "the second run wrote no settings"
[[ "$(awk -F'[$][$]#' '{ print $5 }' "$settings")" == 3 ]] || fail "the next run lost the language: $(cat "$settings")"
echo "PASS"
