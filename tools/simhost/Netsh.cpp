// netsh: the wlan context (NetshWlan.cpp), `interface show interface` and
// `interface ip delete arpcache`.
#include <algorithm>

#include "CommandLine.h"
#include "NetshWlan.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

int DeleteArpCache(ToolContext& ctx, const std::vector<std::string>& words) {
    // Forms: name="X" [address=A] or, positionally, "X" [A].
    std::string name, address;
    bool hasName = false;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (StartsWithNoCase(word, "name=")) {
            name = word.substr(5);
            hasName = true;
        } else if (StartsWithNoCase(word, "address=")) {
            address = word.substr(8);
        } else if (!hasName) {
            name = word;
            hasName = true;
        } else if (address.empty()) {
            address = word;
        } else {
            ctx.Out("One or more parameters for the command are not correct or missing.");
            return 1;
        }
    }
    // Elevation is tested before the address and the interface name, so a caller without rights
    // learns nothing about whether those were valid.
    if (!ctx.Elevated()) {
        ctx.Out("The requested operation requires elevation (Run as administrator).");
        ctx.Out("");
        return 1;
    }
    HostStore& store = ctx.Store();
    // An empty address means none was given and skips the format check.
    if (!address.empty() && !IsIpv4(address)) {
        ctx.Out("The parameter is incorrect.");
        ctx.Out("");
        return 1;
    }
    if (hasName) {
        // Interface names are matched without regard to case, as netsh does.
        std::string iface;
        for (const auto& adapter : store.Adapters()) {
            if (EqualsNoCase(adapter.name, name)) {
                // The adapter's own spelling is kept for the store call, not the one typed:
                // "wi-fi" finds an adapter named "Wi-Fi" and passes "Wi-Fi" on.
                iface = adapter.name;
            }
        }
        // No adapter matched the name, so nothing is deleted and the exit code is 1.
        if (iface.empty()) {
            ctx.Out("The filename, directory name, or volume label syntax is incorrect.");
            ctx.Out("");
            return 1;
        }
        // The address goes along even when it is empty, so the store call sees whether the request
        // named one.
        store.DeleteArpEntries(iface, address);
    } else {
        for (const auto& adapter : store.Adapters()) {
            store.DeleteArpEntries(adapter.name, address);
        }
    }
    ctx.Out("Ok.");
    ctx.Out("");
    return 0;
}

// The interfaces' table as Windows prints it: a blank line, the header, a dash line, one row a
// connection (state words padded to their columns, the connection name last), a blank line.
int ShowInterfaces(ToolContext& ctx) {
    const auto pad = [](std::string word, std::size_t width) {
        word.resize(std::max(word.size() + 1, width), ' ');
        return word;
    };
    ctx.Out("");
    ctx.Out("Admin State    State          Type             Interface Name");
    ctx.Out("-------------------------------------------------------------------------");
    for (const auto& adapter : ctx.Store().Adapters()) {
        // NetConnectionStatus 0 is an adapter switched off; every other status but 2 is an
        // enabled one without its link (7: the cable pulled).
        const char* admin = adapter.status == 0 ? "Disabled" : "Enabled";
        const char* state = adapter.status == 2 ? "Connected" : "Disconnected";
        ctx.Out(pad(admin, 15) + pad(state, 15) + pad("Dedicated", 17) + adapter.name);
    }
    ctx.Out("");
    return 0;
}

}  // namespace

int RunNetsh(ToolContext& ctx, const std::string& args) {
    const std::vector<std::string> words = SplitWords(args);
    if (!words.empty() && EqualsNoCase(words[0], "wlan")) {
        return RunNetshWlan(ctx, std::vector<std::string>(words.begin() + 1, words.end()));
    }
    if (words.size() >= 4 && EqualsNoCase(words[0], "interface") &&
        (EqualsNoCase(words[1], "ip") || EqualsNoCase(words[1], "ipv4")) &&
        EqualsNoCase(words[2], "delete") && EqualsNoCase(words[3], "arpcache")) {
        return DeleteArpCache(ctx, words);
    }
    if (words.size() == 3 && EqualsNoCase(words[0], "interface") && EqualsNoCase(words[1], "show") &&
        EqualsNoCase(words[2], "interface")) {
        return ShowInterfaces(ctx);
    }
    std::string joined;
    for (const auto& word : words) {
        joined += (joined.empty() ? "" : " ") + word;
    }
    ctx.Out("The following command was not found: " + joined + ".");
    return 1;
}

}  // namespace skyvane::simhost
