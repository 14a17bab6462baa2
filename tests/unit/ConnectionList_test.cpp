/*
 * Follows the internet connection from the raw bytes of a connection file to the setting that is
 * saved. ParseConnectionFile turns bytes into entries, and BestConnectionName picks one of them by
 * metric. InternetSourceItems makes list items from the entries, and the text table renders those
 * in a language. The selected position is then turned into a connection name or a settings value,
 * and ApplyInternetSourceSetting leads from the saved value back to a position. Most inputs are
 * fixture files, so a changed fixture can affect several tests at once.
 */
#include "core/sharing/ConnectionList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/sharing/InternetSource.h"
#include "core/text/TextTable.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

// Opened as binary so that line ends and the byte-order mark reach the parser unchanged. A missing
// fixture is reported and gives an empty vector, since ASSERT cannot be used in a function that
// returns a value.
std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/conn/" + name, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << "cannot open fixture " << name;
    // The braces still select the constructor that takes a range, because stream iterators do not
    // convert to bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// For files that must parse. A missing result is reported as a failure and replaced by an empty
// list, so the calling test can go on without reading an empty optional.
std::vector<ConnectionEntry> Load(const std::string& name) {
    auto connections = ParseConnectionFile(ReadFixture(name));
    EXPECT_TRUE(connections.has_value()) << name;
    return connections.value_or(std::vector<ConnectionEntry>());
}

std::vector<std::wstring> Names(const std::vector<ConnectionEntry>& connections) {
    std::vector<std::wstring> names;
    for (const ConnectionEntry& entry : connections) {
        names.push_back(entry.name);
    }
    return names;
}

// Joins names for failure messages. The brackets make empty names and stray spaces visible.
std::string Printable(const std::vector<std::wstring>& texts) {
    std::string joined;
    for (const std::wstring& text : texts) {
        joined += "[" + EncodeUtf8(text) + "]";
    }
    return joined;
}

const std::wstring kEth = L"Intel(R) Ethernet Connection I219-V";
const std::wstring kWifi = L"Intel(R) Dual Band Wireless-AC 8265";

// Items stay text, numbers included: the metric is the last one, L"25" for Ethernet and L"-1" for
// Bluetooth. Judging whether it is a usable number is left to BestConnectionName.
TEST(ConnectionList, ReadsEveryItemAsWritten) {
    const std::vector<ConnectionEntry> expected = {
        {L"[INTCON]", L"Ethernet", kEth, L"2", L"7", L"25"},
        {L"[NETCON]", L"Bluetooth Network Connection", L"Bluetooth Device (PAN)", L"7", L"9", L"-1"},
    };
    EXPECT_EQ(Load("one_connected.txt"), expected);  // the byte-order mark is not part of the tag
}

TEST(ConnectionList, Files) {
    struct Row {
        const char* file;
        std::vector<std::wstring> names;
        std::wstring best;
    };
    // With equal metrics the connection listed first wins. The VirtualBox adapter stays among the
    // names although Ethernet is the best one. The file with only a byte-order mark goes through
    // Load, so it must parse to a list without entries, unlike the empty file further down, which
    // gives no list at all.
    const Row rows[] = {
        {"one_connected.txt", {L"Ethernet", L"Bluetooth Network Connection"}, L"Ethernet"},
        {"two_metrics.txt", {L"Ethernet", L"Wi-Fi"}, L"Wi-Fi"},
        {"equal_metrics.txt", {L"Ethernet", L"Wi-Fi"}, L"Ethernet"},
        {"virtualbox_lowest.txt", {L"Ethernet", L"VirtualBox Host-Only Network"}, L"Ethernet"},
        {"netcon_connected.txt", {L"Ethernet", L"USB Modem"}, L"USB Modem"},
        {"none_connected.txt", {L"Ethernet", L"Wi-Fi"}, L""},
        {"polish_names.txt",
         {L"Po\u0142\u0105czenie lokalne", L"Po\u0142\u0105czenie sieci bezprzewodowej"},
         L"Po\u0142\u0105czenie lokalne"},
        // Skipped: no delimiters, five items, no tag, empty, and the piece without a line feed.
        // A seventh item replaced the Wi-Fi line's metric 3 with 9.
        {"malformed.txt", {L"Ethernet", L"Wi-Fi"}, L"Wi-Fi"},
        {"lf_only_no_bom.txt", {L"Ethernet"}, L"Ethernet"},
        {"bom_only.txt", {}, L""},
    };
    for (const Row& row : rows) {
        const std::vector<ConnectionEntry> connections = Load(row.file);
        EXPECT_EQ(Names(connections), row.names) << row.file << ": " << Printable(Names(connections));
        EXPECT_EQ(BestConnectionName(connections), row.best) << row.file;
    }
}

TEST(ConnectionList, ExtraItemsReplaceTheMetric) {
    const std::vector<ConnectionEntry> connections = Load("malformed.txt");
    // Stops the test here if the count is wrong, because the lines below read the second entry.
    ASSERT_EQ(connections.size(), 2u);
    EXPECT_EQ(connections[1].metric, L"9");
    // The item just before the metric is untouched, so the surplus one overwrites the metric and
    // does not shift the others.
    EXPECT_EQ(connections[1].index, L"12");
}

// No value and an empty list are different answers: without a value a caller can keep what it had,
// while an empty list says there are no connections.
TEST(ConnectionList, EmptyFileKeepsThePreviousList) {
    EXPECT_FALSE(ParseConnectionFile(ReadFixture("empty.txt")).has_value());
    EXPECT_FALSE(ParseConnectionFile({0x00}).has_value());  // one odd byte holds no unit
}

// The cut follows the order in the file and comes before the choice, so an adapter after the
// twentieth cannot be the best one, whatever its metric.
TEST(ConnectionList, KeepsTheFirstTwentyAdapters) {
    const std::vector<ConnectionEntry> connections = Load("many_adapters.txt");
    ASSERT_EQ(connections.size(), kConnectionCapacity);
    EXPECT_EQ(connections.front().name, L"Ethernet 1");
    EXPECT_EQ(connections.back().name, L"Ethernet 20");
    EXPECT_EQ(BestConnectionName(connections), L"Ethernet 20");  // metric 80, lowest of those kept
}

// Taken as 0, "x5" and the empty text would beat every real metric, and the huge number does not
// fit an integer. With those three passed over, 40 wins against 9000.
TEST(ConnectionList, MetricsThatAreNotNumbersArePassedOver) {
    const std::vector<ConnectionEntry> connections = {
        {L"[INTCON]", L"Odd", kEth, L"2", L"1", L"x5"},
        {L"[INTCON]", L"Empty", kEth, L"2", L"2", L""},
        {L"[INTCON]", L"Huge", kEth, L"2", L"3", L"99999999999999999999999"},
        {L"[INTCON]", L"Wi-Fi", kWifi, L"2", L"4", L"40"},
        {L"[INTCON]", L"Far", kWifi, L"2", L"5", L"9000"},
    };
    EXPECT_EQ(BestConnectionName(connections), L"Wi-Fi");
}

// GoogleTest makes a new fixture object for each test, so the text table is filled afresh every
// time.
class InternetSourceTest : public ::testing::Test {
protected:
    void SetUp() override { texts_.FillTextTable(); }

    // Runs the whole chain for one fixture: load, make items, render them in the given language.
    std::vector<std::wstring> ItemTexts(const std::string& file, int language = language::kEnglish) const {
        return InternetSourceItemTexts(InternetSourceItems(Load(file)), texts_, language);
    }

    TextTable texts_;
};

// A connection is listed only if it is connected: one_connected.txt holds two entries but offers
// Ethernet alone. The best item comes first and appears when there are two connections to choose
// from, and the ad-hoc item is last even when it is the only one.
TEST_F(InternetSourceTest, ItemsPerFile) {
    const std::wstring adHoc = L"Without Internet access (Ad-hoc)";
    struct Row {
        const char* file;
        std::vector<std::wstring> items;
    };
    const Row rows[] = {
        {"none_connected.txt", {adHoc}},
        {"one_connected.txt", {L"Ethernet", adHoc}},
        {"two_metrics.txt", {L"Best internet connection (Wi-Fi)", L"Ethernet", L"Wi-Fi", adHoc}},
        {"virtualbox_lowest.txt",
         {L"Best internet connection (Ethernet)", L"Ethernet", L"VirtualBox Host-Only Network", adHoc}},
    };
    for (const Row& row : rows) {
        const std::vector<std::wstring> items = ItemTexts(row.file);
        EXPECT_EQ(items, row.items) << row.file << ": " << Printable(items);
    }
}

// An item is a text number and a name. Without a number the name is shown as it is; with one, the
// text is looked up on rendering, so the same items serve English and Polish.
TEST_F(InternetSourceTest, ItemsAreNumbersUntilRendered) {
    const std::vector<InternetSourceItem> expected = {{text_entry::kBestConnection, L"Wi-Fi"},
                                                      {std::nullopt, L"Ethernet"},
                                                      {std::nullopt, L"Wi-Fi"},
                                                      {text_entry::kWithoutInternet, L""}};
    EXPECT_EQ(InternetSourceItems(Load("two_metrics.txt")), expected);
    EXPECT_EQ(ItemTexts("two_metrics.txt", language::kPolish).front(),
              L"Najlepsze po\u0142\u0105czenie internetowe (Wi-Fi)");
}

TEST_F(InternetSourceTest, SelectedSource) {
    const std::vector<ConnectionEntry> one = Load("one_connected.txt");
    const std::vector<ConnectionEntry> two = Load("two_metrics.txt");
    const std::vector<std::wstring> oneItems = ItemTexts("one_connected.txt");
    const std::vector<std::wstring> twoItems = ItemTexts("two_metrics.txt");
    struct Row {
        const char* name;
        // A reference, so the lists have to be declared before the rows and outlive them.
        const std::vector<ConnectionEntry>& connections;
        const std::vector<std::wstring>& items;
        int selected;
        std::wstring expected;
    };
    // The best item names the connection it had when built; the source is worked out anew.
    std::vector<std::wstring> staleItems = twoItems;
    staleItems[0] = L"Best internet connection (Ethernet)";
    const std::vector<std::wstring> adHocOnly = ItemTexts("none_connected.txt");
    // Position gives the meaning. The last item is ad-hoc and yields an empty name, also when it
    // is at 0 as the only item. Position 0 is the best item in the list of four, but a plain
    // connection in the list of two. Positions outside the list yield an empty name too.
    const Row rows[] = {
        {"single connection", one, oneItems, 0, L"Ethernet"},
        {"single: ad-hoc", one, oneItems, 1, L""},
        {"best", two, twoItems, 0, L"Wi-Fi"},
        {"best from the table, not the text", two, staleItems, 0, L"Wi-Fi"},
        {"named", two, twoItems, 1, L"Ethernet"},
        {"ad-hoc", two, twoItems, 3, L""},
        {"no selection", two, twoItems, -1, L""},
        {"past the end", two, twoItems, 9, L""},
        {"only ad-hoc", two, adHocOnly, 0, L""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SelectedInternetSource(row.connections, row.items, row.selected), row.expected) << row.name;
    }
}

TEST_F(InternetSourceTest, SettingValue) {
    const std::vector<std::wstring> one = ItemTexts("one_connected.txt");
    const std::vector<std::wstring> two = ItemTexts("two_metrics.txt");
    const std::vector<std::wstring> polish = ItemTexts("polish_names.txt");
    struct Row {
        const char* name;
        const std::vector<std::wstring>& items;
        int selected;
        std::string expected;
    };
    // The best and ad-hoc items are saved as fixed markers and not as their texts, so the value
    // does not depend on the language. In the last row two letters are outside the code page, and
    // each becomes one question mark.
    const Row rows[] = {
        {"best", two, 0, "_auto*"},
        {"ad-hoc", two, 3, "_none*"},
        {"named", two, 2, "Wi-Fi"},
        {"single connection", one, 0, "Ethernet"},
        {"single: ad-hoc", one, 1, "_none*"},
        {"no selection", two, -1, ""},
        // Outside Windows-1252 (a Polish system's code page would hold them): the settings file
        // gets the code page's stand-ins, and loading falls back to the first item.
        {"name outside the code page", polish, 1, "Po??czenie lokalne"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(InternetSourceSettingValue(row.items, row.selected), row.expected) << row.name;
    }
}

TEST_F(InternetSourceTest, ApplySetting) {
    const std::vector<std::wstring> two = ItemTexts("two_metrics.txt");
    const std::vector<std::wstring> twoPolish = ItemTexts("two_metrics.txt", language::kPolish);
    struct Row {
        const char* name;
        const std::vector<std::wstring>& items;
        std::string value;
        int expected;
    };
    // The marker "_none*" selects the last item, here 3 of 0 to 3, in either language. A name is
    // compared without regard to case, and one that is not found falls back to position 0.
    const Row rows[] = {
        {"_none* in English", two, "_none*", 3},
        {"_none* in Polish", twoPolish, "_none*", 3},
        {"_auto*", two, "_auto*", 0},
        {"exact name", two, "Wi-Fi", 2},
        {"name in another case", two, "ETHERNET", 1},
        {"name no longer listed", two, "USB Modem", 0},
        {"empty value", two, "", 0},
        {"the ad-hoc text is not a name", two, "Without Internet access (Ad-hoc)", 3},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ApplyInternetSourceSetting(row.items, row.value), row.expected) << row.name;
    }
    // With no items there is nothing to select, not even for the ad-hoc marker.
    EXPECT_EQ(ApplyInternetSourceSetting({}, "_none*"), -1);
}

// The accented letter exists in the code page as the single byte E9, so this name survives saving.
// The last line uses C9, its capital form, so the bytes must be decoded before case is ignored.
TEST_F(InternetSourceTest, CodePageNameRoundTrip) {
    const std::vector<std::wstring> items = {L"Best internet connection (Ethernet)", L"Ethernet",
                                             L"Connexion au r\u00e9seau local",
                                             L"Without Internet access (Ad-hoc)"};
    const std::string value = InternetSourceSettingValue(items, 2);
    EXPECT_EQ(value, "Connexion au r\xE9seau local");
    EXPECT_EQ(ApplyInternetSourceSetting(items, value), 2);
    EXPECT_EQ(ApplyInternetSourceSetting(items, "CONNEXION AU R\xC9SEAU LOCAL"), 2);
}

TEST_F(InternetSourceTest, FindIgnoringCase) {
    const std::vector<std::wstring> items = {L"Ethernet", L"Po\u0142\u0105czenie lokalne", L"\u00c9tape",
                                             L"K\u1EBFt n\u1ED1i", L"Wi-Fi"};
    struct Row {
        std::wstring text;
        int expected;
    };
    // Ignoring case has to work beyond ASCII, here for Polish, French and Vietnamese letters. The
    // whole text must match: "Wi-Fi 2" does not find "Wi-Fi", and an empty text finds nothing.
    const Row rows[] = {
        {L"ethernet", 0},   {L"PO\u0141\u0104CZENIE LOKALNE", 1},
        {L"\u00e9TAPE", 2}, {L"K\u1EBET N\u1ED0I", 3},
        {L"WI-FI", 4},      {L"Wi-Fi 2", -1},
        {L"", -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FindItemIgnoringCase(items, row.text), row.expected) << EncodeUtf8(row.text);
    }
}

TEST(InternetSource, SelectionAfterRefill) {
    struct Row {
        int remembered;
        int count;
        int expected;
    };
    // A remembered position is kept while it fits and otherwise pulled into range: 5 of 3 becomes
    // 2, and -1 of 3 becomes 0. An empty list gives -1, even for a remembered 0.
    const Row rows[] = {{-1, 3, 0}, {1, 3, 1}, {2, 3, 2}, {5, 3, 2}, {3, 1, 0}, {-1, 0, -1}, {0, 0, -1}};
    for (const Row& row : rows) {
        EXPECT_EQ(SelectionAfterRefill(row.remembered, row.count), row.expected)
            << "remembered " << row.remembered << " of " << row.count;
    }
}

}  // namespace
}  // namespace skyvane
