// The program's registry operations on the simulated host's registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/DesktopStartup.h"
#include "platform/Registry.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/WirelessProfiles.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using platform::RegAccess;
using platform::RegStatus;
using platform::RegType;

// Exercises the registry helpers, the startup entry and the wireless profile cleanup against a
// simulated host's registry. SetUp creates the key that the string tests share, because the write
// helpers refuse to create one. Raw and SetRaw go through the platform layer instead of the
// helpers, so a test can check the exact bytes a helper stored or plant data that the helpers
// would not write. The last test builds its own host and profile tree.
class RegistryOperations : public testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<platform::RegistryKey> key;
        ASSERT_EQ(platform::RegCreateKey(kKey, RegAccess::AllAccess, key), RegStatus::Ok);
    }
    // Returns a default-constructed value when the key cannot be opened, so callers check type or
    // size. ASSERT macros need a void function and cannot be used here.
    platform::RegValue Raw(const std::wstring& name) {
        std::unique_ptr<platform::RegistryKey> key;
        platform::RegValue value;
        if (platform::RegOpenKey(kKey, RegAccess::Read, key) == RegStatus::Ok) {
            key->QueryValue(name, value, 65536);
        }
        return value;
    }
    // Opens the key without creating it. A failed ASSERT leaves only this helper, and the calling
    // test carries on.
    void SetRaw(const std::wstring& name, RegType type, std::vector<std::uint8_t> data) {
        std::unique_ptr<platform::RegistryKey> key;
        ASSERT_EQ(platform::RegOpenKey(kKey, RegAccess::AllAccess, key), RegStatus::Ok);
        ASSERT_EQ(key->SetValue(name, {type, std::move(data)}), RegStatus::Ok);
    }

    const std::wstring kKey = L"SOFTWARE\\SkyvaneTest";
    test::SimHost host;
};

TEST_F(RegistryOperations, StringsRoundTripAndReadCaseInsensitively) {
    EXPECT_EQ(WriteRegistryString(kKey, L"SharedConnection", L"Ethernet 2 — ünïcode"), 1);
    EXPECT_EQ(ReadRegistryString(L"software\\skyvanetest", L"sharedconnection"), L"Ethernet 2 — ünïcode");
    const platform::RegValue raw = Raw(L"SharedConnection");
    EXPECT_EQ(raw.type, RegType::Sz);
    // Two bytes per character plus a two-byte terminator: 20 characters give 42 bytes.
    EXPECT_EQ(raw.data.size(), 2 * std::wstring(L"Ethernet 2 — ünïcode").size() + 2);
}

TEST_F(RegistryOperations, ReadFailures) {
    struct Case {
        const char* name;
        std::wstring key;
        std::wstring value;
    };
    // The limit is tested from both sides: 1026 bytes is one two-byte character too many, while
    // 1024 still fits. Neither value ends in a NUL.
    SetRaw(L"Long", RegType::Sz, std::vector<std::uint8_t>(1026, 'a'));
    SetRaw(L"Exact", RegType::Sz, std::vector<std::uint8_t>(1024, 'a'));
    const Case cases[] = {
        {"missing key", L"SOFTWARE\\Nowhere", L"x"},
        {"missing value", kKey, L"Absent"},
        {"more than 1024 bytes", kKey, L"Long"},
    };
    for (const Case& c : cases) {
        // All three failures give the same marker text, spelled with a zero, so a caller cannot
        // tell them apart.
        EXPECT_EQ(ReadRegistryString(c.key, c.value), L"ERR0R") << c.name;
    }
    // 1024 bytes at two per character give 512, with nothing lost although the terminator is
    // absent.
    EXPECT_EQ(ReadRegistryString(kKey, L"Exact").size(), 512u);
}

TEST_F(RegistryOperations, OtherTypesReadAsTheirBytes) {
    // Read as two-byte characters, 71, 0 is 'G' and the following 0, 0 ends the string. The
    // wireless profile test below relies on this reading.
    SetRaw(L"NameType", RegType::Dword, {71, 0, 0, 0});
    EXPECT_EQ(ReadRegistryString(kKey, L"NameType"), L"G");
}

TEST_F(RegistryOperations, WritesNeverCreateKeys) {
    EXPECT_EQ(WriteRegistryString(L"SOFTWARE\\Nowhere", L"x", L"y"), 0);
    std::unique_ptr<platform::RegistryKey> key;
    // A return of 0 alone would not show that the failed write left no key behind.
    EXPECT_EQ(platform::RegOpenKey(L"SOFTWARE\\Nowhere", RegAccess::Read, key), RegStatus::NotFound);
    EXPECT_EQ(WriteRegistryMultiString(L"SOFTWARE\\Nowhere", L"x", "y"), 0);
}

TEST_F(RegistryOperations, MultiStringHoldsOneStringAndTwoNuls) {
    EXPECT_EQ(WriteRegistryMultiString(kKey, L"SubnetMask", "255.255.255.0"), 1);
    const platform::RegValue raw = Raw(L"SubnetMask");
    EXPECT_EQ(raw.type, RegType::MultiSz);
    ASSERT_EQ(raw.data.size(), 2u * 13 + 4);
    EXPECT_EQ(raw.data[0], '2');
    EXPECT_EQ(raw.data[1], 0);
    EXPECT_EQ(std::vector<std::uint8_t>(raw.data.end() - 4, raw.data.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(ReadRegistryString(kKey, L"SubnetMask"), L"255.255.255.0");
}

TEST_F(RegistryOperations, DeleteIsSilent) {
    WriteRegistryString(kKey, L"Gone", L"1");
    DeleteRegistryValue(kKey, L"Gone");
    EXPECT_EQ(ReadRegistryString(kKey, L"Gone"), L"ERR0R");
    // Deleting a value that is already gone, or one under a missing key, must simply return.
    DeleteRegistryValue(kKey, L"Gone");
    DeleteRegistryValue(L"SOFTWARE\\Nowhere", L"Gone");
}

TEST_F(RegistryOperations, ProgramKeyIsCreatedAndItsValuesRead) {
    std::unique_ptr<platform::RegistryKey> key;
    // The key has to be absent first, to show that ReadProgramValues itself creates it.
    ASSERT_EQ(platform::RegOpenKey(ProgramKeyPath(), RegAccess::Read, key), RegStatus::NotFound);
    ProgramValues first = ReadProgramValues();
    EXPECT_EQ(platform::RegOpenKey(ProgramKeyPath(), RegAccess::Read, key), RegStatus::Ok);
    // Absent values stay distinguishable as empty optionals, except the update dialog, which
    // defaults to shown.
    EXPECT_FALSE(first.sharedConnection.has_value());
    EXPECT_TRUE(first.showUpdateDialog);
    EXPECT_FALSE(first.selfAssignAddress.has_value());

    struct Case {
        std::wstring showUpdate;
        bool shows;
        std::wstring selfAssign;
        bool assigned;
    };
    // The two settings lean opposite ways on unexpected text: "no" leaves the dialog on, while
    // "true" does not count as assigned.
    for (const Case& c :
         {Case{L"0", false, L"1", true}, Case{L"no", true, L"true", false}, Case{L"1", true, L"0", false}}) {
        WriteRegistryString(ProgramKeyPath(), L"ShowUpdateDialog", c.showUpdate);
        WriteRegistryString(ProgramKeyPath(), L"SelfAssignIPAddress", c.selfAssign);
        WriteRegistryString(ProgramKeyPath(), L"SharedConnection", L"Ethernet");
        const ProgramValues values = ReadProgramValues();
        EXPECT_EQ(values.showUpdateDialog, c.shows) << c.showUpdate.size();
        // Wrapping the expectation in an optional separates a stored false from a value that is
        // absent.
        EXPECT_EQ(values.selfAssignAddress, std::optional<bool>(c.assigned));
        EXPECT_EQ(values.sharedConnection, std::optional<std::wstring>(L"Ethernet"));
    }
}

TEST_F(RegistryOperations, StartupEntryHoldsTheQuotedExecutablePathAndTheDesktopFollows) {
    const std::string desktop = platform::DesktopStartupFile();
    ASSERT_FALSE(desktop.empty());
    EXPECT_EQ(ReadStartupEntry(), L"");
    EXPECT_FALSE(std::filesystem::exists(desktop));

    // One call updates both the registry value and the desktop file. The path contains a space,
    // which is why both must quote it.
    AddStartupEntry("/opt/sky vane/skyvane");
    EXPECT_EQ(ReadStartupEntry(), L"\"/opt/sky vane/skyvane\"");
    std::ifstream file(desktop);
    const std::string entry{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=\"/opt/sky vane/skyvane\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos) << entry;

    // A path the desktop would read as a variable or an escape is escaped for it.
    AddStartupEntry("/opt/$HOME/a\"b");
    std::ifstream again(desktop);
    const std::string escaped{std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()};
    // Once the C++ escapes are resolved, the file holds two backslashes before the dollar sign and
    // two before the inner quote. Desktop entries are unescaped twice, first as a string and then
    // as a quoted argument, so a single backslash would be used up too early.
    EXPECT_NE(escaped.find("\nExec=\"/opt/\\\\$HOME/a\\\\\"b\"\n"), std::string::npos) << escaped;

    RemoveStartupEntry();
    EXPECT_EQ(ReadStartupEntry(), L"");
    EXPECT_FALSE(std::filesystem::exists(desktop));
}

}  // namespace
}  // namespace skyvane

namespace skyvane {
namespace {

TEST(WirelessProfiles, OnlyWirelessProfilesAreDeletedWithEverythingBelowThem) {
    test::SimHost host;
    const std::wstring profiles = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles";
    auto add = [&](const std::wstring& name, std::uint8_t nameType) {
        std::unique_ptr<platform::RegistryKey> key;
        ASSERT_EQ(platform::RegCreateKey(profiles + L"\\" + name, RegAccess::AllAccess, key), RegStatus::Ok);
        key->SetValue(L"NameType", {RegType::Dword, {nameType, 0, 0, 0}});
    };
    // Two wireless profiles next to each other, one with subkeys, and a wired one between.
    add(L"{A0000000-0000-0000-0000-000000000001}", 71);
    // Adjacent matches catch a loop that deletes by index while enumerating, since the next key
    // would move into the freed slot and be skipped.
    add(L"{A0000000-0000-0000-0000-000000000002}", 71);
    // Gives the second profile two levels of subkeys, so deleting it has to work recursively.
    add(L"{A0000000-0000-0000-0000-000000000002}\\Deeper\\Still", 1);
    add(L"{A0000000-0000-0000-0000-000000000003}", 6);

    DeleteWirelessProfiles();

    std::unique_ptr<platform::RegistryKey> key;
    ASSERT_EQ(platform::RegOpenKey(profiles, RegAccess::Read, key), RegStatus::Ok);
    std::vector<std::wstring> left;
    key->EnumSubKeys(left);
    for (const std::wstring& name : left) {
        // 71 reads back as "G", so no surviving profile may still read that way.
        EXPECT_NE(ReadRegistryString(profiles + L"\\" + name, L"NameType"), L"G") << name.size();
    }
    // The loop above would also pass on an empty list, so this proves the profile of type 6 was
    // kept.
    EXPECT_NE(std::find(left.begin(), left.end(), L"{A0000000-0000-0000-0000-000000000003}"), left.end());
    EXPECT_EQ(std::find(left.begin(), left.end(), L"{A0000000-0000-0000-0000-000000000002}"), left.end());
}

}  // namespace
}  // namespace skyvane
