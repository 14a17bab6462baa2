// The program's registry operations on the real registry (HKEY_LOCAL_MACHINE of the test's
// own Wine prefix in the test command).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Markers.h"
#include "platform/CommandLauncher.h"
#include "platform/Registry.h"
#include "settings/RegistryAccess.h"

namespace skyvane {
namespace {

using platform::RegAccess;
using platform::RegStatus;
using platform::RegType;
using Bytes = std::vector<std::uint8_t>;

// Relative to HKEY_LOCAL_MACHINE; the reg query further down spells out the same key.
const std::wstring kKey = L"SOFTWARE\\SkyvaneWin32Test";

class Registry : public testing::Test {
protected:
    // Clears what an interrupted run may have left, then creates the key, since the write
    // functions under test answer 0 for a missing key instead of creating it. The status of the
    // delete is ignored because NotFound is normal here.
    void SetUp() override {
        platform::RegDeleteKeyTree(kKey);
        std::unique_ptr<platform::RegistryKey> key;
        ASSERT_EQ(platform::RegCreateKey(kKey, RegAccess::AllAccess, key), RegStatus::Ok);
    }
    void TearDown() override { platform::RegDeleteKeyTree(kKey); }

    // Writes bytes of a chosen type as they are, past the functions under test, and creates
    // missing parents on the way, as for Tree\A\Deep. An ASSERT that fails here leaves this
    // helper, not the test that called it.
    static void SetRaw(const std::wstring& path, const std::wstring& name, RegType type, Bytes data) {
        std::unique_ptr<platform::RegistryKey> key;
        ASSERT_EQ(platform::RegCreateKey(path, RegAccess::AllAccess, key), RegStatus::Ok);
        ASSERT_EQ(key->SetValue(name, {type, std::move(data)}), RegStatus::Ok);
    }
    // Uses EXPECT because ASSERT needs a function that returns void; if the key does not open, the
    // default-made value is returned.
    static platform::RegValue Raw(const std::wstring& name) {
        std::unique_ptr<platform::RegistryKey> key;
        platform::RegValue value;
        EXPECT_EQ(platform::RegOpenKey(kKey, RegAccess::Read, key), RegStatus::Ok);
        if (key) {
            EXPECT_EQ(key->QueryValue(name, value, 65536), RegStatus::Ok)
                << "value " << std::string(name.begin(), name.end());
        }
        return value;
    }
};

// Puts a zero high byte after each character, which is right for ASCII, and ends with a two-byte
// NUL: "b" becomes 62 00 00 00.
Bytes Utf16Z(const std::string& ascii) {
    Bytes bytes;
    for (const char c : ascii) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

TEST_F(Registry, ReadsAnswerTheTextOrTheFailureMarker) {
    // Pairs of 'a' (0x61) read as UTF-16 units of 0x6161, so 1024 bytes come back as 512 units,
    // with no NUL in the data. 1026 is the next even size.
    SetRaw(kKey, L"Exact", RegType::Sz, Bytes(1024, 'a'));
    SetRaw(kKey, L"Long", RegType::Sz, Bytes(1026, 'a'));
    // 71 is 0x47, stored low byte first as 47 00 00 00; as UTF-16 that is 'G' and then a NUL,
    // which ends the text.
    SetRaw(kKey, L"Profile", RegType::Dword, {71, 0, 0, 0});
    SetRaw(kKey, L"Stored", RegType::Sz, Utf16Z("ERR0R"));
    SetRaw(kKey, L"Shared", RegType::Sz, Utf16Z("Ethernet 2"));
    struct Case {
        const char* what;
        std::wstring key;
        std::wstring value;
        std::wstring expected;
    };
    const Case cases[] = {
        {"a string", kKey, L"Shared", L"Ethernet 2"},
        {"names without regard to case", L"software\\skyvanewin32test", L"SHARED", L"Ethernet 2"},
        {"1024 bytes: the limit itself", kKey, L"Exact", std::wstring(512, L'\x6161')},
        {"1026 bytes: over the limit", kKey, L"Long", kFailureMarker},
        {"a DWORD of 71 as UTF-16 units", kKey, L"Profile", L"G"},
        {"a missing value", kKey, L"Missing", kFailureMarker},
        {"a missing key", kKey + L"\\Nowhere", L"Shared", kFailureMarker},
        {"a stored marker reads as the marker", kKey, L"Stored", kFailureMarker},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadRegistryString(c.key, c.value), c.expected) << c.what;
    }
}

TEST_F(Registry, WritesKeepWindowsLayoutAndNeverCreateKeys) {
    EXPECT_EQ(WriteRegistryString(kKey, L"SharedConnection", L"Wi-Fi \u00e9t\u00e9"), 1);
    const platform::RegValue text = Raw(L"SharedConnection");
    EXPECT_EQ(text.type, RegType::Sz);
    // Nine characters of two bytes plus the two-byte NUL: 20 bytes.
    EXPECT_EQ(text.data.size(), 2 * std::wstring(L"Wi-Fi \u00e9t\u00e9").size() + 2);
    EXPECT_EQ(ReadRegistryString(kKey, L"SharedConnection"), L"Wi-Fi \u00e9t\u00e9");

    // One string, its NUL and the NUL that closes the list.
    EXPECT_EQ(WriteRegistryMultiString(kKey, L"SubnetMask", "255.255.255.0"), 1);
    const platform::RegValue multi = Raw(L"SubnetMask");
    EXPECT_EQ(multi.type, RegType::MultiSz);
    Bytes expected = Utf16Z("255.255.255.0");
    expected.insert(expected.end(), {0, 0});
    EXPECT_EQ(multi.data, expected);
    // Windows' own reg tool reads it as that one string.
    const platform::CapturedRun query =
        platform::RunCommandLineBlocking(L"reg query HKLM\\SOFTWARE\\SkyvaneWin32Test /v SubnetMask");
    EXPECT_EQ(query.exitCode, 0) << query.stderrBytes;
    EXPECT_NE(query.stdoutBytes.find("REG_MULTI_SZ"), std::string::npos) << query.stdoutBytes;
    EXPECT_NE(query.stdoutBytes.find("255.255.255.0"), std::string::npos) << query.stdoutBytes;

    // Nothing may appear under the missing key: the write reports 0, and a read afterwards still
    // gives the marker.
    EXPECT_EQ(WriteRegistryString(kKey + L"\\Missing", L"Value", L"x"), 0);
    EXPECT_EQ(ReadRegistryString(kKey + L"\\Missing", L"Value"), kFailureMarker);

    // A key opened for reading refuses writes.
    std::unique_ptr<platform::RegistryKey> readOnly;
    ASSERT_EQ(platform::RegOpenKey(kKey, RegAccess::Read, readOnly), RegStatus::Ok);
    EXPECT_EQ(readOnly->SetValue(L"Denied", {RegType::Sz, Utf16Z("x")}), RegStatus::AccessDenied);

    DeleteRegistryValue(kKey, L"SharedConnection");
    EXPECT_EQ(ReadRegistryString(kKey, L"SharedConnection"), kFailureMarker);
    DeleteRegistryValue(kKey, L"SharedConnection");  // silent the second time
}

TEST_F(Registry, DeletesTreesAndProfilesOneAfterAnother) {
    const std::wstring tree = kKey + L"\\Tree";
    SetRaw(tree + L"\\A\\Deep", L"Name", RegType::Sz, Utf16Z("deep"));
    SetRaw(tree + L"\\B", L"Name", RegType::Sz, Utf16Z("b"));
    SetRaw(tree, L"Top", RegType::Sz, Utf16Z("top"));
    EXPECT_EQ(platform::RegDeleteKeyTree(tree), RegStatus::Ok);
    std::unique_ptr<platform::RegistryKey> gone;
    // NotFound on opening shows that the root of the tree went along with its subkeys; deleting it
    // again reports the same status.
    EXPECT_EQ(platform::RegOpenKey(tree, RegAccess::Read, gone), RegStatus::NotFound);
    EXPECT_EQ(platform::RegDeleteKeyTree(tree), RegStatus::NotFound);

    // The way the Wi-Fi reset walks the profile list: wireless ones (NameType 71, "G") go, two
    // in a row, while the enumeration stays valid; the wired one stays.
    const std::wstring profiles = kKey + L"\\Profiles";
    SetRaw(profiles + L"\\{0A}", L"NameType", RegType::Dword, {71, 0, 0, 0});
    SetRaw(profiles + L"\\{0B}", L"NameType", RegType::Dword, {71, 0, 0, 0});
    SetRaw(profiles + L"\\{0C}", L"NameType", RegType::Dword, {6, 0, 0, 0});
    std::unique_ptr<platform::RegistryKey> list;
    ASSERT_EQ(platform::RegOpenKey(profiles, RegAccess::Read, list), RegStatus::Ok);
    std::vector<std::wstring> names;
    ASSERT_EQ(list->EnumSubKeys(names), RegStatus::Ok);
    ASSERT_EQ(names, (std::vector<std::wstring>{L"{0A}", L"{0B}", L"{0C}"}));
    // Walks the names collected beforehand, so deleting {0A} can't make the loop skip {0B}, as it
    // could with an enumeration by index. {0C} holds 6, which doesn't read as "G", and stays.
    for (const std::wstring& name : names) {
        if (ReadRegistryString(profiles + L"\\" + name, L"NameType") == L"G") {
            EXPECT_EQ(platform::RegDeleteKeyTree(profiles + L"\\" + name), RegStatus::Ok);
        }
    }
    // The handle opened before the deletions must still enumerate, and EnumSubKeys has to replace
    // the old names: if it appended, the list would be longer than one.
    ASSERT_EQ(list->EnumSubKeys(names), RegStatus::Ok);
    EXPECT_EQ(names, std::vector<std::wstring>{L"{0C}"});
}

}  // namespace
}  // namespace skyvane
