# shellcheck shell=bash disable=SC2034 # sourced: the variables it sets are for the caller
# The X servers the tests run on. Sourced by the test scripts and tests/e2e/lib.sh.
#
# -noreset: by default an X server resets itself whenever its last client disconnects, and a
# client that connects during that reset is dropped before its setup is answered: the program then
# ends with "Unable to initialize GTK+". Tests connect and disconnect all the time (every xdotool
# call, every window test's process), so without it a start fails now and then. Four processes
# each opening the display 300 times: 12 of 1200 opens failed with the default, none with -noreset.
xvfb_server_args="-screen 0 1280x1024x24 -nolisten tcp -noreset"

# start_private_x FOLDER: starts an X server of its own on a free display number; sets
# private_x_pid and private_x_display (":N"). Its messages go to FOLDER/xvfb.log.
start_private_x() {
    local folder=$1 tries=0
    # shellcheck disable=SC2086 # the arguments are words on purpose
    Xvfb -displayfd 3 $xvfb_server_args 3>"$folder/display" 2>"$folder/xvfb.log" &
    private_x_pid=$!
    until [[ -s "$folder/display" ]]; do
        if ((++tries > 100)); then
            echo "no private X server: $(cat "$folder/xvfb.log")" >&2
            return 1
        fi
        sleep 0.1
    done
    private_x_display=":$(head -n 1 "$folder/display")"
}
