# Runs a command on an X server of its own when DISPLAY is empty (ctest empties it for the tests
# that run through here), and ends that server after it: a test program that needs the toolkit
# but shows no window then needs no display from whoever runs the suite.
#   bash on-private-x.sh COMMAND [ARGS...]
# Anything preloaded belongs on COMMAND (`env LD_PRELOAD=... PROGRAM`), not on this script: the
# shell and the X server fork as well.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/private-x.sh"
if [[ -n ${DISPLAY:-} ]]; then
    exec "$@"
fi
folder=$(mktemp -d /tmp/skyvane-private-x-XXXXXX)
end_server() {
    kill "$private_x_pid" 2>/dev/null || true
    wait "$private_x_pid" 2>/dev/null || true
    rm -rf "$folder"
}
trap end_server EXIT
start_private_x "$folder" || exit 1
export DISPLAY=$private_x_display
status=0
"$@" || status=$?
exit "$status"
