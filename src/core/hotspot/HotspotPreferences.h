// What the Settings page's Hotspot section keeps: the Wi-Fi band and the security asked of
// Windows' mobile hotspot and the notice when a device joins. Stored among the items of the field after the
// settings record's nine, as comma-separated `key=value` items ("band=FiveGigahertz,notice=1"); a reader
// skips keys it does not know, so a later version may add its own (core/settings/SettingsTable.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/hotspot/MobileHotspotTypes.h"

namespace skyvane {

struct HotspotPreferences {
    // nullopt until the user picks a band: Windows keeps whatever band it has.
    std::optional<TetheringWiFiBand> band;
    bool joinNotice = false;  // off until the user asks for it
    // nullopt until the user picks one (Windows 11 24H2 and later): Windows keeps its own.
    std::optional<TetheringWiFiAuthenticationKind> security;

    bool IsDefault() const { return !band && !joinNotice && !security; }
    bool operator==(const HotspotPreferences& other) const {
        return band == other.band && joinNotice == other.joinNotice && security == other.security;
    }
};

// The section's items as the field holds them, the record's other items at their first-run value:
// ASCII without blanks, '$' or '#', never breaking the settings record.
std::string EncodeHotspotPreferences(const HotspotPreferences& preferences);

// The preferences of a field; unknown keys, malformed items and unknown band names leave their
// defaults (a damaged file, or a later version's values).
HotspotPreferences DecodeHotspotPreferences(std::string_view field);

}  // namespace skyvane
