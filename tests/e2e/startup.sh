# The first start opens the window; a second start only brings it forward, even when hidden.
source "$(dirname "$0")/lib.sh"

"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window titled Skyvane appeared"
first=$(our_pids)
[[ $(our_pids | wc -l) -eq 1 ]] || fail "expected one process, found: $(our_pids)"
window=$(our_windows | head -n 1)

# A crash leaves a lock file behind; it must not matter (the lock is the kernel's, not the file's).
[[ -f "$SKYVANE_HOST_ROOT/run/skyvane_already_running.lock" ]] || fail "no lock file"

# Hide the window, as the notification area does, then start again.
xdotool windowunmap --sync "$window"
has_window && fail "window still visible after unmapping"
start=$(date +%s%N)
status=0
"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" || status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
echo "second start ended with $status after ${elapsed_ms} ms"
((elapsed_ms < 2000)) || fail "second start took ${elapsed_ms} ms"
[[ "$(our_pids)" == "$first" ]] || fail "a second process stayed: $(our_pids)"
wait_for 5 has_window || fail "the first copy's window did not come back"
[[ $(our_windows | wc -l) -eq 1 ]] || fail "more than one window: $(our_windows)"

# After the first copy is killed outright, a new start runs normally.
kill -9 "$first"
wait_for 5 no_process || fail "first copy did not end"
"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window after a crashed copy"
# A lock held by something that never answers (a killed copy's child between fork and exec)
# does not stop a start once it is let go.
kill "$(our_pids)"
wait_for 10 no_process || fail "the copy did not end on SIGTERM"
flock "$SKYVANE_HOST_ROOT/run/skyvane_already_running.lock" sleep 1 &
sleep 0.2
"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window after the lock was let go"
echo "PASS"
