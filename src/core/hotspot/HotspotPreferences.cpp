/*
 * Writes the hotspot preferences as comma-separated key=value items and reads them back. Decoding
 * starts from the defaults and changes only what it recognises, so a partly readable field still
 * yields its good items.
 */
#include "core/hotspot/HotspotPreferences.h"

namespace skyvane {
namespace {

constexpr std::string_view kBandKey = "band";
constexpr std::string_view kNoticeKey = "notice";

}  // namespace

std::string EncodeHotspotPreferences(const HotspotPreferences& preferences) {
    std::string field;
    if (preferences.band) {
        field += std::string(kBandKey) + "=" + std::string(TetheringWiFiBandName(*preferences.band)) + ",";
    }
    // The notice is written even when off, so the field is never empty; the defaults encode as
    // "notice=0".
    field += std::string(kNoticeKey) + "=" + (preferences.joinNotice ? "1" : "0");
    return field;
}

HotspotPreferences DecodeHotspotPreferences(std::string_view field) {
    HotspotPreferences preferences;
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        // Without a comma the length is npos, and substr takes the whole rest as the last item.
        const std::string_view item = field.substr(0, comma);
        field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = item.substr(0, equals);
        const std::string_view value = item.substr(equals + 1);
        if (key == kBandKey) {
            if (const auto band = TetheringWiFiBandFromName(value)) {
                preferences.band = band;
            }
        } else if (key == kNoticeKey) {
            // Any value but "1" turns the notice off; when a key is repeated, the last usable item
            // wins.
            preferences.joinNotice = value == "1";
        }
    }
    return preferences;
}

}  // namespace skyvane
