/*
 * Picks out the devices that are new since the previous refresh and builds the text of their
 * notices. Observe compares the given MACs, in lower case, with present_ and then replaces that
 * set, so each call is the baseline for the next. announcedAt_ separately holds back a device that
 * drops out and soon returns.
 */
#include "core/clients/JoinNotices.h"

#include <algorithm>
#include <iterator>

namespace skyvane {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

std::vector<std::string> JoinNotices::Observe(const std::vector<std::string>& macs, std::int64_t nowSeconds,
                                              bool announce) {
    // Only the last minute's notices matter; older ones go, so the map stays small.
    for (auto it = announcedAt_.begin(); it != announcedAt_.end();) {
        // A device announced at 100 is still held back at 159 and free again at 160.
        it = nowSeconds - it->second >= kQuietSeconds ? announcedAt_.erase(it) : std::next(it);
    }
    std::vector<std::string> joined;
    std::set<std::string> now;
    for (const std::string& given : macs) {
        const std::string mac = Lower(given);
        // The failed insert catches a MAC listed twice in one call, even in different case.
        if (mac.empty() || !now.insert(mac).second || present_.count(mac) != 0) {
            continue;
        }
        // A return within the quiet time does not renew the time stored here.
        if (announce && announcedAt_.count(mac) == 0) {
            announcedAt_[mac] = nowSeconds;
            joined.push_back(given);
        }
    }
    present_ = std::move(now);
    return joined;
}

std::wstring JoinNoticeText(const std::wstring& pattern, const std::wstring& device,
                            const std::wstring& hotspot) {
    std::wstring text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == L'1' || pattern[i + 1] == L'2')) {
            text += pattern[i + 1] == L'1' ? device : hotspot;
            // Steps over the digit; any other "%" is copied as it stands.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace skyvane
