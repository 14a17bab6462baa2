# Without administrator rights the program relaunches itself through the elevation prompt.
source "$(dirname "$0")/lib.sh"

simhost ctl set elevated no >/dev/null
simhost ctl set elevation-prompt refuse >/dev/null
status=0
"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" || status=$?
echo "refused: exit $status"
sleep 1.5
no_process || fail "a copy runs after a refused prompt: $(our_pids)"
[[ -z "$(our_windows)" ]] || fail "a window appeared after a refused prompt"

simhost ctl set elevation-prompt accept >/dev/null
status=0
"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" || status=$?
echo "accepted: exit $status"
wait_for 40 has_window || fail "the elevated copy opened no window"
sleep 1
pids=$(our_pids)
[[ $(echo "$pids" | wc -l) -eq 1 ]] || fail "expected exactly one copy, found: $pids"
is_elevated_pid "$pids" || fail "the running copy is not the elevated one"
echo "PASS"
