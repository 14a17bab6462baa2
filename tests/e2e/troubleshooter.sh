# A machine where a "tuning" tool disabled Internet Connection Sharing and the Wi-Fi radio is off:
# Start fails, the red status line says to click it, the click opens the troubleshooter, which
# names both causes; Return applies the one fix it can make; once the user has switched the radio
# on, the next Start brings up a hotspot that shares. A picture of the troubleshooter goes to
# $SKYVANE_E2E_SHOTS (default: the machine's folder).
#   troubleshooter.sh [english|french]
source "$(dirname "$0")/lib.sh"
language=${1:-english}
case $language in
    english) title=Troubleshooter ;;
    french)
        title=Dépannage
        # A saved record in French: the name, a password, the best connection, no start with the
        # program, language 2, no update check, close to tray, auto-refresh, no auto-restart.
        mkdir -p "$(dirname "$settings")"
        printf '%s' 'my.Hotspot$$#secret-pass-1$$#_auto*$$#0$$#2$$#0$$#1$$#1$$#0$$#' >"$settings"
        ;;
    *) fail "unknown language $language" ;;
esac
start_window_manager   # Return goes to the window that has the keyboard

simhost ctl set service SharedAccess stopped disabled >/dev/null
simhost ctl set wifi-radio off >/dev/null
shots=${SKYVANE_E2E_SHOTS:-$SKYVANE_HOST_ROOT}
mkdir -p "$shots"

"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window"
window=$(our_windows | head -n 1)
sleep 1   # the window manager frames it
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT of the client area
sleep 2   # the first inspection enables the fields
page_y=$((Y + 28))
start_button() { xdotool mousemove $((X + 80)) $((page_y + 202)) click 1; }
logged() { simhost ctl log | grep -P "$1" >/dev/null; }

start_button
start_failed() { logged '^1\tcmd /d /c netsh wlan start hostednetwork'; }
wait_for 30 start_failed || fail "the start did not fail as the radio is off"
sleep 1

# The status bar, bottom left of the window.
troubleshooter() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1; }
opened() { [[ -n $(troubleshooter) ]]; }
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 60 $((HEIGHT - 9)) click 1
wait_for 10 opened || fail "a click on the failure did not open the troubleshooter"
checks_done() { logged '^0\tarp -a$'; }
wait_for 30 checks_done || fail "the checks did not finish"
sleep 1
tw=$(troubleshooter)
import -window "$tw" "$shots/troubleshooter-$language.png" || fail "no picture of the troubleshooter"
logged '^0\tsc qc SharedAccess$' || fail "the sharing service was not checked"
logged '^0\tcmd /d /c netsh wlan show interfaces$' || fail "the radio was not checked"

xdotool windowactivate --sync "$tw" key Return
fixed() { [[ $(simhost ctl state | python3 -c 'import json,sys; print(json.load(sys.stdin)["services"]["SharedAccess"]["start"])') == demand ]]; }
wait_for 20 fixed || fail "Return did not apply the sharing service's fix: $(simhost ctl log | tail -n 5)"
logged '^0\tsc config SharedAccess start= demand$' || fail "the fix did not run sc config"
logged '^0\tnet start SharedAccess$' || fail "the fix did not start the service"

# The user turns Wi-Fi on, as the troubleshooter says; the next Start shares.
simhost ctl set wifi-radio on >/dev/null
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 2   # the monitor enables the start button again
start_button
shares() { simhost ctl state | python3 -c '
import json, sys
s = json.load(sys.stdin)
sys.exit(0 if s["hostednetwork"]["started"] and s["sharing"].get("Ethernet") == "public" else 1)'; }
wait_for 40 shares || fail "the next start did not bring up a hotspot that shares: $(simhost ctl state)"
echo "PASS"
