/*
 * Turns the securities Windows reports into the Settings page's items or the reason they are
 * greyed, and holds a chosen security against the same list for a start.
 */
#include "core/hotspot/SecurityChoice.h"

#include <algorithm>

namespace skyvane {

SecurityChoice SecurityChoiceFor(bool mobileHotspotInUse,
                                 const std::vector<TetheringWiFiAuthenticationKind>& supported) {
    SecurityChoice choice;
    if (!mobileHotspotInUse) {
        choice.reasonEntry = text_entry::kSecurityNeedsMobileHotspot;
        return choice;
    }
    // Walking the enumeration instead of `supported` fixes the order and drops duplicates: {2, 0,
    // 2} gives Wpa2, then Wpa3.
    for (int value = 0; value < kTetheringWiFiAuthenticationKindCount; ++value) {
        const auto kind = static_cast<TetheringWiFiAuthenticationKind>(value);
        if (std::find(supported.begin(), supported.end(), kind) != supported.end()) {
            choice.items.push_back(kind);
        }
    }
    // Keeps `items` empty exactly when a reason is set.
    if (choice.items.empty()) {
        choice.reasonEntry = text_entry::kSecurityNeedsNewerWindows;
    }
    return choice;
}

std::optional<TetheringWiFiAuthenticationKind> SecurityForStart(
    std::optional<TetheringWiFiAuthenticationKind> chosen,
    const std::vector<TetheringWiFiAuthenticationKind>& supported) {
    if (!chosen || std::find(supported.begin(), supported.end(), *chosen) == supported.end()) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace skyvane
