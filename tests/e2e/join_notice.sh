# The notice when a device joins, as the desktop receives it: the program runs on a private
# session bus with a notification service of its own (tests/tools/notification_server) and a bus
# monitor. With the notice on, a device that joins the mobile hotspot gives one notice, however
# often the Connected clients page refreshes; with it off (an older settings file), none.
source "$(dirname "$0")/lib.sh"
start_window_manager
: "${SKYVANE_NOTIFICATION_SERVER:?SKYVANE_NOTIFICATION_SERVER must name the notification service}"

# The session bus, the service on it, and a monitor of every Notify call on it.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$SKYVANE_HOST_ROOT/bus.address" 4>"$SKYVANE_HOST_ROOT/bus.pid"
helpers+=("$(cat "$SKYVANE_HOST_ROOT/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(cat "$SKYVANE_HOST_ROOT/bus.address")
export NO_AT_BRIDGE=1
notices="$SKYVANE_HOST_ROOT/notices.txt"
monitored="$SKYVANE_HOST_ROOT/monitor.txt"
"$SKYVANE_NOTIFICATION_SERVER" >"$notices" 2>"$SKYVANE_HOST_ROOT/server.txt" &
helpers+=($!)
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" >"$monitored" 2>&1 &
helpers+=($!)
service_ready() { grep -q ready "$SKYVANE_HOST_ROOT/server.txt"; }
wait_for 10 service_ready || fail "the notification service did not start"

simhost ctl set hosted-network-supported no >/dev/null
mobile() { simhost ctl state | python3 -c "import json,sys; print(json.load(sys.stdin)['mobilehotspot']['$1'])"; }
on() { [[ "$(mobile state)" == On ]]; }
clients_requests() { simhost ctl log | grep -c "SkyvaneMobileHotspot serve> clients" || true; }
notify_calls() { grep -c 'member=Notify' "$monitored" || true; }

# The saved hotspot starts with the program; the tenth field switches the notice on.
mkdir -p "$(dirname "$settings")"
nine='Cafe-Mobile$$#mobile-pass-2026$$#_auto*$$#1$$#0$$#0$$#1$$#1$$#1$$#'

run_on_clients_page() {
    "$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
    wait_for 20 has_window || fail "no window"
    window=$(our_windows | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    wait_for 30 on || fail "the saved hotspot did not start"
    xdotool windowactivate --sync "$window"
    xdotool mousemove $((X + 135)) $((Y - 7)) click 1
}

# Refreshes of the clients list after this point, at least `count` of them.
refreshed_since() { [[ $(($(clients_requests) - $1)) -ge $2 ]]; }

printf '%s' "${nine}notice=1\$\$#" >"$settings"
run_on_clients_page
before=$(clients_requests)
wait_for 20 refreshed_since "$before" 2 || fail "the clients page does not refresh"
[[ $(notify_calls) -eq 0 ]] || fail "a notice before any device joined"

simhost ctl client-join aa:bb:cc:dd:ee:42 192.168.137.42 tablet >/dev/null
announced() { grep -q $'^Skyvane\ttablet joined Cafe-Mobile$' "$notices"; }
wait_for 20 announced || fail "no notice for the tablet: $(cat "$notices")"
before=$(clients_requests)
wait_for 30 refreshed_since "$before" 5 || fail "the clients page stopped refreshing"
[[ $(notify_calls) -eq 1 ]] || fail "$(notify_calls) Notify calls on the bus for one device: $(cat "$notices")"
grep -q 'string "tablet joined Cafe-Mobile"' "$monitored" || fail "the bus carried another text: $(cat "$monitored")"

kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the program did not end on SIGTERM"
grep -q 'notice=1\$\$#$' "$settings" || fail "the notice was not kept: $(cat "$settings")"

# An older file: nine fields, the notice off.
printf '%s' "$nine" >"$settings"
run_on_clients_page
simhost ctl client-join aa:bb:cc:dd:ee:43 192.168.137.43 laptop >/dev/null
before=$(clients_requests)
wait_for 30 refreshed_since "$before" 5 || fail "the clients page does not refresh"
[[ $(notify_calls) -eq 1 ]] || fail "a notice with the notice off: $(cat "$notices")"
echo "PASS"
