/*
 * Builds the details window's label and value pairs and its title from values already read. A band
 * that is not empty selects the mobile hotspot's layout, an empty one the hosted network's. Both
 * fill the same nine positions with the key last, so kDetailsKeyRow fits either.
 */
#include "core/hotspot/HotspotDetails.h"

namespace skyvane {
namespace {

std::wstring OrDash(const std::wstring& value) {
    return value.empty() ? std::wstring(L"-") : value;
}

// Only a to z change, so a BSSID's hex digits are raised without regard to locale and its
// separators stay.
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
    auto text = [&](TextId entry) { return texts.Text(language, entry); };
    if (!details.band.empty()) {
        std::wstring addresses = details.scopeAddress;
        if (!details.standaloneDhcpAddress.empty()) {
            // The slash stands only between two addresses. Without a scope address the DHCP
            // address is shown alone, and with neither the row becomes a dash.
            addresses += (addresses.empty() ? L"" : L" / ") + details.standaloneDhcpAddress;
        }
        return {{
            {text(text_entry::kSsidRow), details.ssid},
            {text(text_entry::kClientsLabel),
             OrDash(details.clientCount) + L" / " + OrDash(details.maxClients)},
            {text(text_entry::kAuthenticationRow), OrDash(details.authentication)},
            {text(text_entry::kCipherRow), OrDash(details.cipher)},
            {text(text_entry::kBssidRow), OrDash(UpperAscii(details.bssid))},
            {text(text_entry::kAddressesRow), OrDash(addresses)},
            {text(text_entry::kBandLabel), details.band},
            {text(text_entry::kSharedConnectionRow), OrDash(details.sharedConnection)},
            {text(text_entry::kUserKeyRow), details.userKey},
        }};
    }
    // Apart from the shared connection, an empty value stays empty in this layout, and the slash
    // between the two addresses is written even when both are empty.
    return {{
        {text(text_entry::kSsidRow), details.ssid},
        {text(text_entry::kMaxClientsRow), details.maxClients},
        {text(text_entry::kAuthenticationRow), details.authentication},
        {text(text_entry::kCipherRow), details.cipher},
        {text(text_entry::kBssidRow), UpperAscii(details.bssid)},
        {text(text_entry::kAddressesRow), details.scopeAddress + L" / " + details.standaloneDhcpAddress},
        {text(text_entry::kChannelRow), details.channel},
        {text(text_entry::kSharedConnectionRow),
         details.sharedConnection.empty() ? std::wstring(L"-") : details.sharedConnection},
        {text(text_entry::kUserKeyRow), details.userKey},
    }};
}

std::wstring HotspotDetailsTitle(const TextTable& texts, int language, const std::wstring& ssid) {
    const std::wstring& word = texts.Text(language, text_entry::kDetailsWord);
    return language == language::kEnglish ? ssid + L" " + word : word + L" " + ssid;
}

}  // namespace skyvane
