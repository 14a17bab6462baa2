// The registry as the program sees it through the platform interface, on the shared store.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "SimhostFixture.h"
#include "platform/Registry.h"
#include "store/HostStore.h"

namespace skyvane::simhost::testing {
namespace {

using platform::RegAccess;
using platform::RegistryKey;
using platform::RegStatus;
using platform::RegType;
using platform::RegValue;

// REG_SZ bytes as RegSetValueExW stores them.
std::vector<std::uint8_t> HostStoreText(const std::string& text) {
    return RegString(text).bytes;
}

RegValue Value(RegType type, std::vector<std::uint8_t> bytes) {
    RegValue value;
    value.type = type;
    value.data = std::move(bytes);
    return value;
}

// The name is narrow so that it can be streamed into failure messages; the test widens it for the
// registry calls.
struct TypeCase {
    const char* name;
    RegType type;
    std::vector<std::uint8_t> bytes;
};

TEST_F(SimhostTest, EveryValueTypeRoundTripsWithItsBytes) {
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(platform::RegCreateKey(L"SOFTWARE\\Skyvane\\Types", RegAccess::AllAccess, key), RegStatus::Ok);
    // The data is raw little-endian UTF-16 with its terminators written out: MultiSz holds "a" and
    // "b", each ended by a zero character, plus one more zero to end the list. The last case
    // checks that a value with no bytes is kept and not reported as missing.
    const std::vector<TypeCase> cases = {
        {"Sz", RegType::Sz, {'h', 0, 'i', 0, 0, 0}},
        {"ExpandSz", RegType::ExpandSz, {'%', 0, 'x', 0, '%', 0, 0, 0}},
        {"Binary", RegType::Binary, {0, 1, 2, 0xFF}},
        {"Dword", RegType::Dword, {0x47, 0, 0, 0}},
        {"MultiSz", RegType::MultiSz, {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}},
        {"Qword", RegType::Qword, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"Empty", RegType::Binary, {}},
    };
    for (const auto& c : cases) {
        // Widens the name one char at a time through the iterator constructor, which is right only
        // for ASCII names.
        const std::wstring name(c.name, c.name + std::strlen(c.name));
        ASSERT_EQ(key->SetValue(name, Value(c.type, c.bytes)), RegStatus::Ok) << c.name;
    }
    std::unique_ptr<RegistryKey> reopened;
    // Opens the key a second time, in another case, so the values are read through a separate key
    // object and the path lookup is shown to ignore case.
    ASSERT_EQ(platform::RegOpenKey(L"software\\SKYVANE\\types", RegAccess::Read, reopened), RegStatus::Ok);
    for (const auto& c : cases) {
        const std::wstring name(c.name, c.name + std::strlen(c.name));
        RegValue out;
        ASSERT_EQ(reopened->QueryValue(name, out, 1024), RegStatus::Ok) << c.name;
        EXPECT_EQ(out.type, c.type) << c.name;
        EXPECT_EQ(out.data, c.bytes) << c.name;
    }
    std::vector<std::wstring> names;
    ASSERT_EQ(reopened->EnumValues(names), RegStatus::Ok);
    EXPECT_EQ(names.size(), cases.size());
    // Values are listed with the first one written in front; sorted by name, Binary would lead.
    EXPECT_EQ(names.front(), L"Sz");
}

TEST_F(SimhostTest, NamesIgnoreCaseButKeepTheirSpelling) {
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(platform::RegCreateKey(L"SOFTWARE\\Skyvane", RegAccess::AllAccess, key), RegStatus::Ok);
    ASSERT_EQ(key->SetValue(L"SharedConnection", Value(RegType::Sz, {'E', 0, 0, 0})), RegStatus::Ok);
    // Differs from the name above only in case, so it must overwrite the data 'E' with 'W' and not
    // add a second value.
    ASSERT_EQ(key->SetValue(L"SHAREDCONNECTION", Value(RegType::Sz, {'W', 0, 0, 0})), RegStatus::Ok);
    RegValue out;
    ASSERT_EQ(key->QueryValue(L"sharedconnection", out, 1024), RegStatus::Ok);
    EXPECT_EQ(out.data, (std::vector<std::uint8_t>{'W', 0, 0, 0}));
    std::vector<std::wstring> names;
    key->EnumValues(names);
    EXPECT_EQ(names, std::vector<std::wstring>{L"SharedConnection"}) << "the first spelling stays";

    std::unique_ptr<RegistryKey> parent;
    ASSERT_EQ(platform::RegOpenKey(L"SOFTWARE", RegAccess::Read, parent), RegStatus::Ok);
    std::vector<std::wstring> subkeys;
    parent->EnumSubKeys(subkeys);
    // This find compares exactly, so the subkey must be listed in the spelling it was created
    // with.
    EXPECT_NE(std::find(subkeys.begin(), subkeys.end(), L"Skyvane"), subkeys.end());
}

TEST_F(SimhostTest, QueryReportsMissingValuesAndSmallBuffers) {
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(platform::RegOpenKey(L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters",
                                   RegAccess::Read, key),
              RegStatus::Ok);
    RegValue out;
    ASSERT_EQ(key->QueryValue(L"ScopeAddress", out, 1024), RegStatus::Ok);
    // Two bytes for each character plus a two-byte terminator: 13 characters make 28 bytes. That
    // is why the limit of 8 in the next query gives MoreData.
    EXPECT_EQ(out.data.size(), 2 * std::string("192.168.137.1").size() + 2);
    EXPECT_EQ(key->QueryValue(L"ScopeAddress", out, 8), RegStatus::MoreData);
    EXPECT_EQ(key->QueryValue(L"Nothing", out, 1024), RegStatus::NotFound);
    // The access asked for when the key was opened decides this, so the write is refused although
    // the test may write elsewhere.
    EXPECT_EQ(key->SetValue(L"X", Value(RegType::Sz, {0, 0})), RegStatus::AccessDenied)
        << "opened for reading";
    std::unique_ptr<RegistryKey> missing;
    EXPECT_EQ(platform::RegOpenKey(L"SOFTWARE\\Nope", RegAccess::Read, missing), RegStatus::NotFound);
}

TEST_F(SimhostTest, HostedAdapterIsFoundAsTheProgramLooksForIt) {
    const std::wstring classKey =
        L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(platform::RegOpenKey(classKey, RegAccess::Read, key), RegStatus::Ok);
    std::vector<std::wstring> subkeys;
    key->EnumSubKeys(subkeys);
    std::wstring guid;
    for (const auto& sub : subkeys) {
        // The numbered adapter keys must be listed before Properties, since the search ends here
        // and would miss an adapter that follows it.
        if (sub == L"Properties") {
            break;
        }
        std::unique_ptr<RegistryKey> adapter;
        ASSERT_EQ(platform::RegOpenKey(classKey + L"\\" + sub, RegAccess::Read, adapter), RegStatus::Ok);
        RegValue desc;
        // Whole byte arrays are compared, terminator included, so a description that merely starts
        // with this text does not match.
        if (adapter->QueryValue(L"DriverDesc", desc, 1024) == RegStatus::Ok &&
            desc.data == Value(RegType::Sz, HostStoreText("Microsoft Hosted Network Virtual Adapter")).data) {
            RegValue id;
            ASSERT_EQ(adapter->QueryValue(L"NetCfgInstanceId", id, 1024), RegStatus::Ok);
            guid.clear();
            // Takes the low byte of each UTF-16 unit, which is enough for a GUID's ASCII text, and
            // leaves out the terminator. The 38 characters are stored in 78 bytes: the last index
            // used is 74, as 74 + 3 < 78, and 76 is left out.
            for (std::size_t i = 0; i + 3 < id.data.size(); i += 2) {
                guid += static_cast<wchar_t>(id.data[i]);
            }
            EXPECT_EQ(sub, L"0012");
        }
    }
    EXPECT_EQ(guid, L"{8F3A2C61-5B7D-4E19-A2C4-6D1E9B0F7A35}");
    std::unique_ptr<RegistryKey> connection;
    // The GUID read from the adapter's class key is the only link to its connection name, so this
    // path fails to open if the two parts of the seeded registry disagree.
    ASSERT_EQ(platform::RegOpenKey(
                  L"SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\" +
                      guid + L"\\Connection",
                  RegAccess::Read, connection),
              RegStatus::Ok);
    RegValue name;
    ASSERT_EQ(connection->QueryValue(L"Name", name, 1024), RegStatus::Ok);
    EXPECT_EQ(name.data, HostStoreText("Local Area Connection* 12"));
}

TEST_F(SimhostTest, DeleteTreeRemovesKeyWithEverythingBelow) {
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(platform::RegCreateKey(L"SOFTWARE\\Tree\\A\\B", RegAccess::AllAccess, key), RegStatus::Ok);
    ASSERT_EQ(key->SetValue(L"V", Value(RegType::Dword, {1, 0, 0, 0})), RegStatus::Ok);
    // The sibling's name begins with "Tree", so a delete that compared only the start of the path
    // would remove it as well.
    ASSERT_EQ(platform::RegCreateKey(L"SOFTWARE\\TreeSibling", RegAccess::AllAccess, key), RegStatus::Ok);
    EXPECT_EQ(platform::RegDeleteKeyTree(L"software\\tree"), RegStatus::Ok);
    std::unique_ptr<RegistryKey> gone;
    EXPECT_EQ(platform::RegOpenKey(L"SOFTWARE\\Tree\\A\\B", RegAccess::Read, gone), RegStatus::NotFound);
    EXPECT_EQ(platform::RegOpenKey(L"SOFTWARE\\Tree", RegAccess::Read, gone), RegStatus::NotFound);
    EXPECT_EQ(platform::RegOpenKey(L"SOFTWARE\\TreeSibling", RegAccess::Read, gone), RegStatus::Ok);
    // Deleting a tree that is already gone is reported, not quietly accepted.
    EXPECT_EQ(platform::RegDeleteKeyTree(L"SOFTWARE\\Tree"), RegStatus::NotFound);
}

TEST_F(SimhostTest, WritesNeedElevation) {
    // Elevation is switched off through the control tool after the fixture is set up, and the very
    // next open in this process must see it.
    MustCtl({"set", "elevated", "no"});
    std::unique_ptr<RegistryKey> key;
    // The refusal comes at the open, when write access is asked for, not at a later SetValue; the
    // same key still opens for reading.
    EXPECT_EQ(
        platform::RegOpenKey(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", RegAccess::SetValue, key),
        RegStatus::AccessDenied);
    EXPECT_EQ(
        platform::RegOpenKey(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", RegAccess::Read, key),
        RegStatus::Ok);
    EXPECT_EQ(platform::RegCreateKey(L"SOFTWARE\\Skyvane", RegAccess::AllAccess, key),
              RegStatus::AccessDenied);
}

TEST_F(SimhostTest, ProgramAndToolsShareOneRegistry) {
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(platform::RegCreateKey(L"SOFTWARE\\Skyvane", RegAccess::AllAccess, key), RegStatus::Ok);
    ASSERT_EQ(key->SetValue(L"SharedConnection", Value(RegType::Sz, HostStoreText("Ethernet"))),
              RegStatus::Ok);
    // The bytes were written through the platform interface inside this process and are read back
    // as text by the tool.
    EXPECT_EQ(Ctl({"reg-get", "SOFTWARE\\Skyvane", "SharedConnection"}).out, "1\tEthernet\n");
}

TEST_F(SimhostTest, ConcurrentWritersLoseNoUpdate) {
    {
        // The inner scope drops this store before the writers start, with the counter already set
        // to 0 for them.
        auto store = HostStore::Open(Root());
        store->SetFact("counter", "0");
    }
    constexpr int kThreads = 4;
    constexpr int kIncrements = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this] {
            auto store = HostStore::Open(Root());  // one connection per writer, as per process
            for (int i = 0; i < kIncrements; ++i) {
                // Reading and writing back must be one transaction. Otherwise two writers could
                // both read 7 and both write 8, and one increment would be lost.
                store->Transaction([&] {
                    const int value = std::atoi(store->Fact("counter").c_str());
                    store->SetFact("counter", std::to_string(value + 1));
                });
            }
        });
    }
    // Meanwhile other processes change the machine too.
    StartHotspot();
    for (int i = 0; i < 5; ++i) {
        // Gives five different clients, with addresses ending in 00 to 04 and .10 to .14, which
        // the client count at the end relies on.
        MustCtl(
            {"client-join", "aa:bb:cc:dd:ee:0" + std::to_string(i), "192.168.173." + std::to_string(10 + i)});
    }
    for (auto& thread : threads) {
        thread.join();
    }
    auto store = HostStore::Open(Root());
    // 4 threads with 50 increments each must give exactly 200.
    EXPECT_EQ(store->Fact("counter"), std::to_string(kThreads * kIncrements));
    EXPECT_EQ(store->GetHostedNetwork().clients.size(), 5u);
}

}  // namespace
}  // namespace skyvane::simhost::testing

namespace skyvane::simhost::testing {
namespace {

TEST_F(SimhostTest, SimultaneousFirstOpensSeedTheMachineOnce) {
    const std::string fresh = Root() + "/fresh";
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        // Each thread drops its store at once, since only the race to create it matters. Capturing
        // the path by reference is fine because the threads are joined before it goes away.
        threads.emplace_back([&fresh] { HostStore::Open(fresh); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    auto store = HostStore::Open(fresh);
    // Exact counts are compared so that entries added by a second seeding would show.
    EXPECT_EQ(
        store->RegSubKeys("SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}")
            .size(),
        14u);  // 0000-0012 and Properties
    EXPECT_EQ(store->Adapters().size(), 4u);
}

}  // namespace
}  // namespace skyvane::simhost::testing
