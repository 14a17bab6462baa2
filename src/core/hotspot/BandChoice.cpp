/*
 * Decides which wireless bands the user can pick and which pick reaches a start. BandChoiceFor
 * gives either a list of items or the text entry that says why there is none. BandForStart puts a
 * chosen band through the same rules again.
 */
#include "core/hotspot/BandChoice.h"

#include <algorithm>

#include "core/hotspot/MobileHotspotTexts.h"

namespace skyvane {
namespace {

bool Holds(const std::vector<TetheringWiFiBand>& bands, TetheringWiFiBand band) {
    return std::find(bands.begin(), bands.end(), band) != bands.end();
}

}  // namespace

BandChoice BandChoiceFor(bool mobileHotspotInUse, const std::vector<TetheringWiFiBand>& supported) {
    BandChoice choice;
    if (!mobileHotspotInUse) {
        choice.reasonEntry = text_entry::kBandNeedsMobileHotspot;
        return choice;
    }
    if (supported.empty()) {
        choice.reasonEntry = text_entry::kBandNeedsNewerWindows;
        return choice;
    }
    std::vector<TetheringWiFiBand> real;
    // Walking the enum values instead of the list gives a fixed order and drops duplicates.
    for (int value = 0; value < kTetheringWiFiBandCount; ++value) {
        const auto band = static_cast<TetheringWiFiBand>(value);
        if (band != TetheringWiFiBand::Auto && Holds(supported, band)) {
            real.push_back(band);
        }
    }
    // Auto is not counted here, so Auto plus one real band still offers no choice.
    if (real.size() < 2) {
        choice.reasonEntry = text_entry::kBandSingle;
        return choice;
    }
    choice.items.push_back(TetheringWiFiBand::Auto);
    choice.items.insert(choice.items.end(), real.begin(), real.end());
    return choice;
}

std::optional<TetheringWiFiBand> BandForStart(std::optional<TetheringWiFiBand> chosen,
                                              const std::vector<TetheringWiFiBand>& supported) {
    // Auto too must be in the supported list itself to pass.
    if (!chosen || !BandChoiceFor(true, supported).Offered() || !Holds(supported, *chosen)) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace skyvane
