#include "core/engine/CommandTimeLimits.h"

#include <algorithm>
#include <cctype>

namespace skyvane {
namespace {

std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Has(const std::string& lower, const char* part) {
    return lower.find(part) != std::string::npos;
}

}  // namespace

CommandKind KindOfCommand(const std::string& commandLine) {
    const std::string line = Lower(commandLine);
    if (Has(line, "ics.vbs")) {
        return CommandKind::Sharing;
    }
    // The change words first: "netsh wlan stop hostednetwork" must not pass for a query because a
    // later word looks like one.
    for (const char* change : {"set hostednetwork", "start hostednetwork", "stop hostednetwork", "net start",
                               "net stop", "delete profile", "reg import", "set address", "set dns"}) {
        if (Has(line, change)) {
            return CommandKind::Change;
        }
    }
    for (const char* query :
         {"show hostednetwork", "show drivers", "show interfaces", "show profiles", "arp -a", "ping ",
          "interface show interface", "reg query", "reg export", "lconn.vbs", "delete arpcache", "sc query ",
          "sc qc ", "sc.exe query ", "sc.exe qc "}) {
        if (Has(line, query)) {
            return CommandKind::Query;
        }
    }
    return CommandKind::Change;
}

int TimeLimitFor(const CommandTimeLimits& limits, const std::string& commandLine) {
    switch (KindOfCommand(commandLine)) {
        case CommandKind::Query:
            return limits.queryMs;
        case CommandKind::Sharing:
            return limits.sharingMs;
        case CommandKind::Change:
            break;
    }
    return limits.changeMs;
}

}  // namespace skyvane
