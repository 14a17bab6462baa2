// When a device joining the hotspot is announced: the clients refresh hands over the devices it
// found, and a device that was not there at the previous refresh is announced, at most once a
// minute per device (a phone on the edge of the range drops out and back in every few seconds).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace skyvane {

class JoinNotices {
public:
    static constexpr std::int64_t kQuietSeconds = 60;

    // The devices on the hotspot now (by MAC, any case) at `nowSeconds` on a clock that never goes
    // back; gives those to announce, in the order given. With `announce` false (the notice is
    // off) nothing is announced, but the devices are still noted, so switching the notice on
    // never announces devices that were there already.
    std::vector<std::string> Observe(const std::vector<std::string>& macs, std::int64_t nowSeconds,
                                     bool announce);

private:
    std::set<std::string> present_;
    std::map<std::string, std::int64_t> announcedAt_;
};

// "<device> joined <hotspot>" from a translated pattern holding "%1" (the device) and "%2" (the
// hotspot's name). The values are put in once: a name holding "%2" stays as it is.
std::wstring JoinNoticeText(const std::wstring& pattern, const std::wstring& device,
                            const std::wstring& hotspot);

}  // namespace skyvane
