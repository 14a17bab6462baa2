// Windows Script Host. The machine has no VBScript engine; it knows our two scripts by file
// name and carries out what they do against the simulated machine: lconn.vbs lists the network
// adapters into conn.txt, ics.vbs switches Internet Connection Sharing.
#include <sys/stat.h>
#include <fstream>

#include "CommandLine.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsHostedProduct(const std::string& product) {
    return product == kHostedAdapterProduct || product == "Microsoft Virtual WiFi Miniport Adapter";
}

// conn.txt: created in the current directory as a Unicode text file (UTF-16LE with a BOM),
// one "[INTCON]"/"[NETCON]" line per adapter, each item closed by "-%>", CRLF line ends.
int ListConnections(ToolContext& ctx) {
    std::string text;
    int configurations = 0;
    for (const auto& adapter : ctx.Store().Adapters()) {
        if (adapter.name.empty() || IsHostedProduct(adapter.product)) {
            continue;
        }
        // The script keeps room for 11 configurations with a usable metric.
        const bool usable = adapter.metric >= 0 && adapter.metric < 500 && configurations < 11;
        configurations += usable ? 1 : 0;
        text += usable ? "[INTCON]" : "[NETCON]";
        text += "-%>" + adapter.name + "-%>" + adapter.product + "-%>" + std::to_string(adapter.status) +
                "-%>" + std::to_string(adapter.index) + "-%>" +
                (usable ? std::to_string(adapter.metric) : "-1") + "-%>\r\n";
    }
    std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
    const auto units = Utf8ToUtf16Le(text);
    bytes.insert(bytes.end(), units.begin(), units.end());
    std::ofstream file("conn.txt", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : 1;
}

// What Windows' sharing manager answers when it will not switch a connection (for example while
// the sharing service is stuck): the script shows it on stderr and ends.
constexpr const char* kSharingRefusal = "0x80040201 An event was unable to invoke any of the subscribers";

// What the sharing manager answers when the Internet Connection Sharing service is disabled: it
// cannot start the service that does the sharing.
constexpr const char* kSharingServiceDisabled =
    "0x80070422 The service cannot be started, either because it is disabled or because it has no enabled "
    "devices associated with it.";

// A name as ics.vbs lists it: each UTF-16 unit in four upper-case hex digits.
std::string HexUnits(const std::string& utf8) {
    static const char* const kDigits = "0123456789ABCDEF";
    const auto bytes = Utf8ToUtf16Le(utf8);
    std::string hex;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned unit = bytes[i] | (static_cast<unsigned>(bytes[i + 1]) << 8);
        for (int shift = 12; shift >= 0; shift -= 4) {
            hex += kDigits[(unit >> shift) & 0xF];
        }
    }
    return hex;
}

int SwitchSharing(ToolContext& ctx, const std::vector<std::string>& args, bool console) {
    auto echo = [&](const std::string& line) {
        if (console) {
            ctx.Out(line);
        }
    };
    HostStore& store = ctx.Store();
    if (args.size() == 1 && AsciiLower(args[0]) == "list") {
        if (!store.SharingAvailable()) {
            echo("Error_001x2: Connection Sharing is not available on this platform.");
            return 0;
        }
        // In the order Windows enumerates the connections: the adapters'.
        const auto sharing = store.Sharing();
        for (const auto& adapter : store.Adapters()) {
            const auto shared = sharing.find(adapter.name);
            if (shared != sharing.end()) {
                echo((shared->second == "public" ? "Shared_public:" : "Shared_private:") +
                     HexUnits(adapter.name));
            }
        }
        echo("Listed.");
        return 0;
    }
    // Anything but three arguments ending in a clear true or false is refused, as ics.vbs does.
    const std::string switchText = args.size() >= 3 ? AsciiLower(args[2]) : "";
    if (switchText != "true" && switchText != "false") {
        echo("Error_001x1: Invalid usage of Internet Connection Sharing Service(ICS).");
        return 0;
    }
    if (!store.SharingAvailable()) {
        echo("Error_001x2: Connection Sharing is not available on this platform.");
        return 0;
    }
    const std::string& publicName = args[0];
    const std::string& privateName = args[1];
    const bool enable = switchText == "true";
    const auto sharingService = store.GetService("SharedAccess");
    const bool serviceDisabled = sharingService && sharingService->startType == "disabled";
    const bool refuses = store.Fact("sharing.refuses", "no") == "yes" || serviceDisabled;
    bool privateFound = false;
    bool publicFound = false;
    bool refused = false;
    // The hotspot side first, then the internet side; the first refused change ends the script,
    // leaving the internet side as it was. An empty name identifies nothing.
    auto switchOne = [&](const std::string& wanted, const char* role) {
        bool found = false;
        if (wanted.empty() || refused) {
            return found;
        }
        for (const auto& adapter : store.Adapters()) {
            if (adapter.name != wanted) {
                continue;
            }
            found = true;
            const bool shared = store.Sharing().count(adapter.name) != 0;
            if (!enable && !shared) {
                continue;  // DisableSharing is only called on a shared connection
            }
            if (refuses) {
                refused = true;
                break;
            }
            if (enable) {
                store.SetSharing(adapter.name, role);
                store.SetServiceRunning("SharedAccess", true);  // Windows starts it to share
            } else {
                store.ClearSharing(adapter.name);
            }
        }
        return found;
    };
    store.Transaction([&] {
        privateFound = switchOne(privateName, "private");
        publicFound = switchOne(publicName, "public");
    });
    if (refused) {
        if (console) {
            ctx.Err(serviceDisabled ? kSharingServiceDisabled : kSharingRefusal);
        }
        return 1;
    }
    if (!privateFound && !publicFound) {
        echo("Erorr_001x3: Internet Connection Sharing could not be applied.");
        return 0;
    }
    echo("Shared_successfully. Enable:" + args[2]);
    return 0;
}

}  // namespace

int RunScriptFile(ToolContext& ctx, const std::string& script, const std::vector<std::string>& args,
                  bool console) {
    struct stat info {};
    if (stat(script.c_str(), &info) != 0) {
        if (console) {
            ctx.Err("Input Error: Can not find script file \"" + script + "\".");
        }
        return 1;
    }
    const std::string name = AsciiLower(BaseName(script));
    if (name == "lconn.vbs") {
        return ListConnections(ctx);
    }
    if (name == "ics.vbs") {
        return SwitchSharing(ctx, args, console);
    }
    if (console) {
        ctx.Err(script +
                "(1, 1) Microsoft VBScript runtime error: This simulated machine can only run lconn.vbs and "
                "ics.vbs");
    }
    return 1;
}

int RunScriptHost(ToolContext& ctx, const std::string& argsText, bool console) {
    bool logo = true;
    bool batch = false;
    std::string script;
    std::vector<std::string> args;
    for (const auto& word : SplitWords(argsText)) {
        if (script.empty() && word.size() > 2 && word[0] == '/' && word[1] == '/') {
            logo = logo && !EqualsNoCase(word, "//nologo") && !EqualsNoCase(word, "//B");
            batch = batch || EqualsNoCase(word, "//B");
        } else if (script.empty()) {
            script = word;
        } else {
            args.push_back(word);
        }
    }
    if (console && logo) {
        ctx.Out("Microsoft (R) Windows Script Host Version 5.812");
        ctx.Out("Copyright (C) Microsoft Corporation. All rights reserved.");
        ctx.Out("");
    }
    if (script.empty()) {
        if (console) {
            ctx.Out("Usage: CScript scriptname.extension [option...] [arguments...]");
        }
        return 1;
    }
    // Batch mode: "all input and output to WSH is disabled", so the script's WScript.Echo and
    // its error messages print nothing; what it does to the machine and to its files stays.
    const std::size_t outBefore = ctx.out.size();
    const std::size_t errBefore = ctx.err.size();
    const int exitCode = RunScriptFile(ctx, script, args, console);
    if (batch) {
        ctx.out.resize(outBefore);
        ctx.err.resize(errBefore);
    }
    return exitCode;
}

}  // namespace skyvane::simhost
