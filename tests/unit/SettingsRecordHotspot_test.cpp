// The Hotspot section's field after the settings record's nine.
#include <gtest/gtest.h>

#include <string>

#include "core/hotspot/HotspotPreferences.h"
#include "core/settings/SettingsRecord.h"

namespace skyvane {
namespace {

// The hotspot preferences are left at their defaults, so a test adds just the part it is about.
SettingsRecord Record() {
    SettingsRecord r;
    r.name = L"Lobby";
    r.password = "{sodium}AAAA";
    r.source = L"Ethernet";
    r.language = 2;
    r.checkUpdates = r.closeToTray = true;
    return r;
}

// The separator "$$#" closes each field, the ninth included. Language 2 is the fifth field, and
// the two 1s after it are the flags set in Record.
const std::string kNineFields = "Lobby$$#{sodium}AAAA$$#Ethernet$$#0$$#2$$#1$$#1$$#0$$#0$$#";

// Default preferences add no bytes at all, not even an empty tenth field.
TEST(SettingsRecordHotspot, DefaultsWriteTheNineFieldsOfBefore) {
    EXPECT_EQ(EncodeSettingsRecord(Record()), kNineFields);
}

TEST(SettingsRecordHotspot, ChoicesFollowAsATenthFieldAndReadBack) {
    struct Row {
        HotspotPreferences preferences;
        std::string field;
    };
    // Band and security are written only when set, in that order, while notice ends each of these
    // fields as 0 or 1. An Auto band is a choice of its own: it is written, unlike a band that was
    // never set.
    const Row rows[] = {
        {{TetheringWiFiBand::FiveGigahertz, false, std::nullopt}, "band=FiveGigahertz,notice=0"},
        {{TetheringWiFiBand::Auto, false, std::nullopt}, "band=Auto,notice=0"},
        {{std::nullopt, true, std::nullopt}, "notice=1"},
        {{TetheringWiFiBand::SixGigahertz, true, std::nullopt}, "band=SixGigahertz,notice=1"},
        {{std::nullopt, false, TetheringWiFiAuthenticationKind::Wpa3}, "security=Wpa3,notice=0"},
        {{TetheringWiFiBand::Auto, true, TetheringWiFiAuthenticationKind::Wpa3TransitionMode},
         "band=Auto,security=Wpa3TransitionMode,notice=1"},
    };
    for (const Row& row : rows) {
        SettingsRecord record = Record();
        record.hotspot = row.preferences;
        const std::string bytes = EncodeSettingsRecord(record);
        EXPECT_EQ(bytes, kNineFields + row.field + "$$#");
        const DecodedSettings decoded = DecodeSettingsRecord(bytes);
        // The tenth field is not counted, so fieldCount stays at 9 and hasHotspot alone tells that
        // it was there.
        EXPECT_EQ(decoded.fieldCount, 9) << row.field;
        EXPECT_TRUE(decoded.hasHotspot) << row.field;
        EXPECT_EQ(decoded.values, record) << row.field;
    }
}

// Three shapes without the field: the full nine, a shorter record of four, and nine whose last
// separator, three characters long, is cut off.
TEST(SettingsRecordHotspot, AnOlderFileReadsWithTheDefaults) {
    for (const std::string& old : {kNineFields, std::string("Lobby$$#pw$$#_auto*$$#1$$#"),
                                   kNineFields.substr(0, kNineFields.size() - 3)}) {
        const DecodedSettings decoded = DecodeSettingsRecord(old);
        EXPECT_FALSE(decoded.hasHotspot) << old;
        EXPECT_TRUE(decoded.values.hotspot.IsDefault()) << old;
    }
}

// An older copy reads nine fields and stops (SettingsRecord_test: "beyond the ninth"); a newer
// file gives it exactly its own nine, as the older copy itself would have written them.
TEST(SettingsRecordHotspot, ANewerFileStartsWithTheNineFieldsAnOlderCopyReads) {
    // The newer bytes are cut to the length of the nine fields and compared with the same record
    // encoded after its preferences are reset. Any change to those first fields caused by the
    // hotspot choices would show up here.
    SettingsRecord record = Record();
    record.hotspot = {TetheringWiFiBand::TwoPointFourGigahertz, true, std::nullopt};
    const std::string newer = EncodeSettingsRecord(record);
    SettingsRecord withoutHotspot = record;
    withoutHotspot.hotspot = {};
    EXPECT_EQ(newer.substr(0, kNineFields.size()), EncodeSettingsRecord(withoutHotspot));
    const DecodedSettings decoded = DecodeSettingsRecord(newer);
    EXPECT_EQ(decoded.values.name, record.name);
    EXPECT_EQ(decoded.values.password, record.password);
    EXPECT_EQ(decoded.values.language, 2);
}

TEST(SettingsRecordHotspot, TheFieldReadsWhatItKnowsAndSkipsTheRest) {
    struct Row {
        std::string field;
        HotspotPreferences preferences;
    };
    // Pieces between commas are judged one by one, so an unknown band does not spoil the notice
    // next to it, and their order is free. An empty pair of braces means no band, no notice and no
    // security.
    const Row rows[] = {
        {"", {}},
        {"extra", {}},
        {"band=FiveGigahertz", {TetheringWiFiBand::FiveGigahertz, false, std::nullopt}},
        {"notice=1,band=SixGigahertz", {TetheringWiFiBand::SixGigahertz, true, std::nullopt}},
        {"band=fivegigahertz,notice=yes", {}},  // names and flags are exact
        {"band=Auto,wake=1,notice=1,",
         {TetheringWiFiBand::Auto, true, std::nullopt}},  // a later version's key
        {"band=EightGigahertz,notice=1", {std::nullopt, true, std::nullopt}},
        {"=,notice,=1", {}},
        {"security=Wpa2,notice=1", {std::nullopt, true, TetheringWiFiAuthenticationKind::Wpa2}},
        {"security=wpa3,security=WPA3", {}},
    };
    for (const Row& row : rows) {
        const DecodedSettings decoded = DecodeSettingsRecord(kNineFields + row.field + "$$#");
        // Even an empty or unreadable field counts as present; it just leaves the defaults.
        EXPECT_TRUE(decoded.hasHotspot) << row.field;
        EXPECT_EQ(decoded.values.hotspot, row.preferences) << row.field;
        // The round trip compares preferences and not text, because the encoder has its own order:
        // "notice=1,band=SixGigahertz" would be written with the band first.
        EXPECT_EQ(DecodeHotspotPreferences(EncodeHotspotPreferences(row.preferences)), row.preferences)
            << row.field;
    }
    // The field counts only once its separator closes it, and a line break ends the record, so
    // text on a second line is not read as the tenth field.
    EXPECT_FALSE(DecodeSettingsRecord(kNineFields + "notice=1").hasHotspot) << "no separator after it";
    EXPECT_FALSE(DecodeSettingsRecord(kNineFields + "\nnotice=1$$#").hasHotspot) << "first line only";
}

}  // namespace
}  // namespace skyvane
