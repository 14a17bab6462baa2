// How long a child the program starts may run before it is ended with everything it started.
//
// A tool that hangs (a netsh stuck on a driver, a WMI query that never comes back, a sharing
// service that does not answer) must never hold a queue, a wait or the window. Each command line
// gets a limit by what it does: a status query answers in well under a second, so a few seconds
// is plenty; a change to the adapter or a service, and the sharing script, may take Windows much
// longer.
#pragma once

#include <string>

namespace skyvane {

enum class CommandKind {
    Query,    // reads state: show hostednetwork / drivers, arp, ping, reg query, the listing script
    Change,   // sets, starts or stops the hosted network or a service, deletes profiles, reg import
    Sharing,  // the sharing script: Windows' sharing service can take many seconds to answer
};

struct CommandTimeLimits {
    int queryMs = 8000;
    int changeMs = 40000;
    int sharingMs = 30000;
};

// What a Windows command line (or a hidden program with its parameters) does. A line the table
// does not know counts as a change: it gets the longer time rather than being cut short.
CommandKind KindOfCommand(const std::string& commandLine);

int TimeLimitFor(const CommandTimeLimits& limits, const std::string& commandLine);

// What a command that ran out of time reports on its standard error.
constexpr const char* kCommandTimedOut = "The command did not finish in time and was ended.";

}  // namespace skyvane
