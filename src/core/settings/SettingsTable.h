// One description of the settings: what settings.dat keeps, where the program holds each value
// while it runs, and what the first run starts with. The record's codec, the load, the save and
// the first run's defaults all walk kSettingsFlags, so a field number is written once, here.
//
// Where an option's value lives. Its box on the Settings page holds the user's choice, and the
// save writes the box. An option the program acts on while it runs is mirrored in an Options
// member (the row's `option`), which that code reads instead of the box. Everything that sets a
// box from the program (the load, the first run's defaults, the Wi-Fi reset, the session) or
// hears the user click it goes through SetOptionBox (settings/OptionBoxes.h), which sets the box
// and its mirror together; the save brings each mirror in line with its box once more, for a box
// changed where no click reaches the program. A row's `request` is different: a one-shot request
// the file's "on" makes for the first monitor tick, which clears it; the box decides at that tick.
//
// Adding an option: a value of OptionBox, a member of SettingsRecord (and of Options when the
// program reads it while running), and a row below as an item of the tenth field, never a field
// between two others: the nine fields stay as older versions read them, and a reader skips an
// item it does not know. Then the box on the window (ui/MainWindowLayout.cpp) and its label's text.
#pragma once

#include <optional>
#include <string>

#include "core/hotspot/HotspotPreferences.h"
#include "core/hotspot/MobileHotspotTypes.h"

namespace skyvane {

// The option check boxes of the Settings page. Two are kept outside settings.dat: run-at-startup
// is the desktop's list of programs started at log-in, the fixed address the registry's.
enum class OptionBox {
    RunAtStartup,        // ID_CHECKBOX3
    StartSavedHotspot,   // ID_CHECKBOX2
    CloseToTray,         // ID_CHECKBOX5
    AutoRefreshClients,  // ID_CHECKBOX7
    CheckUpdates,        // ID_CHECKBOX4
    AutoRestart,         // ID_CHECKBOX1
    FixedAddress,        // ID_CHECKBOX6
    JoinNotice,          // ID_CHECKBOX8
};

// What the program keeps in memory between reading the settings at start and writing them at
// exit, for the code that acts on them while it runs. The values here are those before any file
// is read, not the first run's (those are the rows' `firstRun`).
struct Options {
    // One-shot requests carried from the settings file into the monitor's first tick.
    bool autostartPending = false;
    bool updateCheckPending = false;
    bool closeToTray = false;
    bool autoRefreshClients = true;
    bool autoRestart = true;
    bool joinNotice = false;
    // The band a start asks Windows' mobile hotspot for; nullopt until the user picks one.
    std::optional<TetheringWiFiBand> band;
    // The security a start asks for (Windows 11 24H2 and later); nullopt until the user picks one.
    std::optional<TetheringWiFiAuthenticationKind> security;
};

struct SettingsRecord {
    std::wstring name;
    std::string password;  // field 2 exactly as stored: protected, or in the clear from older files
    std::wstring source;   // "_auto*", "_none*" or a connection's name
    bool startSaved = false;
    int language = 0;
    bool checkUpdates = false;
    bool closeToTray = false;
    bool autoRefresh = false;
    bool autoRestart = false;
    HotspotPreferences hotspot;  // items of the tenth field

    bool operator==(const SettingsRecord& other) const;
};

// The fields whose handling is their own: texts in the code page, the protected password, the
// language index.
inline constexpr int kNameField = 1;
inline constexpr int kPasswordField = 2;
inline constexpr int kSourceField = 3;
inline constexpr int kLanguageField = 5;
// The field after the nine: comma-separated `key=value` items, the band's first.
inline constexpr int kItemsField = 10;
inline constexpr const char* kBandItem = "band";
inline constexpr const char* kSecurityItem = "security";

// Where the record holds a flag: a member of its own, or one of the Hotspot section's
// preferences (the notice, which came with that section and is read and written with its band).
class RecordFlag {
public:
    constexpr RecordFlag(bool SettingsRecord::*member) : member_(member) {}
    constexpr RecordFlag(bool HotspotPreferences::*preference) : preference_(preference) {}

    bool& In(SettingsRecord& record) const {
        return member_ != nullptr ? record.*member_ : record.hotspot.*preference_;
    }
    bool In(const SettingsRecord& record) const {
        return member_ != nullptr ? record.*member_ : record.hotspot.*preference_;
    }

private:
    bool SettingsRecord::*member_ = nullptr;
    bool HotspotPreferences::*preference_ = nullptr;
};

// A box kept in settings.dat as "1" or "0" (on reading, only the exact "1" is on).
struct SettingsFlag {
    int field;               // its place in the record; kItemsField: an item of the tenth field
    const char* name;        // the item's key in the tenth field; for the nine, a name to report it by
    OptionBox box;           // its box on the Settings page
    RecordFlag stored;       // where the record holds it
    bool Options::*option;   // the mirror the program reads while running, or none
    bool Options::*request;  // the one-shot request a stored "on" makes, or none
    bool firstRun;           // its value when there is no settings file
    // An item written even at its first-run value, whenever the field is: the notice, as the
    // field's first version wrote it. Other items are written only when they differ from it.
    bool writtenAtDefault = false;
};

// field, name, box, in the record, mirror, request, first run[, written at its default]
inline constexpr SettingsFlag kSettingsFlags[] = {
    {4, "start-saved", OptionBox::StartSavedHotspot, &SettingsRecord::startSaved, nullptr,
     &Options::autostartPending, false},
    // On from the first run, which checks nothing yet: the request comes only from the file.
    {6, "check-updates", OptionBox::CheckUpdates, &SettingsRecord::checkUpdates, nullptr,
     &Options::updateCheckPending, true},
    {7, "close-to-tray", OptionBox::CloseToTray, &SettingsRecord::closeToTray, &Options::closeToTray, nullptr,
     true},
    {8, "auto-refresh", OptionBox::AutoRefreshClients, &SettingsRecord::autoRefresh,
     &Options::autoRefreshClients, nullptr, true},
    {9, "auto-restart", OptionBox::AutoRestart, &SettingsRecord::autoRestart, &Options::autoRestart, nullptr,
     true},
    {kItemsField, "notice", OptionBox::JoinNotice, &HotspotPreferences::joinNotice, &Options::joinNotice,
     nullptr, false, true},
};

// The row of a box; nullptr for a box the file does not keep.
constexpr const SettingsFlag* FlagFor(OptionBox box) {
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (flag.box == box) {
            return &flag;
        }
    }
    return nullptr;
}

// The row stored at a place of the record before the items; nullptr for the other fields.
constexpr const SettingsFlag* FlagAtField(int field) {
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (flag.field == field && field != kItemsField) {
            return &flag;
        }
    }
    return nullptr;
}

namespace settings_table {

constexpr bool SameText(const char* a, const char* b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// An item's key: lower-case letters and '-', so that it never breaks the field or the record.
constexpr bool PlainKey(const char* key) {
    if (*key == '\0') {
        return false;
    }
    for (; *key != '\0'; ++key) {
        if (!((*key >= 'a' && *key <= 'z') || *key == '-')) {
            return false;
        }
    }
    return true;
}

constexpr bool ItemKeysDistinct() {
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (flag.field != kItemsField) {
            continue;
        }
        if (!PlainKey(flag.name) || SameText(flag.name, kBandItem)) {
            return false;
        }
        int same = 0;
        for (const SettingsFlag& other : kSettingsFlags) {
            same += other.field == kItemsField && SameText(other.name, flag.name);
        }
        if (same != 1) {
            return false;
        }
    }
    return true;
}

constexpr int FieldCount() {
    int count = kLanguageField;
    for (const int field : {kNameField, kPasswordField, kSourceField}) {
        count = field > count ? field : count;
    }
    for (const SettingsFlag& flag : kSettingsFlags) {
        count = flag.field != kItemsField && flag.field > count ? flag.field : count;
    }
    return count;
}

// Every place of the record holds exactly one value, the items field comes right after them, and
// no box is kept twice.
constexpr bool EveryFieldOnce() {
    const int count = FieldCount();
    for (int field = 1; field <= count; ++field) {
        int holders = field == kNameField || field == kPasswordField || field == kSourceField ||
                      field == kLanguageField;
        for (const SettingsFlag& flag : kSettingsFlags) {
            holders += flag.field == field;
        }
        if (holders != 1) {
            return false;
        }
    }
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (FlagFor(flag.box) != &flag) {
            return false;
        }
    }
    return kItemsField == count + 1;
}

}  // namespace settings_table

// The record's fields before the items.
inline constexpr int kSettingsFieldCount = settings_table::FieldCount();
static_assert(settings_table::EveryFieldOnce(), "each field of the record is kept once, each box once");
static_assert(settings_table::ItemKeysDistinct(), "each item of the tenth field has a plain key of its own");

}  // namespace skyvane
