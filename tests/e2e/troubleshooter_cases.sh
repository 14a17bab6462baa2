# The troubleshooter on machines broken one way each, through the real program: the machine is
# set up broken, the troubleshooter is opened (by a click on the failure in the status bar when
# the start fails, else from the Settings page's button), the report it copies names the cause,
# Return applies the fix where one is offered (and changes nothing where none is), and after a
# fix the next Start brings up a hotspot that shares.
#   troubleshooter_cases.sh CASE     (troubleshooter_cases.sh --list names them)
#
# The table: case | machine (simhost ctl lines, ';' between them) | how it opens (status: after a
# start that fails; settings: before any start; running: from Settings while a hotspot runs) |
# the check's title | its result | what the fix mends (a Python test of `simhost ctl state`, or
# "-" where no fix is offered) | whether the next start must share (share|mobile|-). Two lines
# are the script's own: `client-join MAC` joins a device once the hotspot runs, `source NAME`
# saves NAME as the user's chosen internet connection.
cases=(
    "wlansvc-disabled|set service wlansvc stopped disabled|status|WLAN AutoConfig service|Problem|s['services']['wlansvc'] == {'running': True, 'start': 'auto'}|share"
    "sharing-service-disabled|set service SharedAccess stopped disabled|status|Internet Connection Sharing service|Problem|s['services']['SharedAccess']['start'] == 'demand'|share"
    "radio-off|set wifi-radio off|status|Wi-Fi radio|Problem|-|-"
    "hosted-network-disallowed|set hostednetwork-mode disallow|settings|Hosted network allowed|Problem|s['hostednetwork']['mode'] == 'allow'|share"
    "sharing-policy|reg-set 'HKLM\\SOFTWARE\\Policies\\Microsoft\\Windows\\Network Connections' NC_ShowSharedAccessUI REG_DWORD 0|settings|Sharing policy|Problem|-|-"
    "sharing-held-by-a-vpn|adapter-add 'Office VPN' 'WAN Miniport (IKEv2)' 2 35;reg-set 'SOFTWARE\\Skyvane' SharedConnection REG_SZ Ethernet;sharing-set 'Office VPN' public;sharing-set 'Local Area Connection* 12' private|settings|Shared connections|Problem|s['sharing'] == {'Ethernet': 'public', 'Local Area Connection* 12': 'private'}|share"
    "hyper-v-switch|adapter-add 'vEthernet (External)' 'Hyper-V Virtual Ethernet Adapter' 2 15 --internet;source Ethernet|settings|Hyper-V virtual switch|Advice|-|-"
    "sharing-not-kept|reg-delete 'HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedAccess' EnableRebootPersistConnection|settings|Sharing kept after a restart|Problem|True|share"
    "device-without-address|client-join 02:aa:bb:cc:dd:01|running|Devices get an address|Advice|-|-"
    "mobile-hotspot-service-disabled|set hosted-network-supported no;set service icssvc stopped disabled|status|Windows Mobile Hotspot Service|Problem|s['services']['icssvc']['start'] == 'demand'|mobile"
)
if [[ ${1:-} == --list ]]; then
    for row in "${cases[@]}"; do echo "${row%%|*}"; done
    exit 0
fi
source "$(dirname "$0")/lib.sh"
wanted=${1:?name a case (--list names them)}
row=
for candidate in "${cases[@]}"; do
    [[ ${candidate%%|*} == "$wanted" ]] && row=$candidate
done
[[ -n $row ]] || fail "no case $wanted"
IFS='|' read -r name machine opening title outcome mended after <<<"$row"

start_window_manager   # Return goes to the window that has the keyboard
restart_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\SharedAccess'
# Every machine keeps sharing across restarts unless its case says otherwise: that check's fix
# would otherwise be the first one offered.
simhost ctl reg-set "$restart_key" EnableRebootPersistConnection REG_DWORD 1 >/dev/null
join_later=
IFS=';' read -ra lines <<<"$machine"
for line in "${lines[@]}"; do
    eval "words=($line)"
    # A device can only join a running hotspot.
    if [[ ${words[0]} == client-join ]]; then join_later=${words[1]}; continue; fi
    if [[ ${words[0]} == source ]]; then
        # The saved record: the name, a password, the source, no start with the program, English,
        # no update check, close to tray, auto-refresh, no auto-restart.
        mkdir -p "$(dirname "$settings")"
        printf '%s' "my.Hotspot\$\$#secret-pass-1\$\$#${words[1]}\$\$#0\$\$#0\$\$#0\$\$#1\$\$#1\$\$#0\$\$#" >"$settings"
        continue
    fi
    simhost ctl "${words[@]}" >/dev/null || fail "ctl $line"
done

"$SKYVANE_BIN/skyvane" 2>>"$SKYVANE_HOST_ROOT/stderr.txt" &
wait_for 20 has_window || fail "no window"
window=$(our_windows | head -n 1)
sleep 1   # the window manager frames it
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y, WIDTH, HEIGHT of the client area
sleep 2   # the first inspection enables the fields
page_y=$((Y + 28))
logged() { simhost ctl log | grep -P "$1" >/dev/null; }
state_holds() { simhost ctl state | python3 -c "import json, sys; s = json.load(sys.stdin); sys.exit(0 if ($1) else 1)"; }
configuration_tab() { xdotool windowactivate --sync "$window" 2>/dev/null || true; xdotool mousemove $((X + 55)) $((Y - 7)) click 1; sleep 0.5; }
start_button() { xdotool mousemove $((X + 80)) $((page_y + 202)) click 1; }
# The start has reached Windows: the hosted network's start, the wireless service's, or the
# mobile hotspot's helper.
starts() { logged 'start hostednetwork|net start wlansvc|SkyvaneMobileHotspot'; }
hosted_started() { state_holds "s['hostednetwork']['started']"; }
shares() { state_holds "s['hostednetwork']['started'] and s['sharing'].get('Ethernet') == 'public'"; }
mobile_on() { state_holds "s['mobilehotspot']['state'] == 'On'"; }
# The box that says Windows refused the sharing: Return closes it.
close_information_box() {
    local box
    box=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n 1 || true)
    [[ -n $box ]] && xdotool windowactivate --sync "$box" key Return
    return 0
}

troubleshooter() { xdotool search --onlyvisible --name '^Troubleshooter$' 2>/dev/null | head -n 1 || true; }
opened() { [[ -n $(troubleshooter) ]]; }
# Ctrl+C in the window puts its report on the clipboard; Tk reads it back.
report() {
    xdotool windowactivate --sync "$(troubleshooter)" key ctrl+c 2>/dev/null || return 1
    sleep 0.3
    python3 -c 'import tkinter; t = tkinter.Tk(); t.withdraw(); print(t.clipboard_get())' 2>/dev/null
}
checks_done() { local r; r=$(report) && [[ $r == *"] $title"* && $r != *"[Checking...]"* ]]; }
names_it() { report | tr -d '\r' | grep -xF "[$outcome] $title" >/dev/null; }
passes() { report | tr -d '\r' | grep -xF "[Passed] $title" >/dev/null; }

case $opening in
    status)
        start_button
        wait_for 40 starts || fail "no start"
        sleep 3
        close_information_box
        sleep 1
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove --window "$window" 60 $((HEIGHT - 9)) click 1
        wait_for 10 opened || fail "a click on the failure in the status bar did not open the troubleshooter"
        ;;
    settings | running)
        if [[ $opening == running ]]; then
            start_button
            # The whole sequence has run once the security query behind its group has.
            sequence_done() { [[ $(simhost ctl log | grep -c 'setting=security') -ge 2 ]]; }
            wait_for 40 sequence_done || fail "the start sequence did not finish"
            wait_for 10 shares || fail "the hotspot did not start: $(simhost ctl state)"
            simhost ctl client-join "$join_later" >/dev/null || fail "no join"
        fi
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool mousemove $((X + 269)) $((Y - 7)) click 1   # the Settings tab
        sleep 0.5
        xdotool mousemove $((X + 295)) $((Y + 247)) click 1   # its Troubleshooter... button
        wait_for 10 opened || fail "the Settings page's button did not open the troubleshooter"
        ;;
esac
# A device's grace time is 30 s before the check looks again.
wait_for 60 checks_done || fail "the checks did not finish: $(report)"
names_it || fail "the troubleshooter does not name the cause as [$outcome] $title: $(report)"

before=$(simhost ctl log | wc -l)
xdotool windowactivate --sync "$(troubleshooter)" key Return
if [[ $mended == - ]]; then
    # No fix offered: Return changes nothing on the machine.
    sleep 3
    if simhost ctl log | tail -n +$((before + 1)) | grep -P '\t(sc config|net start|reg add|cmd /d /c netsh wlan set)|ics\.vbs.* true' >/dev/null; then
        fail "Return changed the machine where no fix is offered: $(simhost ctl log | tail -n +$((before + 1)))"
    fi
else
    mends() { state_holds "$mended"; }
    wait_for 30 mends || fail "Return did not apply the fix: $(simhost ctl log | tail -n 5)"
    wait_for 20 passes || fail "the check does not pass after its fix: $(report)"
fi
[[ $(report) != *"$(simhost ctl state | python3 -c 'import json,sys; print(json.load(sys.stdin)["hostednetwork"].get("key") or "no-key-here")')"* ]] || fail "the report holds the password"

# The next start, from the Configuration page (a hotspot still up is stopped first).
if [[ $after != - ]]; then
    configuration_tab
    if hosted_started || mobile_on; then
        sleep 2   # the monitor enables "Stop Wi-Fi" at its next tick
        start_button
        not_running() { ! hosted_started && ! mobile_on; }
        wait_for 20 not_running || fail "the hotspot did not stop"
    fi
    sleep 2   # the monitor enables the start button again
    start_button
    case $after in
        share) wait_for 40 shares || fail "the next start did not bring up a hotspot that shares: $(simhost ctl state)" ;;
        mobile) wait_for 40 mobile_on || fail "the next start did not bring up the mobile hotspot: $(simhost ctl state)" ;;
    esac
fi
echo "PASS $name"
