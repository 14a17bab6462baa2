/*
 * Writes a record as fields that each end in the separator, and reads it back by cutting one field
 * at a time off the front of a buffer. Fields are known by position alone, so the encoder's list
 * and the decoder's switch must keep the same order. ClassifySettingsFile runs the same decoder
 * and looks only at the field count.
 */
#include "core/settings/SettingsRecord.h"

#include <vector>

#include "core/settings/SettingsTextField.h"

namespace skyvane {
namespace {

const char* Flag(bool on) {
    return on ? "1" : "0";
}

bool IsOn(const std::string& field) {
    return field == "1";
}

}  // namespace

bool SettingsRecord::operator==(const SettingsRecord& other) const {
    // A field added to the record has to be added here too, or records that differ only in it
    // compare equal.
    return name == other.name && password == other.password && source == other.source &&
           startSaved == other.startSaved && language == other.language &&
           checkUpdates == other.checkUpdates && closeToTray == other.closeToTray &&
           autoRefresh == other.autoRefresh && autoRestart == other.autoRestart && hotspot == other.hotspot;
}

std::string EncodeSettingsRecord(const SettingsRecord& record, CodePageEncoder encode) {
    // The decoder splits at every separator and stops at the first line feed, so either one inside
    // the password would shift or cut off the later fields. A password ending in '$' is harmless:
    // "ab$" is stored as "ab$$$#", where the separator is first found at index 3.
    const bool passwordFits = record.password.find(kSettingsSeparator) == std::string::npos &&
                              record.password.find_first_of("\r\n") == std::string::npos;
    const std::vector<std::string> fields = {
        EncodeSettingsText(record.name, encode),
        passwordFits ? record.password : std::string(),
        EncodeSettingsText(record.source, encode),
        Flag(record.startSaved),
        std::to_string(record.language),
        Flag(record.checkUpdates),
        Flag(record.closeToTray),
        Flag(record.autoRefresh),
        Flag(record.autoRestart),
    };
    std::string out;
    for (const std::string& field : fields) {
        out += field;
        out += kSettingsSeparator;
    }
    if (!record.hotspot.IsDefault()) {
        out += EncodeHotspotPreferences(record.hotspot);
        out += kSettingsSeparator;
    }
    return out;
}

DecodedSettings DecodeSettingsRecord(const std::string& contents, CodePageDecoder decode) {
    DecodedSettings decoded;
    // Without a line feed find gives npos, and substr then takes the whole text.
    std::string buffer = contents.substr(0, contents.find('\n'));
    const std::string separator = kSettingsSeparator;
    SettingsRecord& r = decoded.values;
    // The search is repeated after each cut because the buffer has changed. Stopping at nine
    // leaves the rest in the buffer for the Hotspot check below.
    for (std::size_t at = buffer.find(separator);
         at != std::string::npos && decoded.fieldCount < kSettingsFieldCount; at = buffer.find(separator)) {
        const std::string field = buffer.substr(0, at);
        buffer.erase(0, at + separator.size());
        // The count rises before the switch, so the cases are numbered from 1 as in Has, and only
        // 9 can reach the default.
        switch (++decoded.fieldCount) {
            case 1:
                r.name = DecodeSettingsText(field, decode);
                break;
            case 2:
                r.password = field;
                break;
            case 3:
                r.source = DecodeSettingsText(field, decode);
                break;
            case 4:
                r.startSaved = IsOn(field);
                break;
            case 5:
                r.language = LanguageFromField(field);
                break;
            case 6:
                r.checkUpdates = IsOn(field);
                break;
            case 7:
                r.closeToTray = IsOn(field);
                break;
            case 8:
                r.autoRefresh = IsOn(field);
                break;
            default:
                r.autoRestart = IsOn(field);
                break;
        }
    }
    // A tenth field without its closing separator is ignored, and the Hotspot choices keep their
    // defaults.
    if (const std::size_t at = buffer.find(separator);
        decoded.fieldCount == kSettingsFieldCount && at != std::string::npos) {
        decoded.hasHotspot = true;
        r.hotspot = DecodeHotspotPreferences(std::string_view(buffer).substr(0, at));
    }
    return decoded;
}

SettingsFileContents ClassifySettingsFile(const std::string& contents) {
    if (contents.empty()) {
        return SettingsFileContents::Empty;
    }
    // "hello" holds no separator and is Unreadable; "hello$$#" is a Record with just a name.
    return DecodeSettingsRecord(contents).fieldCount > 0 ? SettingsFileContents::Record
                                                         : SettingsFileContents::Unreadable;
}

int LanguageFromField(const std::string& field) {
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
        // "3x" gives 3 and "x3" gives 0. For "12" the value goes from 1 to 12, which is past the
        // six languages, so the answer is 0.
        if (value >= kLanguageCount) {
            return 0;  // also stops a long run of digits before it overflows
        }
    }
    return value;
}

}  // namespace skyvane
