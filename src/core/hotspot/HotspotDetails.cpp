/*
 * Lays out the last known hotspot values as nine label and value pairs for the details window, and
 * composes its title. A non-empty band selects the mobile hotspot's layout; otherwise the hosted
 * network's is used. Labels come from the text table by entry number, and both layouts keep the
 * key in the last row, where kDetailsKeyRow points.
 */
#include "core/hotspot/HotspotDetails.h"

namespace skyvane {
namespace {

constexpr int kDetailsWord = 114;   // "details"
constexpr int kBandLabel = 176;     // "Band: "
constexpr int kClientsLabel = 177;  // "Clients: "

std::wstring OrDash(const std::wstring& value) {
    return value.empty() ? std::wstring(L"-") : value;
}

// Only a to z change, so digits and the separators of a BSSID stay as they are, whatever the
// locale.
std::wstring UpperAscii(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'a' && c <= L'z') {
            c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    return text;
}

}  // namespace

std::array<DetailsRow, kDetailsRowCount> HotspotDetailsRows(const TextTable& texts, int language,
                                                            const HotspotDetails& details) {
    auto text = [&](int entry) { return texts.Text(language, entry); };
    if (!details.band.empty()) {
        std::wstring addresses = details.scopeAddress;
        if (!details.standaloneDhcpAddress.empty()) {
            addresses += (addresses.empty() ? L"" : L" / ") + details.standaloneDhcpAddress;
        }
        return {{
            {text(76), details.ssid},
            {text(kClientsLabel), OrDash(details.clientCount) + L" / " + OrDash(details.maxClients)},
            {text(78), OrDash(details.authentication)},
            {text(79), OrDash(details.cipher)},
            {text(80), OrDash(UpperAscii(details.bssid))},
            {text(111), OrDash(addresses)},
            {text(kBandLabel), details.band},
            {text(86), OrDash(details.sharedConnection)},
            {text(82), details.userKey},
        }};
    }
    // Here the values are shown as they came, and only the shared connection has a dash for empty.
    return {{
        {text(76), details.ssid},
        {text(77), details.maxClients},
        {text(78), details.authentication},
        {text(79), details.cipher},
        {text(80), UpperAscii(details.bssid)},
        {text(111), details.scopeAddress + L" / " + details.standaloneDhcpAddress},
        {text(81), details.channel},
        {text(86), details.sharedConnection.empty() ? std::wstring(L"-") : details.sharedConnection},
        {text(82), details.userKey},
    }};
}

std::wstring HotspotDetailsTitle(const TextTable& texts, int language, const std::wstring& ssid) {
    const std::wstring& word = texts.Text(language, kDetailsWord);
    return language == language::kEnglish ? ssid + L" " + word : word + L" " + ssid;
}

}  // namespace skyvane
