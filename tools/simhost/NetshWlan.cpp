// netsh wlan: the driver report, the hosted network's settings, status and security, and the
// commands that configure, start and stop it.
#include "NetshWlan.h"

#include <cctype>

#include "store/MachineKeys.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// Answers netsh wlan commands from the machine state in the HostStore and prints through ctx.Out.
// RunNetshWlan lowercases the verb and object, turns down pairs it doesn't know, requires the WLAN
// service to be running, and then hands over to one function per command. The show functions just
// print, so their exit code is set in RunNetshWlan; the functions that change something return 0
// or 1 themselves. Those check words, rights and machine state before the first write to the
// store, so a refused command leaves the machine as it was.
constexpr const char* kServiceStopped = "The Wireless AutoConfig Service (wlansvc) is not running.";
constexpr const char* kNoInterface = "There is no wireless interface on the system.";
constexpr const char* kNotAdmin =
    "You must run this command from a command prompt with administrator privilege.";
constexpr const char* kBadParameters = "One or more parameters for the command are not correct or missing.";

// netsh pads its labels and then writes ": " (a longer label simply runs into the colon).
std::string Labelled(const std::string& label, std::size_t width, const std::string& value) {
    // The value starts after 4 + width + 2 characters: column 29 for the width of 23 used by the
    // interface and hosted network reports.
    return "    " + PadRight(label, width) + ": " + value;
}

// Expects the caller to have checked that a wireless interface exists. Only the driver name and
// the hosted network line come from the store; the rest of the report is fixed text.
void ShowDrivers(ToolContext& ctx) {
    HostStore& store = ctx.Store();
    const std::string yesNo = store.HostedNetworkSupported() ? "Yes" : "No";
    ctx.Out("");
    ctx.Out("Interface name: Wi-Fi");
    ctx.Out("");
    ctx.Out(Labelled("Driver", 26, store.Fact("wifi.driver", "Intel(R) Wireless-N 7260")));
    ctx.Out(Labelled("Vendor", 26, "Intel Corporation"));
    ctx.Out(Labelled("Provider", 26, "Intel"));
    ctx.Out(Labelled("Date", 26, "9/12/2013"));
    ctx.Out(Labelled("Version", 26, "16.5.3.4"));
    ctx.Out(Labelled("INF file", 26, "netwew00.inf"));
    ctx.Out(Labelled("Type", 26, "Native Wi-Fi Driver"));
    ctx.Out(Labelled("Radio types supported", 26, "802.11b 802.11g 802.11n 802.11a"));
    ctx.Out(Labelled("FIPS 140-2 mode supported", 26, "Yes"));
    // At 46 characters this label is longer than the 26 it is padded to, so its own trailing blank
    // is what separates it from the colon.
    ctx.Out(Labelled("802.11w Management Frame Protection supported ", 26, "Yes"));
    ctx.Out(Labelled("Hosted network supported", 26, yesNo));
    ctx.Out("    Authentication and cipher supported in infrastructure mode:");
    ctx.Out("                                Open            None");
    ctx.Out("                                WPA2-Personal   CCMP");
    ctx.Out("                                Open            WEP-40bit");
    ctx.Out("                                WPA2-Enterprise CCMP");
    ctx.Out("    Authentication and cipher supported in ad-hoc mode:");
    ctx.Out("                                Open            None");
    ctx.Out("                                WPA2-Personal   CCMP");
    ctx.Out(Labelled("Wireless Display Supported", 26, "No (Graphics Driver: No, Wi-Fi Driver: No)"));
    ctx.Out("");
}

// show interfaces: the Wi-Fi adapter, not connected to any network, with its two radio switches
// (the hardware switch or key, and Windows' own Wi-Fi switch, which the simulated radio is).
void ShowInterfaces(ToolContext& ctx) {
    HostStore& store = ctx.Store();
    std::string guid;
    std::string mac;
    // The name is matched exactly, case included. If no adapter is called Wi-Fi, guid and mac stay
    // empty and their lines print without a value.
    for (const auto& adapter : store.Adapters()) {
        if (adapter.name == "Wi-Fi") {
            guid = AsciiLower(adapter.guid);
            mac = adapter.mac;
        }
    }
    // The report shows the GUID without braces: "{ab12}" has 6 characters, so substr(1, 4) leaves
    // "ab12". A value that isn't wrapped in braces is printed as it stands.
    if (guid.size() > 2 && guid.front() == '{' && guid.back() == '}') {
        guid = guid.substr(1, guid.size() - 2);
    }
    // Rewrites the address the way netsh prints it: "00-1A-2B" becomes "00:1a:2b". The cast to
    // unsigned char matters because tolower is undefined for negative char values.
    for (char& ch : mac) {
        ch = ch == '-' ? ':' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    const HostedNetwork network = store.GetHostedNetwork();
    // Support and radio are tested before the started flag, so a network marked as started still
    // reads "Not available" while the radio is off.
    const std::string hosted = !store.HostedNetworkSupported() || !store.WifiRadioOn() ? "Not available"
                               : network.started                                       ? "Started"
                                                                                       : "Not started";
    ctx.Out("");
    ctx.Out("There is 1 interface on the system:");
    ctx.Out("");
    ctx.Out(Labelled("Name", 23, "Wi-Fi"));
    ctx.Out(Labelled("Description", 23, store.Fact("wifi.driver", "Intel(R) Wireless-N 7260")));
    ctx.Out(Labelled("GUID", 23, guid));
    ctx.Out(Labelled("Physical address", 23, mac));
    ctx.Out(Labelled("State", 23, "disconnected"));
    ctx.Out(Labelled("Radio status", 23, "Hardware On"));
    // The second radio switch has no label of its own. The 29 blanks (4 + 23 + 2) put it right
    // under "Hardware On".
    ctx.Out(std::string(29, ' ') + (store.WifiRadioOn() ? "Software On" : "Software Off"));
    ctx.Out("");
    ctx.Out(Labelled("Hosted network status", 23, hosted));
    ctx.Out("");
}

// Unlike the driver and interface reports, this one also runs on a machine without a wireless
// interface; the status section then says "Not available". Both sections print from one copy of
// the settings, so they can't disagree.
void ShowHostedNetwork(ToolContext& ctx) {
    HostStore& store = ctx.Store();
    const HostedNetwork network = store.GetHostedNetwork();
    ctx.Out("");
    ctx.Out("Hosted network settings");
    ctx.Out("-----------------------");
    ctx.Out(Labelled("Mode", 23, network.allowed ? "Allowed" : "Disallowed"));
    // An empty SSID alone decides "<Not configured>". A missing key isn't mentioned here, though
    // StartHostedNetwork insists on one.
    if (network.ssid.empty()) {
        ctx.Out(Labelled("Settings", 23, "<Not configured>"));
    } else {
        ctx.Out(Labelled("SSID name", 23, "\"" + network.ssid + "\""));
        ctx.Out(Labelled("Max number of clients", 23, "100"));
        ctx.Out(Labelled("Authentication", 23, "WPA2-Personal"));
        ctx.Out(Labelled("Cipher", 23, "CCMP"));
    }
    ctx.Out("");
    ctx.Out("Hosted network status");
    ctx.Out("---------------------");
    // The started flag is tested first here; interface and driver support are looked at only for a
    // network that isn't started.
    if (network.started) {
        ctx.Out(Labelled("Status", 23, "Started"));
        ctx.Out(Labelled("BSSID", 23, network.bssid));
        ctx.Out(Labelled("Radio type", 23, "802.11n"));
        ctx.Out(Labelled("Channel", 23, "11"));
        ctx.Out(Labelled("Number of clients", 23, std::to_string(network.clients.size())));
        for (const auto& client : network.clients) {
            ctx.Out("        " + client.mac + "        Authenticated");
        }
    } else if (!store.WirelessPresent() || !store.HostedNetworkSupported()) {
        ctx.Out(Labelled("Status", 23, "Not available"));
    } else {
        ctx.Out(Labelled("Status", 23, "Not started"));
    }
    ctx.Out("");
}

void ShowSecurity(ToolContext& ctx) {
    const HostedNetwork network = ctx.Store().GetHostedNetwork();
    ctx.Out("");
    ctx.Out("Hosted network security settings");
    ctx.Out("--------------------------------");
    ctx.Out(Labelled("Authentication", 23, "WPA2-Personal"));
    ctx.Out(Labelled("Cipher", 23, "CCMP"));
    ctx.Out(Labelled("System security key", 23, network.systemKey));
    // The usage line depends on the key: without a user key neither line appears, whatever usage
    // is stored.
    if (!network.key.empty()) {
        ctx.Out(Labelled("User security key", 23, network.key));
        ctx.Out(Labelled("User security key usage", 23, network.keyUsage));
    }
    ctx.Out("");
}

// name=value pairs; names are matched without regard to case, values keep theirs.
bool ParsePairs(const std::vector<std::string>& words, std::size_t from,
                std::vector<std::pair<std::string, std::string>>& pairs) {
    // Splits at the first '=', so a value may contain more of them: "key=a=b" gives the name "key"
    // and the value "a=b". "ssid=" passes with an empty value, and judging that is left to the
    // caller. On false, pairs may already hold the words before the bad one.
    for (std::size_t i = from; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        if (eq == std::string::npos) {
            return false;
        }
        pairs.emplace_back(AsciiLower(words[i].substr(0, eq)), words[i].substr(eq + 1));
    }
    return true;
}

int SetHostedNetwork(ToolContext& ctx, const std::vector<std::string>& words) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Index 2 skips the verb and object. A bare "set hostednetwork" parses without error but
    // yields no pairs, hence the separate test for an empty list.
    if (!ParsePairs(words, 2, pairs) || pairs.empty()) {
        ctx.Out(kBadParameters);
        return 1;
    }
    std::string mode, ssid, key, usage;
    bool hasMode = false, hasSsid = false, hasKey = false;
    // A known name with an unacceptable value falls through to the last branch, just like an
    // unknown name, so "mode=maybe" is a parameter error. When a name is repeated, the last value
    // wins.
    for (const auto& [name, value] : pairs) {
        if (name == "mode" && (EqualsNoCase(value, "allow") || EqualsNoCase(value, "disallow"))) {
            mode = AsciiLower(value);
            hasMode = true;
        } else if (name == "ssid" && !value.empty() && Utf8ToCp1252(value).size() <= 32) {
            // The limit of 32 is counted on the Windows-1252 form, not on the UTF-8 bytes, so an
            // "é" counts as one and not as two.
            ssid = value;
            hasSsid = true;
        } else if (name == "key" && Utf8ToCp1252(value).size() >= 8 && Utf8ToCp1252(value).size() <= 63) {
            // WPA2 passphrases have 8 to 63 characters, both ends included; a key of 7 ends in the
            // parameter error below.
            key = value;
            hasKey = true;
        } else if (name == "keyusage" &&
                   (EqualsNoCase(value, "persistent") || EqualsNoCase(value, "temporary"))) {
            usage = EqualsNoCase(value, "persistent") ? "Persistent" : "Temporary";
        } else {
            ctx.Out(kBadParameters);
            return 1;
        }
    }
    // Rights are checked after the words, so a malformed command gets the parameter message even
    // without elevation.
    if (!ctx.Elevated()) {
        ctx.Out(kNotAdmin);
        return 1;
    }
    HostStore& store = ctx.Store();
    // Changes are applied in the order mode, SSID, key, whatever order the words came in, and each
    // prints its own line.
    if (hasMode) {
        store.SetHostedNetworkAllowed(mode == "allow");
        ctx.Out("The hosted network mode has been set to " + mode + ".");
    }
    if (hasSsid) {
        store.SetHostedNetworkSsid(ssid);
        ctx.Out("The SSID of the hosted network has been successfully changed.");
    }
    if (hasKey) {
        // A new key given without keyusage becomes "Persistent", even if the previous one was
        // stored as temporary.
        store.SetHostedNetworkKey(key, usage.empty() ? "Persistent" : usage);
        ctx.Out("The user key passphrase of the hosted network has been successfully changed.");
    } else if (!usage.empty()) {
        // The store sets key and usage together, so changing the usage alone means reading the
        // current key and writing it back.
        store.SetHostedNetworkKey(store.GetHostedNetwork().key, usage);
        ctx.Out("The user key usage of the hosted network has been successfully changed.");
    }
    ctx.Out("");
    return 0;
}

// Starting and stopping need administrator rights and a wireless interface; netsh says which is
// missing.
bool CanDriveHostedNetwork(ToolContext& ctx) {
    // Prints the reason itself, so callers just return 1. Without elevation the rights message
    // comes first, even if the interface is missing too.
    if (!ctx.Elevated()) {
        ctx.Out(kNotAdmin);
        return false;
    }
    if (!ctx.Store().WirelessPresent()) {
        ctx.Out(kNoInterface);
        return false;
    }
    return true;
}

int StartHostedNetwork(ToolContext& ctx) {
    HostStore& store = ctx.Store();
    if (!CanDriveHostedNetwork(ctx)) {
        return 1;
    }
    const HostedNetwork network = store.GetHostedNetwork();
    // A radio that is off is reported before the settings are looked at, so this message appears
    // even when no SSID or key is set.
    if (!store.WifiRadioOn()) {
        ctx.Out("The hosted network couldn't be started.");
        ctx.Out(
            "The wireless local area network interface is powered down and doesn't support the requested "
            "operation.");
        ctx.Out("");
        return 1;
    }
    // Four conditions share one message: a driver with hosted network support, mode set to allow,
    // an SSID and a key. A network that is already started isn't singled out; starting it again
    // reports success.
    if (!store.HostedNetworkSupported() || !network.allowed || network.ssid.empty() || network.key.empty()) {
        ctx.Out("The hosted network couldn't be started.");
        ctx.Out("The group or resource is not in the correct state to perform the requested operation.");
        ctx.Out("");
        return 1;
    }
    store.SetHostedNetworkStarted(true);
    ctx.Out("The hosted network started.");
    ctx.Out("");
    return 0;
}

int StopHostedNetwork(ToolContext& ctx) {
    HostStore& store = ctx.Store();
    if (!CanDriveHostedNetwork(ctx)) {
        return 1;
    }
    // Neither the radio nor the started flag is consulted, so stopping a network that isn't
    // running also ends with 0.
    if (!store.HostedNetworkSupported()) {
        // A driver without a hosted network has nothing to stop, and netsh says so.
        ctx.Out("The hosted network couldn't be stopped.");
        ctx.Out("The group or resource is not in the correct state to perform the requested operation.");
        ctx.Out("");
        return 1;
    }
    store.SetHostedNetworkStarted(false);
    ctx.Out("The hosted network stopped.");
    ctx.Out("");
    return 0;
}

// Forgets the wireless networks Windows has met (NameType 71 in the network list).
int DeleteProfile(ToolContext& ctx, const std::vector<std::string>& words) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!ParsePairs(words, 2, pairs)) {
        ctx.Out(kBadParameters);
        return 1;
    }
    // Leaving out the interface means the same as giving "*".
    std::string name, iface = "*";
    for (const auto& [key, value] : pairs) {
        if (key == "name") {
            name = value;
        } else if (key == "i" || key == "interface") {
            iface = value;
        } else {
            ctx.Out(kBadParameters);
            return 1;
        }
    }
    // Catches both a missing name and "name=" with nothing after it. To delete all profiles the
    // user has to write name=*.
    if (name.empty()) {
        ctx.Out(kBadParameters);
        return 1;
    }
    if (iface != "*" && !EqualsNoCase(iface, "Wi-Fi")) {
        ctx.Out("There is no such wireless interface on the system.");
        return 1;
    }
    HostStore& store = ctx.Store();
    int deleted = 0;
    // The scan and its deletions run inside one store transaction. The lambda captures by
    // reference, so the count is still there afterwards for the exit code.
    store.Transaction([&] {
        for (const auto& sub : store.RegSubKeys(kProfilesKey)) {
            const std::string key = std::string(kProfilesKey) + "\\" + sub;
            const auto type = store.RegGetValue(key, "NameType");
            const auto profile = store.RegGetString(key, "ProfileName");
            // Entries lacking either value, or with another type, are passed over. The test for
            // empty bytes has to come before bytes[0] is read.
            if (!type || type->bytes.empty() || type->bytes[0] != 71 || !profile) {
                continue;
            }
            // Only a lone "*" is a wildcard. "Home*" is compared literally, ignoring case.
            if (name != "*" && !EqualsNoCase(name, *profile)) {
                continue;
            }
            store.RegDeleteTree(key);
            ctx.Out("Profile \"" + *profile + "\" is deleted from interface \"Wi-Fi\".");
            ++deleted;
        }
    });
    // With name=* and nothing to delete, this prints the "*" itself as the profile name and fails.
    if (deleted == 0) {
        ctx.Out("Profile \"" + name + "\" is not found on any interface.");
        return 1;
    }
    return 0;
}

}  // namespace

int RunNetshWlan(ToolContext& ctx, const std::vector<std::string>& words) {
    // words[0] is the verb ("show", "set", ...), words[1] its object.
    HostStore& store = ctx.Store();
    const std::string verb = words.empty() ? "" : AsciiLower(words[0]);
    const std::string object = words.size() > 1 ? AsciiLower(words[1]) : "";
    // Repeats the words as typed, not lowercased: "Foo Bar" is reported as "wlan Foo Bar".
    auto notFound = [&] {
        std::string joined = "wlan";
        for (const auto& word : words) {
            joined += " " + word;
        }
        ctx.Out("The following command was not found: " + joined + ".");
        return 1;
    };
    // The branches below rely on this list: each tests just enough to tell the remaining commands
    // apart. A new command needs an entry here and a branch of its own, or it would end up in the
    // final DeleteProfile call.
    const bool known =
        (verb == "show" && (object == "drivers" || object == "hostednetwork" || object == "interfaces")) ||
        ((verb == "set" || verb == "start" || verb == "stop") && object == "hostednetwork") ||
        (verb == "delete" && object == "profile");
    if (!known) {
        return notFound();
    }
    // Comes after the lookup, so an unknown command is reported as not found even while the
    // service is stopped.
    if (!store.WlanSvcRunning()) {
        ctx.Out(kServiceStopped);
        return 1;
    }
    if (verb == "show" && object == "interfaces") {
        if (!store.WirelessPresent()) {
            ctx.Out(kNoInterface);
            return 1;
        }
        ShowInterfaces(ctx);
        return 0;
    }
    if (verb == "show" && object == "drivers") {
        if (!store.WirelessPresent()) {
            ctx.Out(kNoInterface);
            return 1;
        }
        ShowDrivers(ctx);
        return 0;
    }
    if (verb == "show") {
        if (words.size() == 2) {
            ShowHostedNetwork(ctx);
            return 0;
        }
        // The option must be one word: "setting=security" matches in any case, while "setting =
        // security" makes five words and is a parameter error.
        if (words.size() == 3 && EqualsNoCase(words[2], "setting=security")) {
            ShowSecurity(ctx);
            return 0;
        }
        ctx.Out(kBadParameters);
        return 1;
    }
    if (verb == "set") {
        return SetHostedNetwork(ctx, words);
    }
    if (verb == "start") {
        return StartHostedNetwork(ctx);
    }
    if (verb == "stop") {
        return StopHostedNetwork(ctx);
    }
    // Only "delete profile" can get this far.
    return DeleteProfile(ctx, words);
}

}  // namespace skyvane::simhost
