// The settings table as the codec reads it: each box it keeps has its own place in the record,
// and a record as constructed holds the first run's items, so that it writes no tenth field.
#include "core/settings/SettingsTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SettingsRecord.h"

namespace skyvane {
namespace {

std::vector<std::string> Fields(const std::string& bytes) {
    const std::string separator = kSettingsSeparator;
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at = bytes.find(separator); at != std::string::npos; at = bytes.find(separator, from)) {
        fields.push_back(bytes.substr(from, at - from));
        from = at + separator.size();
    }
    return fields;
}

// Every box off, whatever its first-run value.
SettingsRecord AllOff() {
    SettingsRecord record;
    for (const SettingsFlag& flag : kSettingsFlags) {
        flag.stored.In(record) = false;
    }
    return record;
}

TEST(SettingsTable, EachBoxIsWrittenAndReadInItsOwnPlace) {
    for (const SettingsFlag& on : kSettingsFlags) {
        SCOPED_TRACE(on.name);
        SettingsRecord record = AllOff();
        on.stored.In(record) = true;
        const std::string bytes = EncodeSettingsRecord(record);
        const std::vector<std::string> fields = Fields(bytes);
        for (const SettingsFlag& flag : kSettingsFlags) {
            if (flag.field == kItemsField) {
                const bool written =
                    fields.size() > static_cast<std::size_t>(kSettingsFieldCount) &&
                    fields[kSettingsFieldCount].find(std::string(flag.name) + "=1") != std::string::npos;
                EXPECT_EQ(written, &flag == &on) << flag.name << " in " << bytes;
            } else {
                ASSERT_GE(fields.size(), static_cast<std::size_t>(flag.field)) << bytes;
                EXPECT_EQ(fields[static_cast<std::size_t>(flag.field - 1)], &flag == &on ? "1" : "0")
                    << flag.name << " in " << bytes;
            }
        }
        const DecodedSettings decoded = DecodeSettingsRecord(bytes);
        EXPECT_EQ(decoded.fieldCount, kSettingsFieldCount);
        for (const SettingsFlag& flag : kSettingsFlags) {
            EXPECT_EQ(flag.stored.In(decoded.values), &flag == &on) << flag.name << " read from " << bytes;
        }
    }
}

TEST(SettingsTable, ARecordAsBuiltHoldsTheFirstRunsItemsAndWritesNoTenthField) {
    const SettingsRecord built;
    for (const SettingsFlag& flag : kSettingsFlags) {
        if (flag.field == kItemsField) {
            EXPECT_EQ(flag.stored.In(built), flag.firstRun) << flag.name;
        }
    }
    EXPECT_TRUE(SettingsItemsAtFirstRun(built));
    EXPECT_EQ(Fields(EncodeSettingsRecord(built)).size(), static_cast<std::size_t>(kSettingsFieldCount));
    // A file without the field, or with the field but not the item, gives the first run's value.
    for (const std::string& file : {std::string("n$$#p$$#s$$#0$$#0$$#0$$#0$$#0$$#0$$#"),
                                    std::string("n$$#p$$#s$$#0$$#0$$#0$$#0$$#0$$#0$$#band=Auto$$#")}) {
        const DecodedSettings decoded = DecodeSettingsRecord(file);
        for (const SettingsFlag& flag : kSettingsFlags) {
            if (flag.field == kItemsField) {
                EXPECT_EQ(flag.stored.In(decoded.values), flag.firstRun)
                    << flag.name << " read from " << file;
            }
        }
    }
}

}  // namespace
}  // namespace skyvane
