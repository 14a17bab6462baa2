#include "core/hotspot/HotspotPreferences.h"

#include "core/settings/SettingsRecord.h"

namespace skyvane {

// The section's items are read and written with the record's others, by its table.
std::string EncodeHotspotPreferences(const HotspotPreferences& preferences) {
    SettingsRecord record;
    DecodeSettingsItems({}, record);
    record.hotspot = preferences;
    return EncodeSettingsItems(record);
}

HotspotPreferences DecodeHotspotPreferences(std::string_view field) {
    SettingsRecord record;
    DecodeSettingsItems(field, record);
    return record.hotspot;
}

}  // namespace skyvane
