/*
 * Turns a SettingsRecord into the single line of text kept on disk, and back. Encoding fills an
 * array by field number, joins its slots with the separator and appends the items field when a
 * band, a security kind or an item flag departs from the first run. Decoding cuts the line at each
 * separator, passes each piece with its running number to ApplyField, and reads the piece after
 * the ninth as items. Both directions find the flags' places through kSettingsFlags, which keeps
 * them in step.
 */
#include "core/settings/SettingsRecord.h"

#include <array>

#include "core/settings/SettingsTextField.h"

namespace skyvane {
namespace {

const char* Flag(bool on) {
    return on ? "1" : "0";
}

bool IsOn(std::string_view field) {
    return field == "1";
}

bool IsItem(const SettingsFlag& flag) {
    return flag.field == kItemsField;
}

void ApplyField(int field, const std::string& text, CodePageDecoder decode, SettingsRecord& r) {
    switch (field) {
        case kNameField:
            r.name = DecodeSettingsText(text, decode);
            return;
        case kPasswordField:
            r.password = text;
            return;
        case kSourceField:
            r.source = DecodeSettingsText(text, decode);
            return;
        case kLanguageField:
            r.language = LanguageFromField(text);
            return;
        default:
            // A number without a row in the table yields nullptr, and the piece is dropped without
            // touching the record.
            if (const SettingsFlag* flag = FlagAtField(field)) {
                flag->stored.In(r) = IsOn(text);
            }
            return;
    }
}

}  // namespace

bool SettingsRecord::operator==(const SettingsRecord& other) const {
    if (name != other.name || password != other.password || source != other.source ||
        language != other.language || hotspot.band != other.hotspot.band ||
        hotspot.security != other.hotspot.security) {
        return false;
    }
    // Walking the table covers a new flag row at once. A new member that is not a flag has to join
    // the condition above, or two records differing only in it compare equal.
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (flag.stored.In(*this) != flag.stored.In(other)) {
            return false;
        }
    }
    return true;
}

std::string EncodeSettingsRecord(const SettingsRecord& record, CodePageEncoder encode) {
    // The password skips EncodeSettingsText, so it is checked here: a separator inside it would
    // shift the later fields by one place, and a line feed would end the record where the decoder
    // stops reading.
    const bool passwordFits = record.password.find(kSettingsSeparator) == std::string::npos &&
                              record.password.find_first_of("\r\n") == std::string::npos;
    // Field numbers start at 1 and slots at 0, so the language, field 5, goes into slot 4.
    std::array<std::string, kSettingsFieldCount> fields;
    fields[kNameField - 1] = EncodeSettingsText(record.name, encode);
    fields[kPasswordField - 1] = passwordFits ? record.password : std::string();
    fields[kSourceField - 1] = EncodeSettingsText(record.source, encode);
    fields[kLanguageField - 1] = std::to_string(record.language);
    for (const SettingsFlag& flag : kSettingsFlags) {
        // An item's field number is 10, which would index one past the last slot.
        if (!IsItem(flag)) {
            fields[static_cast<std::size_t>(flag.field - 1)] = Flag(flag.stored.In(record));
        }
    }
    std::string out;
    for (const std::string& field : fields) {
        // The last field gets its separator too, because the decoder counts a piece only when a
        // separator follows it.
        out += field;
        out += kSettingsSeparator;
    }
    if (!SettingsItemsAtFirstRun(record)) {
        out += EncodeSettingsItems(record);
        out += kSettingsSeparator;
    }
    return out;
}

DecodedSettings DecodeSettingsRecord(const std::string& contents, CodePageDecoder decode) {
    DecodedSettings decoded;
    std::string buffer = contents.substr(0, contents.find('\n'));
    const std::string separator = kSettingsSeparator;
    SettingsRecord& r = decoded.values;
    DecodeSettingsItems({}, r);  // the first run's items until the file says otherwise
    // Each pass removes a piece and its separator from the front: "a$$#b$$#c" gives fields 1 and 2
    // and leaves "c" unread. The limit of nine keeps the items from being counted as a field.
    for (std::size_t at = buffer.find(separator);
         at != std::string::npos && decoded.fieldCount < kSettingsFieldCount; at = buffer.find(separator)) {
        const std::string field = buffer.substr(0, at);
        buffer.erase(0, at + separator.size());
        ApplyField(++decoded.fieldCount, field, decode, r);
    }
    // The buffer now starts at the items. An empty but terminated piece still counts as present
    // and leaves the first-run values set above.
    if (const std::size_t at = buffer.find(separator);
        decoded.fieldCount == kSettingsFieldCount && at != std::string::npos) {
        decoded.hasHotspot = true;
        DecodeSettingsItems(std::string_view(buffer).substr(0, at), r);
    }
    return decoded;
}

SettingsFileContents ClassifySettingsFile(const std::string& contents) {
    if (contents.empty()) {
        return SettingsFileContents::Empty;
    }
    return DecodeSettingsRecord(contents).fieldCount > 0 ? SettingsFileContents::Record
                                                         : SettingsFileContents::Unreadable;
}

// Stops at the first character that is not a digit: "3x" gives 3, while "x3" and an empty field
// give 0.
int LanguageFromField(const std::string& field) {
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
        if (value >= kLanguageCount) {
            return 0;  // also stops a long run of digits before it overflows
        }
    }
    return value;
}

std::string EncodeSettingsItems(const SettingsRecord& record) {
    std::string field;
    const auto add = [&field](std::string_view key, std::string_view value) {
        field += field.empty() ? "" : ",";
        field += key;
        field += '=';
        field += value;
    };
    if (record.hotspot.band) {
        add(kBandItem, TetheringWiFiBandName(*record.hotspot.band));
    }
    if (record.hotspot.security) {
        add(kSecurityItem, TetheringWiFiAuthenticationKindName(*record.hotspot.security));
    }
    for (const SettingsFlag& flag : kSettingsFlags) {
        const bool on = flag.stored.In(record);
        // With a band chosen and the notice off, "notice=0" is still written after the band, since
        // its row is marked writtenAtDefault.
        if (IsItem(flag) && (flag.writtenAtDefault || on != flag.firstRun)) {
            add(flag.name, Flag(on));
        }
    }
    return field;
}

bool SettingsItemsAtFirstRun(const SettingsRecord& record) {
    if (record.hotspot.band || record.hotspot.security) {
        return false;
    }
    // The writtenAtDefault mark is not consulted here: such an item at its first-run value does
    // not bring the field into being by itself.
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (IsItem(flag) && flag.stored.In(record) != flag.firstRun) {
            return false;
        }
    }
    return true;
}

void DecodeSettingsItems(std::string_view field, SettingsRecord& record) {
    // Everything the items can set is put back first, so nothing the record held before survives
    // for an item the field lacks.
    record.hotspot.band.reset();
    record.hotspot.security.reset();
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (IsItem(flag)) {
            flag.stored.In(record) = flag.firstRun;
        }
    }
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view item = field.substr(0, comma);
        // Without a comma the rest becomes empty, which ends the loop after this last item.
        field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = item.substr(0, equals);
        const std::string_view value = item.substr(equals + 1);
        if (key == kBandItem) {
            // An unknown name leaves the band as it stands, so among repeated band items the last
            // recognised one wins.
            if (const auto band = TetheringWiFiBandFromName(value)) {
                record.hotspot.band = band;
            }
            continue;
        }
        if (key == kSecurityItem) {
            if (const auto security = TetheringWiFiAuthenticationKindFromName(value)) {
                record.hotspot.security = security;
            }
            continue;
        }
        for (const SettingsFlag& flag : kSettingsFlags) {
            if (IsItem(flag) && key == flag.name) {
                // Unlike an unknown band name, an unexpected value is not skipped: "notice=yes"
                // turns the flag off.
                flag.stored.In(record) = IsOn(value);
            }
        }
    }
}

}  // namespace skyvane
