/*
 * Feeds HotspotDetails to HotspotDetailsRows and compares the label and value pairs it returns.
 * Whether a band is given decides which kind of hotspot the rows describe, so one test sets it and
 * goes through every language, and the other leaves it out. Expected labels are looked up in a
 * TextTable, which therefore has to be filled first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/hotspot/HotspotDetails.h"
#include "core/text/TextTable.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

// Windows' mobile hotspot reports a band and a client count, and none of the hosted network's
// cipher, BSSID or channel.
TEST(HotspotDetailsMobile, BandAndClientsInPlaceOfTheHostedNetworksRows) {
    TextTable texts;
    texts.FillTextTable();
    struct Row {
        const char* name;
        HotspotDetails details;
        std::wstring values[kDetailsRowCount];
    };
    HotspotDetails full;
    full.ssid = L"DESKTOP-7 hotspot";
    full.userKey = L"k3y;pa55";
    full.band = L"5 GHz";
    full.clientCount = L"2";
    full.maxClients = L"8";
    full.scopeAddress = L"192.168.137.1";
    full.sharedConnection = L"Ethernet";
    // What is left unset has to show as a dash, and the client row as "- / -".
    HotspotDetails bare;
    bare.ssid = L"bare";
    bare.userKey = L"12345678";
    bare.band = L"2.4 GHz";
    const Row rows[] = {
        {"everything the mobile hotspot reports",
         full,
         {L"DESKTOP-7 hotspot", L"2 / 8", L"-", L"-", L"-", L"192.168.137.1", L"5 GHz", L"Ethernet",
          L"k3y;pa55"}},
        {"only name, key and band",
         bare,
         {L"bare", L"- / -", L"-", L"-", L"-", L"-", L"2.4 GHz", L"-", L"12345678"}},
    };
    using namespace text_entry;
    // Matched by index with the values of each Row, so a row that is added or moved has to change
    // in both places.
    const TextId labels[] = {kSsidRow,      kClientsLabel, kAuthenticationRow,   kCipherRow, kBssidRow,
                             kAddressesRow, kBandLabel,    kSharedConnectionRow, kUserKeyRow};
    for (const Row& row : rows) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const auto shown = HotspotDetailsRows(texts, language, row.details);
            for (std::size_t i = 0; i < kDetailsRowCount; ++i) {
                EXPECT_EQ(shown[i].first, texts.Text(language, labels[i])) << row.name << " row " << i;
                EXPECT_EQ(shown[i].second, row.values[i]) << row.name << " row " << i;
            }
            // Looks the key up by its constant, which has to keep pointing at the row that shows
            // it.
            EXPECT_EQ(shown[kDetailsKeyRow].second, row.details.userKey) << row.name;
        }
    }
}

// Without a band the rows stay the hosted network's, with the maximum and the channel.
TEST(HotspotDetailsMobile, NoBandIsTheHostedNetwork) {
    TextTable texts;
    texts.FillTextTable();
    HotspotDetails details;
    details.ssid = L"my.Hotspot";
    details.maxClients = L"100";
    details.channel = L"11";
    // Set so that row 1 can go wrong: it has to read 100 and not "3 / 100".
    details.clientCount = L"3";
    const auto shown = HotspotDetailsRows(texts, 0, details);
    EXPECT_EQ(shown[1].first, texts.Text(language::kEnglish, text_entry::kMaxClientsRow));
    EXPECT_EQ(shown[1].second, L"100");
    EXPECT_EQ(shown[6].first, texts.Text(language::kEnglish, text_entry::kChannelRow));
    EXPECT_EQ(shown[6].second, L"11");
}

}  // namespace
}  // namespace skyvane
