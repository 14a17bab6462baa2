# A current laptop: its Wi-Fi driver has no hosted network, so Windows' mobile hotspot takes its
# place. The saved hotspot starts with the program under its name and password; a device that
# joins is listed; a hotspot switched off from outside comes back; Stop stops it; an end request
# leaves it off. With the mobile hotspot refused by group policy, nothing starts. One mobile-hotspot
# helper serves the whole run, however often the Connected clients page asks.
source "$(dirname "$0")/lib.sh"
start_window_manager

simhost ctl set hosted-network-supported no >/dev/null
mobile() { simhost ctl state | python3 -c "import json,sys; print(json.load(sys.stdin)['mobilehotspot']['$1'])"; }
on() { [[ "$(mobile state)" == On ]]; }
off() { [[ "$(mobile state)" == Off ]]; }
helper_starts() { simhost ctl log | grep -c 'SkyvaneMobileHotspot.exe" serve$' || true; }
requests() { simhost ctl log | grep -c "SkyvaneMobileHotspot serve> $1" || true; }

# The saved hotspot, to start with the program (an older file's password in the clear is read).
mkdir -p "$(dirname "$settings")"
printf '%s' 'Cafe-Mobile$$#mobile-pass-2026$$#_auto*$$#1$$#0$$#0$$#1$$#1$$#1$$#' >"$settings"

start_program() {
    "$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
    wait_for 20 has_window || fail "no window"
    window=$(our_windows | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

start_program
wait_for 30 on || fail "the saved hotspot did not start as a mobile hotspot"
[[ "$(mobile ssid)" == Cafe-Mobile ]] || fail "the mobile hotspot's name is $(mobile ssid)"
[[ "$(mobile passphrase)" == mobile-pass-2026 ]] || fail "the mobile hotspot's passphrase is $(mobile passphrase)"
simhost ctl log | grep 'hostednetwork mode=allow' >/dev/null && fail "the hosted network was configured on a driver without it"

# The Connected clients page, where the list is asked for every two seconds.
xdotool windowactivate --sync "$window"
xdotool mousemove $((X + 135)) $((Y - 7)) click 1
simhost ctl client-join aa:bb:cc:dd:ee:42 192.168.137.42 tablet >/dev/null
listed() { [[ $(requests clients) -ge 3 ]]; }
wait_for 20 listed || fail "the clients page does not ask for the clients"
sleep 2
mkdir -p "$SKYVANE_BIN/../e2e-shots"
xwd -root -silent | convert xwd:- "$SKYVANE_BIN/../e2e-shots/mobile-clients.png" 2>/dev/null || true

# Switched off from outside: the monitor brings it back.
simhost ctl mobilehotspot-stop >/dev/null
wait_for 5 off || fail "the outside stop did not take"
wait_for 40 on || fail "the hotspot switched off from outside did not come back"

# A minute on the clients page costs no new helper.
sleep 60
[[ $(helper_starts) -le 1 ]] || fail "$(helper_starts) helpers started in one run"
[[ $(requests status) -ge 20 ]] || fail "only $(requests status) status requests in a minute on the clients page"
echo "over the run so far: $(helper_starts) helper start(s), $(requests status) status and $(requests clients) clients requests"

# Stop, on the Configuration page.
xdotool mousemove $((X + 40)) $((Y - 7)) click 1
sleep 1
xdotool mousemove $((X + 80)) $((Y + 28 + 202)) click 1
wait_for 20 off || fail "Stop did not stop the mobile hotspot"

# Started again by hand, then an end request: it is left off.
sleep 2
xdotool mousemove $((X + 80)) $((Y + 28 + 202)) click 1
wait_for 20 on || fail "Start did not start the mobile hotspot again"
kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the program did not end on SIGTERM"
wait_for 10 off || fail "the mobile hotspot still runs after SIGTERM"

# Group policy refuses the mobile hotspot: the window says so, and nothing is started.
simhost ctl set mobile-hotspot DisabledByGroupPolicy >/dev/null
simhost ctl log-clear >/dev/null
start_program
asked() { [[ $(requests capability) -ge 1 ]]; }
wait_for 20 asked || fail "the capability was not asked for"
sleep 5
off || fail "a mobile hotspot started against group policy"
[[ $(requests start) -eq 0 ]] || fail "a start was sent against group policy"
echo "PASS"
