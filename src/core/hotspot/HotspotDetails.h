// What the hotspot details window lists, as plain data.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/text/TextTable.h"

namespace skyvane {

// The values known from the last inspection of the hosted network and of its adapter, as netsh
// and the registry gave them (system code page text widened by the caller).
struct HotspotDetails {
    std::wstring ssid;
    std::wstring maxClients;
    std::wstring authentication;
    std::wstring cipher;
    std::wstring bssid;
    std::wstring scopeAddress;           // the sharing service's ScopeAddress
    std::wstring standaloneDhcpAddress;  // the hosted network's StandaloneDhcpAddress
    std::wstring channel;
    std::wstring sharedConnection;  // empty when no connection is shared
    std::wstring userKey;
    // Windows' mobile hotspot: its band ("2.4 GHz", "5 GHz", ...). Empty for the hosted network.
    std::wstring band;
    // The number of joined clients, as reported (the mobile hotspot's client list).
    std::wstring clientCount;
};

inline constexpr std::size_t kDetailsRowCount = 9;
using DetailsRow = std::pair<std::wstring, std::wstring>;  // label, value

// The row that holds the key (the password), in both ways.
inline constexpr std::size_t kDetailsKeyRow = 8;

// The nine rows in the window's order, labelled in `language`. The mobile hotspot (a band is
// given) has no maximum, cipher or channel of its own to report: its second row is the clients
// as "<count> / <max>", its seventh the band, and a value it leaves empty shows as "-".
std::array<DetailsRow, kDetailsRowCount> HotspotDetailsRows(const TextTable& texts, int language,
                                                            const HotspotDetails& details);

// English puts the name first ("my.Hotspot details"); the other languages put it last.
std::wstring HotspotDetailsTitle(const TextTable& texts, int language, const std::wstring& ssid);

}  // namespace skyvane
