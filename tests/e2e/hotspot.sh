# A user types a name and a password, clicks "Start Wi-Fi", later "Stop Wi-Fi".
source "$(dirname "$0")/lib.sh"

"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window"
window=$(our_windows | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y of the window's client area
sleep 2   # the first inspection enables the fields

# Positions of the fixed layout, below the notebook's tabs (about 28 pixels).
page_y=$((Y + 28))
# The first run filled in a default name and password: replace them.
xdotool mousemove $((X + 300)) $((page_y + 31)) click 1 key ctrl+a
xdotool type --delay 20 'Street-Cafe'
xdotool mousemove $((X + 280)) $((page_y + 68)) click 1 key ctrl+a
xdotool type --delay 20 'pass|w&rd(1)'
start_button() { xdotool mousemove $((X + 80)) $((page_y + 202)) click 1; }

start_button
started() { simhost ctl state | python3 -c 'import json,sys; sys.exit(0 if json.load(sys.stdin)["hostednetwork"]["started"] else 1)'; }
stopped() { ! started; }
# The whole sequence has run once the security query behind the create-and-start group has.
sequence_done() { [[ $(simhost ctl log | grep -c 'setting=security') -ge 2 ]]; }
wait_for 30 sequence_done || fail "the start sequence did not finish"
started || fail "the hosted network is not started"
state=$(simhost ctl state)
python3 - "$state" <<'PY' || fail "unexpected state: $state"
import json, sys
s = json.loads(sys.argv[1])
n = s["hostednetwork"]
assert n["ssid"] == "Street-Cafe", n
assert n["key"] == "pass|w&rd(1)", n
assert s["sharing"].get("Ethernet") == "public", s["sharing"]
PY
[[ "$(simhost ctl reg-get 'SOFTWARE\Skyvane' SharedConnection)" == *Ethernet* ]] || fail "SharedConnection not remembered"
simhost ctl log | grep -F 'key="pass|w&rd(1)"' >/dev/null || fail "the key did not reach netsh intact"

sleep 2   # the monitor enables "Stop Wi-Fi" at its next tick
start_button
wait_for 20 stopped || fail "the hosted network did not stop"
echo "PASS"
