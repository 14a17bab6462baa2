// The settings file's one record: nine fields, each followed by "$$#", no line end.
//
//   name $$# password $$# source $$# start-saved $$# language $$# check-updates $$#
//   close-to-tray $$# auto-refresh $$# auto-restart $$#
//
// Flags are "1" or "0"; on reading only the exact text "1" is on. The name and the source go
// through EncodeSettingsText (code page, or an encoded word when the code page cannot hold them);
// the password field is written as the caller hands it (already protected). Which flag stands
// where, and the items after the nine, are kSettingsFlags's (core/settings/SettingsTable.h).
//
// The later options follow as a tenth field of `key=value` items, "band=...,notice=1 $$#", and
// only when they differ from the first run's: a record of those is byte for byte what the
// versions before the field wrote. Those versions read nine fields and stop, so the tenth costs
// them nothing of their own.
#pragma once

#include <string>
#include <string_view>

#include "core/hotspot/Validation.h"
#include "core/settings/SettingsTable.h"
#include "core/sharing/InternetSource.h"
#include "core/text/TextTable.h"

namespace skyvane {

inline constexpr const char* kSettingsSeparator = "$$#";

// A record read back: only the first `fieldCount` fields were in the file (1 name .. 9
// auto-restart); the others hold their defaults and must not be applied. The items field is
// counted apart: `hasHotspot` when it was there after all nine. An item the file does not hold
// (the whole field missing included) reads as its first-run value.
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
// separator ignored; after the ninth only the items field, and nothing past it.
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

// The items field: the band when one is chosen, then each item in kSettingsFlags's order (those
// at their first-run value only when marked `writtenAtDefault`). ASCII without blanks, '$' or '#'.
std::string EncodeSettingsItems(const SettingsRecord& record);
// Whether the record's items are all the first run's, so that the field is left out.
bool SettingsItemsAtFirstRun(const SettingsRecord& record);
// Reads the items of a field into `record`: an item missing takes its first-run value; unknown
// keys, malformed items and unknown band names are skipped (a damaged file, or a later version's).
void DecodeSettingsItems(std::string_view field, SettingsRecord& record);

}  // namespace skyvane
