# The notification-area icon under a real system tray (trayer, XEmbed): its menu with and without
# a hotspot, start, stop, the hotspot line, the language, a second start while the window is in the
# tray, the menu's Close, and an end request while the menu is open.
# A GTK module loaded into the program ($SKYVANE_MENU_PROBE_MODULE) writes what each popped-up
# menu shows, so the menu's lines are read from the real GTK menu, not guessed from pixels.
: "${SKYVANE_MENU_PROBE_MODULE:?SKYVANE_MENU_PROBE_MODULE must name the menu probe module}"
unset DISPLAY   # a screen of its own: the tray selection and the icon's place are ours alone
source "$(dirname "$0")/lib.sh"

shots="$SKYVANE_BIN/../e2e-tray"
mkdir -p "$shots"
rm -f "$shots/failure.png"
probe="$SKYVANE_HOST_ROOT/menus.txt"
: >"$probe"
# A failure leaves the screen as it was beside the pictures.
eval "report_$(declare -f fail)"
fail() {
    xwd -root -silent | convert xwd:- "$shots/failure.png" 2>/dev/null || true
    report_fail "$@"
}

# A window manager, so the close box sends a close request; the tray in the bottom right corner.
start_window_manager
trayer --edge bottom --align right --widthtype request --height 32 >/dev/null 2>&1 &
helpers+=($!)
trap 'echo "FAIL: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR

start_program() {
    GTK_MODULES="$SKYVANE_MENU_PROBE_MODULE" SKYVANE_MENU_PROBE="$probe" "$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
}

# The icons embedded in the tray host, as "WIDTHxHEIGHT+x+y  +ABSX+ABSY" lines.
tray_icons() {
    local panel
    for panel in $(xdotool search --class '^trayer$' 2>/dev/null); do
        xwininfo -tree -id "$panel" 2>/dev/null | grep -F '"skyvane"' || true
    done
}
has_tray_icon() { [[ -n "$(tray_icons)" ]]; }
tray_icon_centre() {
    tray_icons | head -n 1 | awk '{ split($(NF-1), g, "[x+]"); split($NF, a, "+"); print a[2] + int(g[1] / 2), a[3] + int(g[2] / 2) }'
}

count() { grep -c -- "^$1" "$probe" || true; }
count_above() { (($(count "$1") > $2)); }
last_menu() { awk '/^menu /{ buf = "" } { buf = buf $0 "\n" } /^end$/{ last = buf } END { printf "%s", last }' "$probe"; }
# The last menu as "label|enabled|bold" lines, "-" for a separator.
menu_lines() { last_menu | awk -F'\t' '$1 == "item" { print $2 "|" $3 "|" $4 } $1 == "separator" { print "-" }'; }
menu_tooltip() { last_menu | awk -F'\t' '$1 == "tooltip" { print $2 }'; }

icon_found() { icon=$(tray_icon_centre) && [[ -n "$icon" ]]; }
open_menu() {  # open_menu BUTTON
    local before
    before=$(count end)
    wait_for 5 icon_found || fail "no icon in the notification area"
    xdotool mousemove $icon click "$1"
    wait_for 10 count_above end "$before" || fail "no menu after a click with button $1 on the icon"
}

choose() {  # choose LABEL: click the line of the menu that is open
    local before position
    before=$(count closed)
    position=$(last_menu | awk -F'\t' -v label="$1" '$1 == "item" && $2 == label { print $5, $6 }')
    [[ -n "$position" ]] || fail "no line \"$1\" in the menu: $(menu_lines | tr '\n' ' ')"
    xdotool mousemove $position click 1
    wait_for 5 count_above closed "$before" || fail "the menu stayed open after \"$1\""
}

expect_menu() {  # expect_menu WHAT EXPECTED_LINES
    local got
    got=$(menu_lines)
    [[ "$got" == "$2" ]] || fail "$1: the menu reads
$got
expected
$2"
}

started() { simhost ctl state | python3 -c 'import json,sys; sys.exit(0 if json.load(sys.stdin)["hostednetwork"]["started"] else 1)'; }
stopped() { ! started; }
starts_sent() { simhost ctl log | grep -c 'hostednetwork mode=allow' || true; }
ended() { [[ ! -e /proc/$1 || "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" == Z ]]; }
window_hidden() { ! has_window; }
last_page() { awk -F'\t' '$1 == "page" { page = $2 } END { print page }' "$probe"; }
tab_centre() { awk -F'\t' -v label="$1" '$1 == "tab" && $2 == label { pos = $3 " " $4 } END { print pos }' "$probe"; }
inspected() { simhost ctl log | grep 'setting=security' >/dev/null; }

# Starts the hotspot from the menu's Start line (in the language given), as a user would: a click
# while the program is between two of its own commands is ignored, and the user clicks again.
# It returns once the start sequence is through (its closing security query has run): until then
# the program has not yet seen the hotspot started.
start_from_menu() {  # start_from_menu START_LABEL
    local attempt sent queries
    for attempt in 1 2 3; do
        sent=$(starts_sent)
        queries=$(security_queries)
        open_menu 3
        choose "$1"
        if wait_for 5 starts_above "$sent"; then
            wait_for 30 started || fail "the start from the menu did not start the hosted network"
            wait_for 30 security_queries_above "$queries" || fail "the start sequence did not finish"
            return 0
        fi
    done
    fail "\"$1\" in the menu started nothing"
}
starts_above() { (($(starts_sent) > $1)); }
security_queries() { simhost ctl log | grep -c 'setting=security' || true; }
security_queries_above() { (($(security_queries) > $1)); }

start_program
wait_for 20 has_window || fail "no window"
wait_for 20 has_tray_icon || fail "the icon did not reach the notification area"
wait_for 20 inspected || fail "the first inspection did not run"
first=$(our_pids)

# No hotspot: a left click opens the menu; its first line is bold and cannot be chosen.
open_menu 1
expect_menu "no hotspot" "No Hotspot is active|0|1
-
Show application|1|0
Start Wi-Fi|1|0
Troubleshooter...|1|0
-
Close|1|0"
[[ "$(menu_tooltip)" == 'Skyvane\nCreate and manage virtual Wi-Fi hotspots' ]] || fail "tooltip: $(menu_tooltip)"
xdotool key Escape
wait_for 5 count_above closed 0 || fail "Escape did not close the menu"
start_from_menu "Start Wi-Fi"
[[ "$(simhost ctl state)" == *'"ssid": "my.Hotspot"'* ]] || fail "not the Configuration page's name: $(simhost ctl state)"

# The close box with a hotspot running only hides the window; the hotspot line brings it back on the
# Connected clients page.
window=$(our_windows | head -n 1)
xdotool windowactivate --sync "$window" key alt+F4
wait_for 5 window_hidden || fail "the close box did not hide the window"
open_menu 3
expect_menu "hotspot running" "my.Hotspot is active|1|1
-
Show application|1|0
Stop Wi-Fi|1|0
Troubleshooter...|1|0
-
Close|1|0"
choose "my.Hotspot is active"
wait_for 5 has_window || fail "the hotspot line did not show the window"
wait_for 5 bash -c "[[ \"\$(awk -F'\t' '\$1 == \"page\" { p = \$2 } END { print p }' '$probe')\" == 'Connected clients' ]]" ||
    fail "the window is on page \"$(last_page)\", not Connected clients"

# A second start while the window is in the tray shows the first copy's window and ends.
xdotool windowactivate --sync "$(our_windows | head -n 1)" key alt+F4
wait_for 5 window_hidden || fail "the close box did not hide the window the second time"
"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
second=$!
wait_for 10 has_window || fail "a second start did not show the first copy's window"
wait_for 10 ended "$second" || fail "the second copy is still running"
[[ "$(our_pids)" == "$first" ]] || fail "not the first copy alone: $(our_pids | tr '\n' ' ')"
[[ $(tray_icons | wc -l) -eq 1 ]] || fail "the second copy left an icon"

# Show application brings the hidden window back; Stop in the menu stops the hotspot.
xdotool windowactivate --sync "$(our_windows | head -n 1)" key alt+F4
wait_for 5 window_hidden || fail "the close box did not hide the window the third time"
open_menu 1
choose "Show application"
wait_for 5 has_window || fail "Show application did not show the window"
open_menu 3
choose "Stop Wi-Fi"
wait_for 20 stopped || fail "Stop Wi-Fi in the menu did not stop the hosted network"

# Polish, chosen on the Settings page: the tooltip and the next menu follow.
read -r tx ty <<<"$(tab_centre Settings)"
[[ -n "$ty" ]] || fail "no Settings tab seen"
xdotool mousemove "$tx" "$ty" click 1
wait_for 5 bash -c "grep -q \$'^page\tSettings' '$probe'" || fail "the Settings page did not open"
menus=$(count end)
# The language list lies below the Settings tab, a little to its left (the fixed layout).
xdotool mousemove $((tx - 21)) $((ty + 39)) click 1
wait_for 5 count_above end "$menus" || fail "the language list did not open"
choose "Polish"
open_menu 3
expect_menu "Polish" "Brak aktywnego Hotspota|0|1
-
Pokaż aplikację|1|0
Uruchom Wi-Fi|1|0
Rozwiąż problemy...|1|0
-
Zamknij|1|0"
[[ "$(menu_tooltip)" == 'Skyvane\nTwórz wirtualne hotspoty Wi-Fi i zarządzaj nimi' ]] || fail "Polish tooltip: $(menu_tooltip)"
read -r mx my mw mh <<<"$(last_menu | awk '/^menu /{ print $2, $3, $4, $5 }')"
xwd -root -silent | convert xwd:- -crop "$((mw + 40))x$((mh + 40))+$((mx - 20))+$((my - 20))" +repage "$shots/polish-menu.png"
xdotool key Escape
# The tooltip, shown as the pointer rests on the icon.
tips=$(count tooltip-shown)
wait_for 5 icon_found || fail "no icon in the notification area"
read -r x y <<<"$icon"
xdotool mousemove $((x - 1)) "$y" sleep 0.2 mousemove "$x" "$y"
if wait_for 10 count_above tooltip-shown "$tips"; then
    sleep 0.3   # drawn
    xwd -root -silent | convert xwd:- -gravity southeast -crop 500x140+0+0 +repage "$shots/polish-tooltip.png"
fi

# Close in the menu ends the program with close-to-tray on, and the hotspot with it.
start_from_menu "Uruchom Wi-Fi"
open_menu 1
choose "Zamknij"
wait_for 10 no_process || fail "Close in the menu did not end the program"
wait_for 10 stopped || fail "the hosted network still runs after Close in the menu"

# An end request while the menu is open ends the program; the menu's own loop does not hold it.
start_program
wait_for 20 has_tray_icon || fail "the icon did not come back with a new start"
open_menu 3
kill -TERM "$(our_pids)"
wait_for 10 no_process || fail "the program did not end on SIGTERM while its menu was open"
echo "PASS"
