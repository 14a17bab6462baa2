/*
 * Checks the generated hotspot password and the text shown in the details window. The password
 * tests replace the random source with fixed functions, so the exact result can be compared. The
 * details tests fill a HotspotDetails by hand and compare its rows and title in each language
 * against the text table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/hotspot/GeneratedPassword.h"
#include "core/hotspot/HotspotDetails.h"
#include "core/text/TextTable.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

TEST(GeneratedPassword, NineCharactersFromTheAlphabetForAnySource) {
    struct Row {
        const char* name;
        UniformRandom source;
        std::wstring expected;
    };
    // Captured by reference and counted up by the third source: nine calls return 0 to 8, which
    // gives "123456789". That source starts from 0 only once, so its row can be used for a single
    // password.
    std::uint32_t next = 0;
    // Each number from the source is a position in the alphabet: 0 gives "1" and 35 gives "z". The
    // last source returns 46 for a bound of 36, and the expected "a" is position 10, which is 46
    // less 36.
    const Row rows[] = {
        {"lowest", [](std::uint32_t) { return 0u; }, L"111111111"},
        {"highest", [](std::uint32_t bound) { return bound - 1; }, L"zzzzzzzzz"},
        {"counting", [&](std::uint32_t) { return next++; }, L"123456789"},
        {"out of range stays inside", [](std::uint32_t bound) { return bound + 10; }, L"aaaaaaaaa"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MakeGeneratedPassword(row.source), row.expected) << row.name;
    }
    std::uint32_t askedBound = 0;
    MakeGeneratedPassword([&](std::uint32_t bound) {
        askedBound = bound;
        return 0u;
    });
    // The source is asked for a number below 36, the size of the alphabet. Only the bound of the
    // latest call is kept for this check.
    EXPECT_EQ(askedBound, 36u);
}

TEST(HotspotDetails, NineRowsInOrder) {
    TextTable texts;
    texts.FillTextTable();
    // The shared connection is left unset here so that its row shows "-" in the loop. It is filled
    // in after the loop to check the other case.
    HotspotDetails details;
    details.ssid = L"my.Hotspot";
    details.maxClients = L"100";
    details.authentication = L"WPA2-Personal";
    details.cipher = L"CCMP";
    details.bssid = L"5e:51:4f:3a:8e:21";
    details.scopeAddress = L"192.168.137.1";
    details.standaloneDhcpAddress = L"192.168.173.1";
    details.channel = L"11";
    details.userKey = L"k3y-pa55";
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto rows = HotspotDetailsRows(texts, language, details);
        using namespace text_entry;
        const TextId labels[] = {kSsidRow,      kMaxClientsRow, kAuthenticationRow,   kCipherRow, kBssidRow,
                                 kAddressesRow, kChannelRow,    kSharedConnectionRow, kUserKeyRow};
        // Two values differ from what was set: the lower-case bssid is shown in capitals, and the
        // two addresses are joined into one row.
        const std::wstring values[] = {L"my.Hotspot",
                                       L"100",
                                       L"WPA2-Personal",
                                       L"CCMP",
                                       L"5E:51:4F:3A:8E:21",
                                       L"192.168.137.1 / 192.168.173.1",
                                       L"11",
                                       L"-",
                                       L"k3y-pa55"};
        // The count comes from the rows, so a row added to the details needs an entry in both
        // arrays above.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].first, texts.Text(language, labels[i])) << language << " row " << i;
            // Without this, a label missing from the text table would pass, as both sides of the
            // comparison above would be empty.
            EXPECT_FALSE(rows[i].first.empty()) << language << " row " << i;
            EXPECT_EQ(rows[i].second, values[i]) << language << " row " << i;
        }
    }
    details.sharedConnection = L"Ethernet";
    EXPECT_EQ(HotspotDetailsRows(texts, 0, details)[7].second, L"Ethernet");
}

TEST(HotspotDetails, TitleOrderOfEachLanguage) {
    TextTable texts;
    texts.FillTextTable();
    EXPECT_EQ(HotspotDetailsTitle(texts, language::kEnglish, L"Cafe"), L"Cafe details");
    // English puts the name before the word and is checked above. The loop starts at 1 to leave it
    // out, and the other languages put their word first.
    for (int language = 1; language < kLanguageCount; ++language) {
        const std::wstring word = texts.Text(language, text_entry::kDetailsWord);
        EXPECT_FALSE(word.empty()) << language;
        EXPECT_EQ(HotspotDetailsTitle(texts, language, L"Cafe"), word + L" Cafe") << language;
    }
}

}  // namespace
}  // namespace skyvane
