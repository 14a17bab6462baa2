// Reading what `netsh wlan show hostednetwork` (with and without setting=security) and
// `netsh wlan show drivers` print.
//
// Input is captured standard output: narrow text in the system code page, one line feed per
// line. Only lines that end with a line feed count; a piece after the last line feed is ignored.
// Labels are netsh's English ones, found by case-sensitive substring search within a line.
// Lines may carry a carriage return, leading indentation and trailing blanks (some netsh builds
// pad their lines); trailing blanks and carriage returns are dropped before a value is read, so
// "Started " still reads as Started. A labelled line without a colon gives no value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/hotspot/HotspotStatus.h"

namespace skyvane {

// One client of the hotspot as netsh lists it.
struct ClientMac {
    std::string mac;  // 17 characters, colon-separated pairs, exactly as netsh prints them
    std::string ips;  // the client's IPv4 addresses joined by " / "; filled from the ARP table later
};

// The client list keeps the first 100 clients in output order. netsh itself refuses more than
// the maximum number of clients (100 by default), so a longer list means a garbled output;
// further "Authenticated" lines are counted in `clientsDropped` and otherwise ignored.
inline constexpr std::size_t kClientMacCapacity = 100;

// A "Status" line, in output order. The window runs the started presentation for a sighting
// whose value is exactly "Started" and the stopped presentation for any other value.
struct StatusSighting {
    bool started = false;
    std::string ssid;  // the SSID known at that line: the running SSID when started
};

// What a status parse tells beyond the fields of HotspotStatus.
struct HostedNetworkReport {
    std::vector<StatusSighting> statusLines;  // empty for an output without a Status line
    bool started = false;                     // some Status line read "Started"
    bool clientsPresent = false;              // and a later "Number of clients" was above 0
    std::vector<ClientMac> clients;           // rebuilt at every parse
    std::size_t clientsDropped = 0;           // "Authenticated" lines past kClientMacCapacity
};

// Updates the fields of `status` whose labels occur (the others keep their values; nothing is
// cleared) and reports the Status lines and clients. The SSID is the text inside the quotes;
// "Number of clients" counts only after a Status line read "Started", and a client line
// ("Authenticated") counts only after both, so a client listed before the count adds nothing;
// one whose MAC position does not hold six colon-separated hex pairs is skipped.
// `status.started` follows each Status line.
HostedNetworkReport ParseHostedNetworkStatus(const std::string& output, HotspotStatus& status);

// Reads "System security key" and "User security key" (the label followed by two spaces, which
// leaves out the "User security key usage" line) into `status`; other fields are untouched.
void ParseSecuritySettings(const std::string& output, HotspotStatus& status);

// Whether some line contains `text` (or both texts), case-sensitive.
bool OutputHasLine(const std::string& output, std::string_view text);
bool OutputHasLineWithBoth(const std::string& output, std::string_view first, std::string_view second);

}  // namespace skyvane
