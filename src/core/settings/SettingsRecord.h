// The settings file's one record: nine fields, each followed by "$$#", no line end.
//
//   name $$# password $$# source $$# start-saved $$# language $$# check-updates $$#
//   close-to-tray $$# auto-refresh $$# auto-restart $$#
//
// Flags are "1" or "0"; on reading only the exact text "1" is on. The name and the source go
// through EncodeSettingsText (code page, or an encoded word when the code page cannot hold them);
// the password field is written as the caller hands it (already protected).
//
// The Hotspot section's choices follow as a tenth field, "band=...,notice=1 $$#"
// (HotspotPreferences), and only when they differ from the defaults: a record of defaults is
// byte for byte what the versions before it wrote. Those versions read nine fields and stop, so
// the tenth costs them nothing of their own.
#pragma once

#include <string>

#include "core/hotspot/HotspotPreferences.h"
#include "core/hotspot/Validation.h"
#include "core/sharing/InternetSource.h"
#include "core/text/TextTable.h"

namespace skyvane {

inline constexpr const char* kSettingsSeparator = "$$#";
inline constexpr int kSettingsFieldCount = 9;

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
    HotspotPreferences hotspot;  // the tenth field

    bool operator==(const SettingsRecord& other) const;
};

// A record read back: only the first `fieldCount` fields were in the file (1 name .. 9
// auto-restart); the others hold their defaults and must not be applied. The tenth field is
// counted apart: `hasHotspot` when it was there after all nine.
struct DecodedSettings {
    int fieldCount = 0;
    bool hasHotspot = false;
    SettingsRecord values;

    bool Has(int field) const { return field >= 1 && field <= fieldCount; }
};

// The bytes of the file. A password field that would break the record (holding "$$#" or a line
// end, which a protected form never does) is written empty rather than in pieces.
std::string EncodeSettingsRecord(const SettingsRecord& record,
                                 CodePageEncoder encode = DefaultCodePageEncoder);

// Reads the first line of `contents`: fields while "$$#" remains, the text after the last
// separator ignored; after the ninth only the Hotspot field, and nothing past it.
DecodedSettings DecodeSettingsRecord(const std::string& contents,
                                     CodePageDecoder decode = DefaultCodePageDecoder);

// What a settings file's bytes are to the program. Conservative on purpose: a file with fewer
// fields than nine is an older version's (each version added fields at the end), and any file
// whose first line holds one separator gives at least its name back. Only a file with bytes but
// no field at all in its first line (damage, another program's file, a stray line end in front)
// has nothing the program could use, and must not be written over unkept.
enum class SettingsFileContents {
    Empty,       // no bytes: nothing to read, nothing to lose
    Record,      // one field or more
    Unreadable,  // bytes, and no field
};

SettingsFileContents ClassifySettingsFile(const std::string& contents);

// Field 5: its leading decimal digits (none gives 0). A value outside the six languages gives 0,
// English, rather than the nearest index: it can only come from a damaged file or a later
// version with more languages, and the nearest index would be an arbitrary unrelated language.
int LanguageFromField(const std::string& field);

}  // namespace skyvane
