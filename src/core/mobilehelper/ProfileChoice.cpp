#include "core/mobilehelper/ProfileChoice.h"

#include "core/winrt/WinRtGuid.h"

namespace skyvane {

bool IsConnected(const ConnectionProfileFacts& profile) {
    return profile.connectivity > kConnectivityNone;
}

bool SameAdapterId(const std::string& a, const std::string& b) {
    const std::optional<Guid> left = ParseGuid(a);
    const std::optional<Guid> right = ParseGuid(b);
    return left && right && *left == *right;
}

std::optional<ConnectionProfileFacts> ChooseProfile(
    const std::vector<ConnectionProfileFacts>& profiles,
    const std::optional<ConnectionProfileFacts>& internet, const std::string& nameUtf8,
    const std::string& adapterIdOfName, ProfilePurpose purpose,
    const std::function<bool(const ConnectionProfileFacts&)>& canTether) {
    if (!nameUtf8.empty()) {
        if (!adapterIdOfName.empty()) {
            for (const ConnectionProfileFacts& profile : profiles) {
                if (IsConnected(profile) && SameAdapterId(profile.adapterId, adapterIdOfName)) {
                    return profile;
                }
            }
        }
        for (const ConnectionProfileFacts& profile : profiles) {
            if (IsConnected(profile) && profile.nameUtf8 == nameUtf8) {
                return profile;
            }
        }
        return std::nullopt;
    }
    if (internet && IsConnected(*internet)) {
        return internet;
    }
    if (purpose == ProfilePurpose::Manage) {
        for (const ConnectionProfileFacts& profile : profiles) {
            if (IsConnected(profile) && canTether(profile)) {
                return profile;
            }
        }
    }
    return std::nullopt;
}

}  // namespace skyvane
