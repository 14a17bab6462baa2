#include "core/hotspot/HotspotDetails.h"

namespace skyvane {
namespace {

constexpr int kDetailsWord = 114;  // "details"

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
