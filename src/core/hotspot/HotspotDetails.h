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
};

inline constexpr std::size_t kDetailsRowCount = 9;
using DetailsRow = std::pair<std::wstring, std::wstring>;  // label, value

// The nine rows in the window's order, labelled in `language`.
std::array<DetailsRow, kDetailsRowCount> HotspotDetailsRows(const TextTable& texts, int language,
                                                            const HotspotDetails& details);

// English puts the name first ("my.Hotspot details"); the other languages put it last.
std::wstring HotspotDetailsTitle(const TextTable& texts, int language, const std::wstring& ssid);

}  // namespace skyvane
