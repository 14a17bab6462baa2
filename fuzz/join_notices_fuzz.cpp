// The join notices: a device is announced only when it is on the hotspot, never twice within the
// quiet minute, never while the notice is off; the notice's text puts each value in once.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "Check.h"
#include "core/clients/JoinNotices.h"
#include "core/text/Utf8.h"

using namespace skyvane;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1024) {
        return 0;  // a refresh holds at most a hundred clients; longer inputs only take time
    }
    // Steps: a byte of seconds to wait (its top bit: notice off), a byte of device count, then
    // that many devices of two bytes each (few distinct names, so devices come back).
    JoinNotices notices;
    std::int64_t now = 0;
    std::map<std::string, std::int64_t> lastAnnounced;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const std::uint8_t wait = data[at];
        const bool announce = (wait & 0x80) == 0;
        now += wait & 0x7f;
        const std::size_t count = data[at + 1] % 8;
        at += 2;
        std::vector<std::string> macs;
        for (std::size_t i = 0; i < count && at + 2 <= size; ++i, at += 2) {
            macs.push_back(std::string("aA:") + static_cast<char>('a' + data[at] % 4) +
                           static_cast<char>('A' + data[at + 1] % 3));
        }
        for (const std::string& mac : notices.Observe(macs, now, announce)) {
            FUZZ_CHECK(announce);
            FUZZ_CHECK(std::any_of(macs.begin(), macs.end(),
                                   [&](const std::string& given) { return Lower(given) == Lower(mac); }));
            const auto previous = lastAnnounced.find(Lower(mac));
            FUZZ_CHECK(previous == lastAnnounced.end() ||
                       now - previous->second >= JoinNotices::kQuietSeconds);
            lastAnnounced[Lower(mac)] = now;
        }
    }
    // The text: three values cut from the input; each placeholder filled once, with the value as
    // it is, even when a value holds a placeholder itself.
    const std::wstring text = DecodeUtf8(fuzz::Text(data, size)).value_or(L"%1 joined %2");
    const std::size_t third = text.size() / 3;
    const std::wstring pattern = text.substr(0, third);
    const std::wstring device = text.substr(third, third);
    const std::wstring hotspot = text.substr(2 * third);
    const std::wstring notice = JoinNoticeText(pattern, device, hotspot);
    if (pattern.find(L"%1") == std::wstring::npos && pattern.find(L"%2") == std::wstring::npos) {
        FUZZ_CHECK(notice == pattern);
    }
    if (pattern == L"%1 joined %2") {
        FUZZ_CHECK(notice == device + L" joined " + hotspot);
    }
    return 0;
}
