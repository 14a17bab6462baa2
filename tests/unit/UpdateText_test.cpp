#include "core/update/UpdateText.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/text/TextTable.h"
#include "core/update/AboutPage.h"
#include "core/update/UpdateFetch.h"
#include "core/update/WebAddress.h"

namespace skyvane {
namespace {

// The tables below spell this marker out in their texts, so the version here and those texts must
// change together.
const std::string kMarker = UpdateMarker("Skyvane", "3.2.1");

// Binary mode keeps the carriage returns of crlf.txt; on Windows, text mode would turn CR LF into
// LF before the parser sees it.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/update/" + name, std::ios::binary);
    // A missing file is reported by name here, and the test goes on with an empty text.
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(UpdateText, MarkerNamesProductAndVersion) {
    EXPECT_EQ(kMarker, "# Skyvane_App3.2.1");
}

TEST(UpdateText, FixtureTexts) {
    struct Row {
        const char* file;
        bool available;
        std::string version;
        std::string address;
    };
    // A version may be present although nothing is announced, as with status 4 or a refused
    // address, so available has to be looked at first. The version with HTML in it is passed on as
    // it stands; escaping is left to the code that builds the page.
    const Row rows[] = {
        {"announce.txt", true, "3.3.0", "https://skyvane.example/download/3.3.0/"},
        {"status4.txt", false, "3.3.0", ""},  // the version is read, but 4 does not announce
        // The line of 3.2.10 also holds "...App3.2.1"; listed first, it is the one read.
        {"longer_version_first.txt", true, "3.2.11", "https://skyvane.example/download/3.2.11/"},
        {"crlf.txt", true, "3.3.0", "https://skyvane.example/download/3.3.0/"},
        {"no_final_line_feed.txt", false, "", ""},
        {"no_line.txt", false, "", ""},
        {"robots_with_line.txt", true, "3.4.0", "http://skyvane.example/fallback/3.4.0/"},
        {"hostile_html_version.txt", true, "<b onmouseover=\"x()\">3.3.0</b><script>alert(1)</script>",
         "https://skyvane.example/d/?a=1&b=2"},
        {"hostile_file_address.txt", false, "3.3.0", ""},
        {"hostile_javascript_address.txt", false, "3.3.0", ""},
    };
    for (const Row& row : rows) {
        const UpdateInfo info = ParseUpdateText(Fixture(row.file), kMarker);
        EXPECT_EQ(info.available, row.available) << row.file;
        EXPECT_EQ(info.newVersion, row.version) << row.file;
        EXPECT_EQ(info.downloadAddress, row.address) << row.file;
    }
}

TEST(UpdateText, Lines) {
    struct Row {
        std::string text;
        bool available;
        std::string version;
    };
    const Row rows[] = {
        {"# Skyvane_App3.2.1-->5-->3.3.0-->http://a.example/-->\n", true, "3.3.0"},
        {"other\n\n# Skyvane_App3.2.1-->5-->3.3.0-->http://a.example/-->\nlast", true, "3.3.0"},
        {"x # Skyvane_App3.2.1 y-->12-->4.0-->http://a.example/-->ignored\n", true, "4.0"},
        {"# Skyvane_App3.2.1--> 5 --> 3.3.0 --> http://a.example/ -->\n", true,
         "3.3.0"},  // blanks around fields
        {"# Skyvane_App3.2.1-->5abc-->3.3.0-->http://a.example/-->\n", true, "3.3.0"},  // leading digits
        {"# Skyvane_App3.2.1-->abc-->3.3.0-->http://a.example/-->\n", false, "3.3.0"},  // no digits: 0
        {"# Skyvane_App3.2.1-->-7-->3.3.0-->http://a.example/-->\n", false, "3.3.0"},
        {"# Skyvane_App3.2.1-->99999999999999999999-->3.3.0-->http://a.example/-->\n", true, "3.3.0"},
        {"# Skyvane_App3.2.1-->5-->3.3.0-->http://a.example/\n", false,
         "3.3.0"},  // the address is not closed
        {"# Skyvane_App3.2.1-->5-->3.3.0\n", false, ""},
        {"# Skyvane_App3.2.1-->5\n", false, ""},  // fewer than two fields: status 0
        {"# Skyvane_App3.2.1\n", false, ""},
        {"# skyvane_app3.2.1-->5-->3.3.0-->http://a.example/-->\n", false, ""},  // the marker's case counts
        {"# Skyvane_App3.2.-->5-->3.3.0-->http://a.example/-->\n", false, ""},
        {"", false, ""},
        {"\n\n\n", false, ""},
    };
    for (const Row& row : rows) {
        const UpdateInfo info = ParseUpdateText(row.text, kMarker);
        EXPECT_EQ(info.available, row.available) << row.text;
        EXPECT_EQ(info.newVersion, row.version) << row.text;
        // An address is present exactly when an update is announced, so a refused line leaves no
        // link behind.
        EXPECT_EQ(info.downloadAddress.empty(), !row.available) << row.text;
    }
}

// The status field comes from the network: any digits at all must read as a defined number, the
// same where long is 32 bits (Windows) as where it is 64.
TEST(UpdateText, LeadingNumberIsAtoiClampedToInt) {
    struct Row {
        std::string field;
        int value;
    };
    // The limits are tried one step to each side: 2147483647 fits, and 2147483648 is held at
    // INT_MAX. 214748364 is INT_MAX without its last digit, so it must still pass unchanged, while
    // 21474836470 has one digit too many. The long run of zeros shows that the value decides and
    // not the number of digits, and 5000 nines exceed any built-in integer type, so the limit has
    // to apply while the digits are being read.
    const Row rows[] = {
        {"5", 5},
        {"12abc", 12},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {" \t 42", 42},  // leading white space, as atoi skips it
        {"\r\n\v\f9", 9},
        {"4 2", 4},
        {"", 0},
        {"   ", 0},
        {"+", 0},
        {"-", 0},
        {"abc", 0},
        {"- 5", 0},  // the sign must touch the digits
        {"+-5", 0},
        {"214748364", 214748364},
        {"2147483646", 2147483646},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"2147483649", INT_MAX},
        {"21474836470", INT_MAX},
        {"99999999999999999999", INT_MAX},  // twenty digits
        {"00000000000000000000000000000000002147483647", INT_MAX},
        {"-2147483647", -INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {std::string(5000, '9'), INT_MAX},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LeadingNumber(row.field), row.value) << '"' << row.field << '"';
    }
}

TEST(UpdateText, HugeStatusesStayOnTheirSideOfTheAnnouncingOne) {
    struct Row {
        const char* status;
        bool available;
    };
    // A wrapping 32-bit reading (the old one on Windows) gets the last three wrong.
    const Row rows[] = {
        {"2147483647", true},            // INT_MAX itself
        {"99999999999999999999", true},  // twenty digits
        {"-2147483648", false},          // INT_MIN itself
        {"2147483648", true},            // wraps to INT_MIN
        {"4294967300", true},            // 2^32 + 4 wraps to 4
        {"-4294967291", false},          // -(2^32 - 5) wraps to 5
    };
    for (const Row& row : rows) {
        // Puts the status into a complete line, so that reading the number and deciding on it are
        // tested together.
        const std::string text =
            "# Skyvane_App3.2.1-->" + std::string(row.status) + "-->3.3.0-->http://a.example/-->\n";
        EXPECT_EQ(ParseUpdateText(text, kMarker).available, row.available) << row.status;
    }
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    struct Row {
        std::string address;
        bool web;
    };
    const Row rows[] = {
        {"http://skyvane.example/", true},
        {"https://skyvane.example/download/3.3.0/?from=app&v=3.2.1#top", true},
        {"HTTPS://Skyvane.Example", true},
        {"http://user@skyvane.example:8080/x", true},
        {"http://127.0.0.1:8080/x%20y", true},
        {"", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http://:80/", false},
        {"https//skyvane.example/", false},
        {"file:///C:/Windows/System32/calc.exe", false},
        {"javascript:alert(1)", false},
        {"JavaScript:http://x", false},
        {" http://skyvane.example/", false},
        {"http://skyvane.example/ calc.exe", false},
        {"http://skyvane.example/\"onclick=\"x", false},
        {"http://skyvane.example/<script>", false},
        {"http://skyvane.example/a|b", false},
        {"http://skyvane.example/\r\n", false},
        {"http://skyvane.example/\xc3\xa9", false},
        {"ftp://skyvane.example/", false},
        {"\\\\server\\share\\setup.exe", false},
        {"C:\\Windows\\System32\\calc.exe", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsWebAddress(row.address), row.web) << row.address;
    }
}

TEST(UpdateFetch, FallbackOnlyWhenTheUpdateTextCannotBeDownloaded) {
    const std::string line = "# Skyvane_App3.2.1-->5-->3.3.0-->http://a.example/-->\n";
    const std::string fallbackLine = "# Skyvane_App3.2.1-->5-->3.4.0-->http://b.example/-->\n";
    struct Row {
        const char* name;
        std::optional<std::string> first;
        std::optional<std::string> fallback;
        std::vector<std::string> fetched;
        std::string version;  // empty: nothing announced
    };
    // nullopt stands for a failed download, and an empty string for a server that answered with
    // nothing. Only the first leads to a request to "F"; an answer without the line is final, even
    // though the fallback text would announce 3.4.0.
    const Row rows[] = {
        {"first has the line", line, fallbackLine, {"U"}, "3.3.0"},
        {"first answers without the line", std::string("nothing\n"), fallbackLine, {"U"}, ""},
        {"first answers empty", std::string(), fallbackLine, {"U"}, ""},
        {"first fails", std::nullopt, fallbackLine, {"U", "F"}, "3.4.0"},
        {"both fail", std::nullopt, std::nullopt, {"U", "F"}, ""},
    };
    for (const Row& row : rows) {
        std::vector<std::string> fetched;
        const UpdateInfo info = FetchUpdateInfo(
            [&](const std::string& address) {
                // Recording each address lets the test check the number and order of the requests
                // as well as the result.
                fetched.push_back(address);
                return address == "U" ? row.first : row.fallback;
            },
            UpdateSources{"U", "F", kMarker});
        EXPECT_EQ(fetched, row.fetched) << row.name;
        EXPECT_EQ(info.available, !row.version.empty()) << row.name;
        // The version is compared only for an announced update, since a refused line may still
        // leave one in the record.
        EXPECT_EQ(info.available ? info.newVersion : "", row.version) << row.name;
    }
}

// gtest builds a new fixture for each test, so each one fills and uses its own table.
class AboutPage : public testing::Test {
protected:
    void SetUp() override { texts.FillTextTable(); }
    TextTable texts;
};

TEST_F(AboutPage, UpdateLineBetweenTheTwoHalvesInEveryLanguage) {
    UpdateInfo update;
    update.available = true;
    update.newVersion = "3.3.0";
    update.downloadAddress = "https://skyvane.example/download/3.3.0/";
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::wstring line = texts.Text(language, text_entry::kVersionWord) + L"3.3.0" +
                                  texts.Text(language, text_entry::kIsAvailable) +
                                  L"<a href=\"https://skyvane.example/download/3.3.0/\"> Download</a>";
        EXPECT_EQ(UpdateLineHtml(texts, language, update), L"<br/>" + line + L"<br/>") << language;
        EXPECT_EQ(AboutPageHtml(texts, language, update),
                  texts.Text(language, text_entry::kAboutDetails) + L"<br/>" + line + L"<br/>" +
                      texts.Text(language, text_entry::kAboutFontEnd) +
                      texts.Text(language, text_entry::kAboutDescription))
            << language;
        EXPECT_EQ(AboutPageHtml(texts, language, UpdateInfo()),
                  texts.Text(language, text_entry::kAboutDetails) +
                      texts.Text(language, text_entry::kAboutFontEnd) +
                      texts.Text(language, text_entry::kAboutDescription))
            << language;
    }
}

TEST_F(AboutPage, HostileTextsAreEscapedOrLeftOut) {
    const UpdateInfo html = ParseUpdateText(Fixture("hostile_html_version.txt"), kMarker);
    const std::wstring line = UpdateLineHtml(texts, 0, html);
    // Row 0 is used so that the expected line can be spelled out in English. The tags and quotes
    // in the version become entities, and the '&' in the address becomes &amp;, so the only tags
    // left are the page's own line breaks and link.
    EXPECT_EQ(
        line,
        L"<br/>Version &lt;b onmouseover=&quot;x()&quot;&gt;3.3.0&lt;/b&gt;&lt;script&gt;alert(1)&lt;/"
        L"script&gt; is available: <a href=\"https://skyvane.example/d/?a=1&amp;b=2\"> Download</a><br/>");
    for (const char* file : {"hostile_file_address.txt", "hostile_javascript_address.txt"}) {
        const UpdateInfo info = ParseUpdateText(Fixture(file), kMarker);
        // Comparing with the page for no update shows that a refused address removes the whole
        // line, not just the link.
        EXPECT_EQ(AboutPageHtml(texts, 0, info), AboutPageHtml(texts, 0, UpdateInfo())) << file;
    }
    // Even a record that claims an announcement never carries a non-web address into the page.
    UpdateInfo forged;
    forged.available = true;
    forged.newVersion = "9";
    forged.downloadAddress = "javascript:alert(1)";
    // This record was never parsed, so the address has to be checked again where the line is
    // built.
    EXPECT_EQ(UpdateLineHtml(texts, 0, forged), L"");
}

}  // namespace
}  // namespace skyvane
