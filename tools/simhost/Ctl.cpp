// The control surface: what a test or a demo does to the machine from outside Windows (a phone
// joins, the driver vanishes, a command starts failing) and how it looks at the result.
#include "Ctl.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>

#include "CtlState.h"
#include "store/HostStore.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// Returns 2 so that a caller can print and leave in one statement. Exit code 2 marks a request
// that was refused as written, while 1 is used where the request was well formed but the machine
// had nothing to apply it to, such as an unknown service.
int Usage(const std::string& message) {
    std::cerr << "simhost ctl: " << message << "\n";
    return 2;
}

// The return value says whether the word was recognised; the answer itself goes to `out`, which
// stays untouched when neither word matches. That lets Set use it as a condition and fall through
// to its usage message on a bad value.
bool ParseYesNo(const std::string& value, const char* yes, const char* no, bool& out) {
    if (value == yes) {
        out = true;
        return true;
    }
    if (value == no) {
        out = false;
        return true;
    }
    return false;
}

bool OneOf(const std::string& value, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (value == name) {
            return true;
        }
    }
    return false;
}

// A number stands for a value that a newer Windows has and this one has no name for.
bool IsNumber(const std::string& value) {
    // At most four digits, so 0 to 9999; a sign or a blank is refused. The test for empty text is
    // needed because find_first_not_of also returns npos when there is nothing to search.
    return !value.empty() && value.size() < 5 && value.find_first_not_of("0123456789") == std::string::npos;
}

bool IsCapability(const std::string& value) {
    return IsNumber(value) ||
           OneOf(value, {"Enabled", "DisabledByGroupPolicy", "DisabledByHardwareLimitation",
                         "DisabledByOperator", "DisabledBySku", "DisabledByRequiredAppNotInstalled",
                         "DisabledDueToUnknownCause", "DisabledBySystemCapability"});
}

bool IsBand(const std::string& value) {
    return OneOf(value, {"Auto", "TwoPointFourGigahertz", "FiveGigahertz", "SixGigahertz"});
}

// A TetheringOperationStatus a start or stop can fail with.
bool IsFailureStatus(const std::string& value) {
    // The text "0" is excluded because 0 is Success in TetheringOperationStatus, so it can't stand
    // for a failure.
    return (IsNumber(value) && value != "0") ||
           OneOf(value, {"Unknown", "MobileBroadbandDeviceOff", "WiFiDeviceOff", "EntitlementCheckTimeout",
                         "EntitlementCheckFailure", "OperationInProgress", "BluetoothDeviceOff",
                         "NetworkLimitedConnectivity", "AlreadyOn", "RadioRestriction", "BandInterference"});
}

// "Wpa2,Wpa3": each a TetheringWiFiAuthenticationKind, or none at all.
bool IsSecurityList(const std::string& value) {
    std::size_t start = 0;
    // The condition only lets an empty list through as valid; it doesn't change while the loop
    // runs, and the exits are the break and the return inside. "Wpa2,Wpa3" gives "Wpa2" with the
    // comma at 4, then "Wpa3" from position 5. A trailing comma leaves an empty last kind, which
    // OneOf refuses. Repeated kinds are accepted, unlike in IsBandList.
    while (!value.empty()) {
        const std::size_t comma = value.find(',', start);
        const std::string kind =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!OneOf(kind, {"Wpa2", "Wpa3TransitionMode", "Wpa3"})) {
            return false;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return true;
}

// "Auto,FiveGigahertz": each a band, none twice.
bool IsBandList(const std::string& value) {
    // Bands accepted so far, kept to refuse a repeat. An empty list is refused too, since its
    // first and only item is the empty text, which IsBand doesn't know.
    std::vector<std::string> seen;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        const std::string band =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        for (const auto& earlier : seen) {
            if (earlier == band) {
                return false;
            }
        }
        if (!IsBand(band)) {
            return false;
        }
        seen.push_back(band);
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

// The mobile hotspot's settings: set mobile-hotspot..., wifi-radio, winrt.
bool SetMobileHotspot(HostStore& store, const std::string& key, const std::string& value) {
    // Each branch tests the key together with its value, so a known key with a bad value also ends
    // in `return false`. Set then tries its own keys, finds no match and prints the usage error. A
    // new key must therefore not share its name with one in Set.
    if (key == "mobile-hotspot" && IsCapability(value)) {
        store.SetMobileHotspotFact("capability", value);
    } else if (key == "mobile-hotspot-fail" &&
               (value == "none" || value == "Timeout" || value == "Exception" || IsFailureStatus(value))) {
        // "none" is a word of the command line only; the store receives empty text for it. The
        // same goes for the refusal below.
        store.SetMobileHotspotFact("failnext", value == "none" ? "" : value);
    } else if (key == "mobile-hotspot-bands" && IsBandList(value)) {
        store.SetMobileHotspotFact("bands", value);
    } else if (key == "mobile-hotspot-refuse-band" &&
               (value == "none" ||
                (value.find(':') != std::string::npos && IsBand(value.substr(0, value.find(':'))) &&
                 IsFailureStatus(value.substr(value.find(':') + 1))))) {
        // The value is BAND:STATUS, checked on both sides of the first colon but stored whole. In
        // "FiveGigahertz:RadioRestriction" the colon is at 13, so the band is the first 13
        // characters and the status starts at 14.
        store.SetMobileHotspotFact("refusal", value == "none" ? "" : value);
    } else if (key == "mobile-hotspot-max-clients" && !value.empty() &&
               value.find_first_not_of("0123456789") == std::string::npos && value.size() < 4) {
        // One to three digits, so 0 to 999, passed on as text and not as a number.
        store.SetMobileHotspotFact("maxclients", value);
    } else if (key == "mobile-hotspot-start-ignored" && (value == "yes" || value == "no")) {
        store.SetMobileHotspotFact("startignored", value);
    } else if (key == "wifi-radio" && (value == "on" || value == "off")) {
        store.SetWifiRadioOn(value == "on");
    } else if (key == "winrt" && (value == "available" || value == "unavailable")) {
        // This goes through the general SetFact under its full name, not through
        // SetMobileHotspotFact, and the two words are translated to yes and no on the way.
        store.SetFact("winrt.available", value == "available" ? "yes" : "no");
    } else if (key == "mobile-hotspot-idle-timeout" && (value == "yes" || value == "no")) {
        store.SetMobileHotspotFact("idletimeout", value);
    } else if (key == "mobile-hotspot-security-kinds" && IsSecurityList(value)) {
        store.SetMobileHotspotFact("securitykinds", value);
    } else {
        return false;
    }
    return true;
}

int Set(HostStore& store, const std::string& key, const std::string& value) {
    if (SetMobileHotspot(store, key, value)) {
        return 0;
    }
    // Shared by the branches below. It is read only where ParseYesNo has just returned true, so
    // the initial value never reaches the store.
    bool flag = false;
    if (key == "wlansvc" && ParseYesNo(value, "running", "stopped", flag)) {
        store.SetWlanSvcRunning(flag);
    } else if (key == "wireless" && ParseYesNo(value, "present", "absent", flag)) {
        store.SetWirelessPresent(flag);
    } else if (key == "hosted-network-supported" && ParseYesNo(value, "yes", "no", flag)) {
        store.SetHostedNetworkSupported(flag);
    } else if (key == "elevated" && ParseYesNo(value, "yes", "no", flag)) {
        store.SetElevated(flag);
    } else if (key == "elevation-prompt" && (value == "accept" || value == "refuse")) {
        store.SetElevationPrompt(value);
    } else if (key == "os-version" && !value.empty()) {
        store.SetOsVersion(value);
    } else if (key == "sharing-available" && ParseYesNo(value, "yes", "no", flag)) {
        store.SetSharingAvailable(flag);
    } else if (key == "sharing-refuses" && ParseYesNo(value, "yes", "no", flag)) {
        store.SetFact("sharing.refuses", flag ? "yes" : "no");  // read by the sharing script
    } else if (key == "hostednetwork-mode" && ParseYesNo(value, "allow", "disallow", flag)) {
        store.SetHostedNetworkAllowed(flag);
    } else if (key == "internet" && !value.empty()) {
        // "none" is turned into an empty name before the call, so an adapter that is really called
        // "none" can't be chosen here. A false result is reported as an unknown name with exit
        // code 1.
        if (!store.SetInternetAdapter(value == "none" ? "" : value)) {
            std::cerr << "simhost ctl: no adapter named \"" << value << "\"\n";
            return 1;
        }
    } else if (key == "execution-state") {
        // Base 0 lets the prefix choose the notation: "0x80000001" and "2147483649" give the same
        // value, and a leading 0 means octal. Text that doesn't start with a number gives 0.
        store.SetExecutionState(static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 0)));
    } else {
        return Usage("set: unknown key or value: " + key + " " + value);
    }
    return 0;
}

// set service NAME running|stopped auto|demand|disabled
int SetService(HostStore& store, const std::string& name, const std::string& state,
               const std::string& start) {
    // Both words are checked before the service is looked up, so a misspelt word gives 2 and an
    // unknown service gives 1, and neither case writes anything.
    if ((state != "running" && state != "stopped") ||
        (start != "auto" && start != "demand" && start != "disabled")) {
        return Usage("set service NAME running|stopped auto|demand|disabled");
    }
    if (!store.GetService(name)) {
        std::cerr << "simhost ctl: no service named \"" << name << "\"\n";
        return 1;
    }
    // Start type and running state are one request, so both writes go into one transaction.
    store.Transaction([&] {
        store.SetServiceStartType(name, start);
        store.SetServiceRunning(name, state == "running");
    });
    return 0;
}

// args[0] is the word "fail" itself, so the pattern is args[1] and options start at 2. The rule is
// built up locally and handed to the store only after every option has been accepted. What
// AddFailRule returns is printed for the caller.
int Fail(HostStore& store, const std::vector<std::string>& args) {
    if (args.size() < 2) {
        return Usage(
            "fail PATTERN [--stdout T] [--stderr T] [--exit N] [--times N] [--after N] [--delay MS] [--run]");
    }
    FailRule rule;
    rule.pattern = args[1];
    bool exitGiven = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Handled ahead of the value check because it takes no value; below that check, a "--run"
        // at the end of the line would be refused.
        if (option == "--run") {
            rule.runToo = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            return Usage("fail: " + option + " needs a value");
        }
        // The next argument is taken as the value whatever it looks like, so "--stdout --run" sets
        // the output text to "--run" and doesn't switch on runToo.
        const std::string& value = args[++i];
        if (option == "--stdout") {
            rule.out = value;
        } else if (option == "--stderr") {
            rule.err = value;
        } else if (option == "--exit") {
            rule.exitCode = std::atoi(value.c_str());
            // Remembered separately because the number alone can't show whether the user asked for
            // it: "--exit 0" with "--run" must force 0, not keep the command's own code.
            exitGiven = true;
        } else if (option == "--times") {
            rule.timesLeft = std::atoi(value.c_str());
        } else if (option == "--after") {
            rule.skip = std::atoi(value.c_str());
        } else if (option == "--delay") {
            rule.delayMs = std::atoi(value.c_str());
        } else {
            return Usage("fail: unknown option " + option);
        }
    }
    // "fail ping --run --delay 500" ends with delayMs 500 and exitCode INT_MIN, while adding
    // "--exit 3" leaves 3. Without --run the rule's default exit code stays as it was.
    if (rule.runToo && !exitGiven) {
        rule.exitCode = INT_MIN;  // keep the command's own exit code
    }
    std::cout << store.AddFailRule(rule) << "\n";
    return 0;
}

int AdapterAdd(HostStore& store, const std::vector<std::string>& args) {
    if (args.size() < 5) {
        return Usage("adapter-add NAME PRODUCT STATUS METRIC [--internet] [--address A.B.C.D]");
    }
    Adapter adapter;
    adapter.name = args[1];
    adapter.product = args[2];
    adapter.status = std::atoi(args[3].c_str());
    adapter.metric = std::atoi(args[4].c_str());
    // Options fill only the local adapter, so an unknown one returns before the store is changed.
    // An "--address" with nothing after it fails the second test and is reported as an unknown
    // option.
    for (std::size_t i = 5; i < args.size(); ++i) {
        if (args[i] == "--internet") {
            adapter.internet = true;
        } else if (args[i] == "--address" && i + 1 < args.size()) {
            adapter.address = args[++i];
        } else {
            return Usage("adapter-add: unknown option " + args[i]);
        }
    }
    // Adapters are looked up by name, by adapter-status for example, so a second one with the same
    // name is refused. This returns 2, like a malformed request.
    if (store.FindAdapter(adapter.name)) {
        return Usage("adapter-add: an adapter named \"" + adapter.name + "\" exists");
    }
    store.AddAdapter(adapter);
    return 0;
}

std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Room for the longest piece, a comma and two digits, plus the terminating zero. The bytes 1
    // and 171 come out as "01,ab", a form that reg-set accepts again for REG_BINARY.
    char hex[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(hex, sizeof hex, i ? ",%02x" : "%02x", static_cast<unsigned>(bytes[i]));
        text += hex;
    }
    return text;
}

// reg-get PATH NAME: "<type number>\t<text>" for strings, the number for DWORD/QWORD, else hex.
int RegGet(HostStore& store, const std::vector<std::string>& args) {
    if (args.size() != 3) {
        return Usage("reg-get PATH NAME");
    }
    const auto data = store.RegGetValue(RegistryPath(args[1]), args[2]);
    if (!data) {
        std::cerr << "not found\n";
        return 1;
    }
    std::string text;
    if (data->type == kRegSz || data->type == kRegExpandSz) {
        text = RegDataText(*data);
    } else if ((data->type == kRegDword && data->bytes.size() == 4) ||
               (data->type == kRegQword && data->bytes.size() == 8)) {
        // The bytes are stored lowest first, so the loop runs from the last to the first and
        // shifts: 10 27 00 00 (hex) gives 0, 0, 39, then 39 * 256 + 16 = 10000. The condition
        // tests `i` before lowering it, which keeps the unsigned index from wrapping and lets the
        // body see index 0.
        unsigned long long value = 0;
        for (std::size_t i = data->bytes.size(); i-- > 0;) {
            value = (value << 8) | data->bytes[i];
        }
        text = std::to_string(value);
    } else {
        // Also reached by a DWORD or QWORD whose length doesn't fit its type, so odd data is shown
        // byte by byte instead of as a misleading number.
        text = HexBytes(data->bytes);
    }
    std::cout << data->type << "\t" << text << "\n";
    return 0;
}

// reg-set PATH NAME TYPE DATA...: TYPE is REG_SZ, REG_EXPAND_SZ, REG_DWORD, REG_QWORD,
// REG_MULTI_SZ (one DATA argument per string) or REG_BINARY (hex pairs, commas allowed).
int RegSet(HostStore& store, const std::vector<std::string>& args) {
    // DATA may be left out: strings are then made from empty text, numbers become 0 and binary
    // data has no bytes.
    if (args.size() < 4) {
        return Usage("reg-set PATH NAME TYPE [DATA...]");
    }
    const std::string type = AsciiLower(args[3]);
    const std::vector<std::string> data(args.begin() + 4, args.end());
    // Only REG_MULTI_SZ reads all the DATA arguments. The other types use this first one, so a
    // string with blanks must arrive as a single argument.
    const std::string first = data.empty() ? "" : data[0];
    RegData value;
    if (type == "reg_sz") {
        value = RegString(first);
    } else if (type == "reg_expand_sz") {
        value = RegString(first, kRegExpandSz);
    } else if (type == "reg_dword") {
        value = RegDword(static_cast<std::uint32_t>(std::strtoul(first.c_str(), nullptr, 0)));
    } else if (type == "reg_qword") {
        value = RegQword(std::strtoull(first.c_str(), nullptr, 0));
    } else if (type == "reg_multi_sz") {
        value = RegMultiString(data);
    } else if (type == "reg_binary") {
        value.type = kRegBinary;
        // Separators are dropped before pairing, so "de,ad be" becomes "deadbe" and then three
        // bytes.
        std::string digits;
        for (const char ch : first) {
            if (ch != ',' && ch != ' ') {
                digits += ch;
            }
        }
        // Advances only while a full pair remains; a single digit left at the end adds no byte.
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
            value.bytes.push_back(
                static_cast<std::uint8_t>(std::strtoul(digits.substr(i, 2).c_str(), nullptr, 16)));
        }
    } else {
        return Usage("reg-set: unknown type " + args[3]);
    }
    const std::string path = RegistryPath(args[1]);
    // The key is created ahead of the value so that PATH need not exist beforehand, and both steps
    // share one transaction.
    store.Transaction([&] {
        store.RegCreateKey(path);
        store.RegSetValue(path, args[2], value);
    });
    return 0;
}

}  // namespace

// Picks the handler by the first word and returns the process exit code. Results go to standard
// output and messages to standard error, so a script can read the output alone. With no arguments
// the command is empty, matches nothing and ends in the usage error at the bottom.
int RunCtl(HostStore& store, const std::vector<std::string>& args) {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "state") {
        std::cout << MachineStateJson(store);
        return 0;
    }
    if (command == "root") {
        std::cout << store.Root() << "\n";
        return 0;
    }
    if (command == "log") {
        for (const auto& entry : store.Log()) {
            // "-": the command still runs (a mobile-hotspot helper serving requests).
            std::cout << (entry.exitCode == kLogRunning ? std::string("-") : std::to_string(entry.exitCode))
                      << "\t" << entry.commandLine << "\n";
        }
        return 0;
    }
    if (command == "log-clear") {
        store.ClearLog();
        return 0;
    }
    if (command == "client-join") {
        if (args.size() < 2 || args.size() > 4) {
            return Usage("client-join MAC [IP [NAME]]");
        }
        // A station joins whichever network is up: the hosted network, else the mobile hotspot.
        // Without an address it is associated but never gets one (its DHCP requests go unanswered).
        const Client client{args[1], args.size() >= 3 ? args[2] : "", args.size() == 4 ? args[3] : ""};
        // The second call runs only when the first returns false, so a station is never added to
        // the mobile hotspot after the hosted network has taken it.
        if (!store.AddClient(client) && !store.AddMobileHotspotClient(client)) {
            std::cerr << "simhost ctl: neither the hosted network nor the mobile hotspot is on\n";
            return 1;
        }
        return 0;
    }
    if (command == "client-leave") {
        if (args.size() != 2) {
            return Usage("client-leave MAC");
        }
        // Both networks are asked to drop the station, and success in either gives 0. The first
        // result is kept in a variable and tested last, because `left || ...` would skip the
        // mobile hotspot whenever the hosted network had the station.
        const bool left = store.RemoveClient(args[1]);
        return store.RemoveMobileHotspotClient(args[1]) || left ? 0 : 1;
    }
    if (command == "mobilehotspot-stop") {
        store.SetMobileHotspotOn(false);
        return 0;
    }
    if (command == "adapter-status") {
        // Digits only, so a minus sign is refused and atoi below is not handed text it would read
        // as 0.
        if (args.size() != 3 || args[2].empty() ||
            args[2].find_first_not_of("0123456789") != std::string::npos) {
            return Usage("adapter-status NAME STATUS");
        }
        if (!store.FindAdapter(args[1])) {
            std::cerr << "simhost ctl: no adapter named \"" << args[1] << "\"\n";
            return 1;
        }
        store.SetAdapterStatus(args[1], std::atoi(args[2].c_str()));
        return 0;
    }
    if (command == "hostednetwork-stop") {
        store.SetHostedNetworkStarted(false);
        return 0;
    }
    if (command == "set") {
        // The service form has two more words than the others and must be tested first. With any
        // other count, "service" is treated as an ordinary key, which Set doesn't know.
        if (args.size() == 5 && args[1] == "service") {
            return SetService(store, args[2], args[3], args[4]);
        }
        return args.size() == 3 ? Set(store, args[1], args[2]) : Usage("set KEY VALUE");
    }
    if (command == "fail") {
        return Fail(store, args);
    }
    if (command == "fail-clear") {
        store.ClearFailRules();
        return 0;
    }
    if (command == "adapter-add") {
        return AdapterAdd(store, args);
    }
    if (command == "sharing-set") {
        if (args.size() != 3 || (args[2] != "public" && args[2] != "private" && args[2] != "none")) {
            return Usage("sharing-set CONNECTION public|private|none");
        }
        // "none" is not a role to store: it removes the connection's sharing, while the other two
        // words are passed on as they are.
        if (args[2] == "none") {
            store.ClearSharing(args[1]);
        } else {
            store.SetSharing(args[1], args[2]);
        }
        return 0;
    }
    if (command == "arp-add") {
        if (args.size() != 4) {
            return Usage("arp-add CONNECTION IP MAC");
        }
        // The order is connection, IP, MAC, whereas client-join takes the MAC first.
        store.AddArpEntry({args[1], args[2], args[3]});
        return 0;
    }
    if (command == "reg-get") {
        return RegGet(store, args);
    }
    if (command == "reg-set") {
        return RegSet(store, args);
    }
    if (command == "reg-delete") {
        // Without a NAME the whole key goes, with everything below it; with one, only that value
        // is deleted. Either way exit code 1 means the store reported no deletion.
        if (args.size() == 2) {
            return store.RegDeleteTree(RegistryPath(args[1])) ? 0 : 1;
        }
        if (args.size() == 3) {
            return store.RegDeleteValue(RegistryPath(args[1]), args[2]) ? 0 : 1;
        }
        return Usage("reg-delete PATH [NAME]");
    }
    return Usage("unknown command \"" + command + "\" (see tools/simhost/README.md)");
}

}  // namespace skyvane::simhost
