/*
 * Checks the interface texts, a grid of languages by numbered entries: which cells are filled,
 * what chosen cells say, and whether pieces still fit where they are joined. Nearly all tests read
 * one shared table through Table(), and Where() describes a cell in failure messages. English is
 * the reference row, so the others are compared with it for emptiness, outer blanks and line
 * feeds. The HTML entries are joined into a page and run through HtmlProblem, a small tag checker
 * with a test of its own. The last tests look at single characters to catch damaged encodings and
 * missing letters.
 */
#include "core/text/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "ProductSettings.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

// Indexed by language number, so the order must follow the rows of the table; the names appear
// only in failure messages.
const char* const kLanguageNames[kLanguageCount] = {"English", "Romanian",   "French",
                                                    "Polish",  "Vietnamese", "Spanish"};

// The table is filled on the first call and then shared. Callers get a const reference, so no test
// can change what another one reads.
const TextTable& Table() {
    static const TextTable table = [] {
        TextTable filled;
        filled.FillTextTable();
        return filled;
    }();
    return table;
}

// The language must be a valid row number, because kLanguageNames is indexed without a check. The
// text is encoded as UTF-8 because the message is a narrow string.
std::string Where(int language, int entry) {
    return std::string(kLanguageNames[language]) + " entry " + std::to_string(entry) + ": \"" +
           EncodeUtf8(Table().Text(language, entry)) + "\"";
}

// Bytes that are not valid UTF-8 give an empty string instead of an error.
std::wstring Widen(const char* utf8) {
    return DecodeUtf8(utf8).value_or(L"");
}

// Lists the entries that hold no text in any language. The ranges include both ends, so 130, the
// name of Spanish, stays filled between the blank runs 125 to 129 and 131 to 140. An entry that
// gains a text must be taken out here, because the tests fail on an unexpected text as well as on
// a missing one.
bool IsEmptyEntry(int entry) {
    return entry == 5 || entry == 6 || entry == 29 || entry == 30 || (entry >= 125 && entry <= 129) ||
           (entry >= 131 && entry <= 140) || (entry >= 147 && entry <= 149) || entry >= 191;
}

// Entries whose text is built here from product values and HTML, not a translation of a
// plain English sentence.
bool IsComposedEntry(int entry) {
    // The comparison of outer blanks and line feeds passes over these entries.
    return entry == 0 || entry == 51 || entry == 100 || entry == 104 || entry == 112 || entry == 123;
}

TEST(TextTable, EnglishFillsExactlyTheEntriesMeantToHoldText) {
    for (int entry = 0; entry < kEntryCount; ++entry) {
        EXPECT_EQ(Table().Text(language::kEnglish, entry).empty(), IsEmptyEntry(entry))
            << Where(language::kEnglish, entry);
    }
}

TEST(TextTable, EveryRowFillsWhatEnglishFillsAndNothingElse) {
    // Row 0 is English, the reference itself, so the comparison starts at 1.
    for (int language = 1; language < kLanguageCount; ++language) {
        for (int entry = 0; entry < kEntryCount; ++entry) {
            EXPECT_EQ(Table().Text(language, entry).empty(), Table().Text(language::kEnglish, entry).empty())
                << Where(language, entry);
        }
    }
}

TEST(TextTable, UnfilledTableAnswersEmpty) {
    // FillTextTable is not called on this table. Entry 1 holds text in the filled one, so an empty
    // answer here comes from the missing fill.
    const TextTable table;
    EXPECT_TRUE(table.Text(language::kEnglish, 1).empty());
    EXPECT_TRUE(table.LanguageListNames(language::kEnglish).empty());
}

struct OutOfRange {
    int language;
    int entry;
};

TEST(TextTable, OutOfRangeLookupsAnswerEmpty) {
    // Each pair breaks one bound, with the other number kept valid. The counts themselves are the
    // first numbers past the end: in a flat layout {0, kEntryCount} would land on entry 0 of the
    // next row, which holds text, so a check on the combined index alone would miss it. The
    // INT_MIN and INT_MAX pairs could overflow an index computed before the check.
    const OutOfRange cases[] = {{-1, 1},      {kLanguageCount, 1}, {0, -1},      {0, kEntryCount},
                                {INT_MIN, 0}, {INT_MAX, 0},        {3, INT_MAX}, {3, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Table().Text(c.language, c.entry).empty())
            << "language " << c.language << ", entry " << c.entry;
    }
}

// One text per language, in row order. A row with fewer texts still compiles and leaves null
// pointers, which a string comparison must not be given.
struct SampleRow {
    int entry;
    const wchar_t* texts[kLanguageCount];
};

TEST(TextTable, SampleTranslationsAreUsedExactly) {
    // The literals hold accented letters, so the compiler must read this source in the encoding it
    // is saved in, or correct table texts would fail to match.
    const SampleRow samples[] = {
        {1,
         {L"Configuration", L"Configurare", L"Configuration", L"Konfiguracja", L"Cấu hình",
          L"Configuración"}},
        {2,
         {L"Connected clients", L"Clienți conectați", L"Clients connectés", L"Podłączeni klienci",
          L"Thiết bị đã kết nối", L"Clientes conectados"}},
        {3, {L"Settings", L"Setări", L"Paramètres", L"Ustawienia", L"Cài đặt", L"Ajustes"}},
        {4, {L"About", L"Despre", L"À propos", L"O programie", L"Thông tin", L"Acerca de"}},
        {14,
         {L"Start Wi-Fi", L"Pornire Hotspot", L"Démarrer Wi-Fi", L"Uruchom Wi-Fi", L"Phát Wi-Fi",
          L"Iniciar Wi-Fi"}},
        {15,
         {L"Stop Wi-Fi", L"Oprire Hotspot", L"Arrêter Wi-Fi", L"Zatrzymaj Wi-Fi", L"Dừng phát Wi-Fi",
          L"Detener Wi-Fi"}},
        {36, {L"English", L"Engleză", L"Anglais", L"Angielski", L"Tiếng Anh", L"Inglés"}},
        {37, {L"Romanian", L"Română", L"Roumain", L"Rumuński", L"Tiếng Rumani", L"Rumano"}},
        {38, {L"French", L"Franceză", L"Français", L"Francuski", L"Tiếng Pháp", L"Francés"}},
        {39, {L"Polish", L"Poloneză", L"Polonais", L"Polski", L"Tiếng Ba Lan", L"Polaco"}},
        {40, {L"Vietnamese", L"Vietnameză", L"Vietnamien", L"Wietnamski", L"Tiếng Việt", L"Vietnamita"}},
        {130, {L"Spanish", L"Spaniolă", L"Espagnol", L"Hiszpański", L"Tiếng Tây Ban Nha", L"Español"}},
        {72,
         {L"No Hotspot is active", L"Nu există niciun Hotspot activ", L"Aucun Hotspot n'est actif",
          L"Brak aktywnego Hotspota", L"Không có điểm truy cập hoạt động", L"No hay punto de acceso activo"}},
        {73,
         {L" is active", L" este activ", L" est actif", L" jest aktywny", L" đang hoạt động",
          L" está activo"}},
        {117,
         {L"Show application", L"Arată aplicația", L"Montrer l'application", L"Pokaż aplikację",
          L"Hiển thị ứng dụng", L"Mostrar aplicación"}},
        {122,
         {L"Minimized to System Tray", L"Minimizat în System Tray", L"Réduit dans la barre système",
          L"Minimalizowanie do zasobnika systemowego", L"Đã thu nhỏ xuống khay hệ thống",
          L"Minimizado en la bandeja del sistema"}},
        {65,
         {L"Wlan configuration has been reset", L"Configurația WLAN a fost resetată",
          L"La configuration WLAN a été réinitialisée", L"Konfiguracja WLAN została zresetowana",
          L"Đã đặt lại cấu hình WLAN", L"La configuración WLAN se ha restablecido"}},
        {69,
         {L"The application requires administrator rights", L"Aplicația necesită drepturi de administrator",
          L"L'application nécessite les droits d'administrateur",
          L"Aplikacja wymaga uprawnień administratora", L"Ứng dụng cần quyền quản trị viên",
          L"La aplicación requiere permisos de administrador"}},
    };
    for (const auto& sample : samples) {
        for (int language = 0; language < kLanguageCount; ++language) {
            EXPECT_EQ(Table().Text(language, sample.entry), sample.texts[language])
                << Where(language, sample.entry);
        }
    }
}

TEST(TextTable, ProductTitleIsTheSameInEveryRow) {
    const std::wstring title = Widen(product::kName);
    // An empty title would be found in any text, and the check on entry 104 would then prove
    // nothing.
    ASSERT_FALSE(title.empty());
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(Table().Text(language, 0), title) << Where(language, 0);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the text begins with the title and a blank. The same prefix test is used on
        // the page entries below.
        EXPECT_EQ(Table().Text(language, 123).rfind(title + L" ", 0), 0u) << Where(language, 123);
        EXPECT_NE(Table().Text(language, 104).find(title), std::wstring::npos) << Where(language, 104);
    }
}

TEST(TextTable, LanguageListHasTheSixLanguagesInTheChosenLanguage) {
    // Spanish sits apart at entry 130, so the entry of a name cannot be computed as 36 plus the
    // language number.
    const int nameEntries[kLanguageCount] = {36, 37, 38, 39, 40, 130};
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto names = Table().LanguageListNames(language);
        // Stops the test on a wrong size, before the loop indexes past the end of a shorter list.
        ASSERT_EQ(names.size(), 6u) << kLanguageNames[language];
        for (int item = 0; item < kLanguageCount; ++item) {
            EXPECT_EQ(names[static_cast<std::size_t>(item)], Table().Text(language, nameEntries[item]))
                << kLanguageNames[language] << " item " << item;
        }
        // A set drops duplicates, so six elements mean that no two languages carry the same name
        // and the user can tell them apart.
        EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), 6u) << kLanguageNames[language];
    }
    EXPECT_TRUE(Table().LanguageListNames(-1).empty());
    EXPECT_TRUE(Table().LanguageListNames(kLanguageCount).empty());
}

// Entries joined with other values (an SSID, an address, a version) or laid out with line feeds
// keep the outer blanks and line structure of the English wording.
TEST(TextTable, TranslationsKeepBlanksAndLineFeedsOfEnglish) {
    for (int language = 1; language < kLanguageCount; ++language) {
        for (int entry = 0; entry < kEntryCount; ++entry) {
            const std::wstring& english = Table().Text(language::kEnglish, entry);
            const std::wstring& text = Table().Text(language, entry);
            // front() and back() below need a text with at least one character, so blank entries
            // have to be skipped first.
            if (english.empty() || text.empty() || IsComposedEntry(entry)) {
                continue;
            }
            // Compares whether a blank is there, not how many: " is active" and " este activ" both
            // start with one, so a name put in front stays separated in both languages.
            EXPECT_EQ(text.front() == L' ', english.front() == L' ') << Where(language, entry);
            // The given Vietnamese "stop" label carries a trailing blank of its own.
            if (!(language == language::kVietnamese && entry == 15)) {
                EXPECT_EQ(text.back() == L' ', english.back() == L' ') << Where(language, entry);
            }
            // Only the number of line feeds must agree; they may fall at other places in the
            // sentence, since word order and length differ.
            EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'),
                      std::count(english.begin(), english.end(), L'\n'))
                << Where(language, entry);
        }
    }
}

TEST(TextTable, ValidationMessagesQuoteTheCharacterListsUnchanged) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::wstring& password = Table().Text(language, 21);
        const std::wstring& name = Table().Text(language, 24);
        // 10 and 4 are the lengths of the two expected endings, so each number must change
        // together with its literal.
        EXPECT_EQ(password.substr(password.size() - 10), L", <, >, //") << Where(language, 21);
        EXPECT_EQ(name.substr(name.size() - 4), L" -_.") << Where(language, 24);
    }
}

// Checks that tags nest and close, attributes are quoted, and every '&' starts an entity.
// Answers an empty string when the page is well formed, else what is wrong.
std::string HtmlProblem(const std::wstring& html) {
    // Names of the tags still open, innermost last. A closing tag must match the last one, so
    // overlapping tags such as <b><i></b></i> are reported at </b>.
    std::vector<std::wstring> open;
    std::size_t at = 0;
    while (at < html.size()) {
        const wchar_t c = html[at];
        // Tags are consumed whole further down, so a '>' met here belongs to none.
        if (c == L'>') {
            return "stray '>' at " + std::to_string(at);
        }
        if (c == L'&') {
            // Walks over an optional '#' and then letters and digits, and expects a ';' right
            // after them. In "a & b" a blank follows the '&', so end never moves and the '&'
            // counts as bare; in "&amp;" end stops at the ';' and the scan goes on behind it. Only
            // the shape is checked, so an unknown entity name passes.
            std::size_t end = at + 1;
            if (end < html.size() && html[end] == L'#') {
                ++end;
            }
            while (end < html.size() && std::iswalnum(static_cast<wint_t>(html[end]))) {
                ++end;
            }
            if (end == at + 1 || end >= html.size() || html[end] != L';') {
                return "bare '&' at " + std::to_string(at);
            }
            at = end + 1;
            continue;
        }
        if (c != L'<') {
            ++at;
            continue;
        }
        // Takes the first '>' as the end of the tag, even when it stands inside a quoted value.
        const std::size_t close = html.find(L'>', at);
        if (close == std::wstring::npos) {
            return "unterminated tag at " + std::to_string(at);
        }
        std::wstring tag = html.substr(at + 1, close - at - 1);
        // Moves on before the checks, because the branch for self-closed tags continues the loop
        // from below and would otherwise read the same tag forever.
        at = close + 1;
        // Catches a value that is not closed or that holds a '>'. For <a href="x>y</a> the tag is
        // cut to a href="x, which has one quote, an odd number.
        if (std::count(tag.begin(), tag.end(), L'"') % 2 != 0) {
            return "unbalanced quotes in <" + EncodeUtf8(tag) + ">";
        }
        const bool closing = !tag.empty() && tag.front() == L'/';
        const bool selfClosing = !tag.empty() && tag.back() == L'/';
        // Skips the '/' of a closing tag, and the name then ends at the first character that is no
        // letter or digit. Both "/a" and "a href=..." give "a", so the two can be compared.
        const std::size_t nameBegin = closing ? 1 : 0;
        std::size_t nameEnd = nameBegin;
        while (nameEnd < tag.size() && std::iswalnum(static_cast<wint_t>(tag[nameEnd]))) {
            ++nameEnd;
        }
        const std::wstring name = tag.substr(nameBegin, nameEnd - nameBegin);
        // The name must follow '<' or '</' directly, so "< b>" and a "<!DOCTYPE ...>" line are
        // both reported here.
        if (name.empty()) {
            return "nameless tag <" + EncodeUtf8(tag) + ">";
        }
        // A tag such as <br/> has nothing to close, so it never goes on the stack.
        if (selfClosing) {
            continue;
        }
        // Reported at once, since these tags have no closing partner: pushed on the stack, they
        // would surface later as a confusing mismatch at the next closing tag.
        if (name == L"br" || name == L"meta") {
            return "void element not self-closed: <" + EncodeUtf8(tag) + ">";
        }
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + EncodeUtf8(name) + "> closes " +
                   (open.empty() ? std::string("nothing") : "<" + EncodeUtf8(open.back()) + ">");
        } else {
            open.pop_back();
        }
    }
    // Names left on the stack were never closed; the innermost one is reported.
    return open.empty() ? std::string() : "<" + EncodeUtf8(open.back()) + "> left open";
}

TEST(HtmlProblem, RecognisesBrokenPages) {
    // Holds every accepted form at once: nesting, a self-closed tag, a quoted attribute, and
    // entities in a value and in text. A checker that complained about everything would fail on
    // this line.
    EXPECT_EQ(HtmlProblem(L"<html><body><br/><a href=\"x?a&amp;b\">&nbsp;x</a></body></html>"), "");
    EXPECT_NE(HtmlProblem(L"<html><body></html></body>"), "");
    EXPECT_NE(HtmlProblem(L"<html><font>"), "");
    EXPECT_NE(HtmlProblem(L"<b>a & b</b>"), "");
    EXPECT_NE(HtmlProblem(L"<a href=\"x>y</a>"), "");
}

// The About page as the window assembles it: details, optionally the update line, entry 52 (which
// closes the details' font) and the description.
std::wstring AboutPage(int language, bool withUpdate) {
    std::wstring page = Table().Text(language, 51);
    if (withUpdate) {
        // Entry 105 is the wording before the version and entry 50 the wording after it; in
        // English the line reads "Version 9.9.9 is available: Download".
        page += L"<br/>" + Table().Text(language, 105) + L"9.9.9" + Table().Text(language, 50) +
                L"<a href=\"https://skyvane.example/d\"> Download</a><br/>";
    }
    return page + Table().Text(language, 52) + Table().Text(language, 100);
}

TEST(TextTable, AboutPageIsWellFormedHtmlInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        // Both shapes are needed: broken markup in entry 105 or 50 shows only with the update
        // line, and the other entries must also fit together without it.
        for (const bool withUpdate : {false, true}) {
            EXPECT_EQ(HtmlProblem(AboutPage(language, withUpdate)), "")
                << kLanguageNames[language] << (withUpdate ? " with" : " without") << " update line:\n"
                << EncodeUtf8(AboutPage(language, withUpdate));
        }
    }
}

TEST(TextTable, AboutPageCarriesTheProductValues) {
    const std::wstring version = Widen(product::kVersion);
    const std::wstring makerSite = Widen(product::kWebsiteUrl);
    const std::wstring donation = Widen(product::kSupportUrl);
    const std::wstring developer = Widen(product::kDeveloper);
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::wstring& details = Table().Text(language, 51);
        const std::wstring& description = Table().Text(language, 100);
        const std::wstring& programPage = Table().Text(language, 112);
        const std::string where = kLanguageNames[language];

        EXPECT_EQ(details.rfind(L"<html>", 0), 0u) << where;
        EXPECT_NE(details.find(L"charset=utf-8"), std::wstring::npos) << where;
        // The line break pins the end of the version, so "3.2.1" would not be found in a page that
        // says "3.2.10".
        EXPECT_NE(details.find(version + L"<br/>"), std::wstring::npos) << where;
        EXPECT_NE(details.find(L"href=\"" + makerSite + L"\">" + developer + L"</a>"), std::wstring::npos)
            << where;
        EXPECT_NE(details.find(L"href=\"" + donation + L"\""), std::wstring::npos) << where;
        EXPECT_NE(details.find(L"href=\"mailto:"), std::wstring::npos) << where;
        EXPECT_NE(details.find(L"Vista, 7, 8, 8.1, 10"), std::wstring::npos) << where;

        EXPECT_EQ(programPage.rfind(L"http", 0), 0u) << where;
        // The address in entry 112 is repeated inside entries 51 and 100, so all three must be
        // changed together for a language.
        EXPECT_NE(details.find(L"href=\"" + programPage + L"\"><i> "), std::wstring::npos) << where;
        EXPECT_NE(description.find(L"href=\"" + programPage + L"\""), std::wstring::npos) << where;
        EXPECT_NE(description.find(Table().Text(language, 0)), std::wstring::npos) << where;
        // 14 is the length of the expected ending. Entry 100 comes last on the page, so it has to
        // close what entry 51 opened.
        EXPECT_EQ(description.substr(description.size() - 14), L"</body></html>") << where;
    }
}

TEST(TextTable, MailLineShowsTheAddressItLinksTo) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::wstring& details = Table().Text(language, 51);
        const std::size_t begin = details.find(L"mailto:");
        // Stops here when there is no mail link, because the arithmetic below needs a real
        // position.
        ASSERT_NE(begin, std::wstring::npos) << kLanguageNames[language];
        const std::size_t end = details.find(L'"', begin);
        // 7 is the length of "mailto:". For mailto:a@b followed by a quote, end lies 10 past
        // begin, and 10 - 7 leaves the three characters of the address.
        const std::wstring address = details.substr(begin + 7, end - begin - 7);
        EXPECT_NE(address.find(L'@'), std::wstring::npos) << EncodeUtf8(address);
        EXPECT_NE(details.find(L">" + address + L"</a>"), std::wstring::npos) << kLanguageNames[language];
    }
}

TEST(TextTable, ProgramPageDiffersPerLanguage) {
    std::set<std::wstring> pages;
    for (int language = 0; language < kLanguageCount; ++language) {
        // Equal addresses collapse into one element, so two languages sharing a page would leave
        // the set smaller than the number of languages.
        pages.insert(Table().Text(language, 112));
    }
    EXPECT_EQ(pages.size(), static_cast<std::size_t>(kLanguageCount));
}

bool IsValidText(const std::wstring& text) {
    for (const wchar_t c : text) {
        // wchar_t differs in size and sign between platforms, so the code is widened to one
        // unsigned type before it is compared. Below 0x20 only the line feed is let through,
        // because some texts are laid out in lines; a tab or a carriage return fails.
        const auto code = static_cast<unsigned long>(c);
        // Replacement characters and C1 controls are what a mis-decoded source file leaves behind;
        // combining marks would mean decomposed letters, which older fonts render badly.
        if (code == 0xFFFD || (code >= 0x80 && code <= 0x9F) || (code >= 0x300 && code <= 0x36F) ||
            (code < 0x20 && c != L'\n')) {
            return false;
        }
    }
    // The text must survive encoding and decoding unchanged. The optional is tested first, since
    // an empty one must not be dereferenced.
    const auto roundTrip = DecodeUtf8(EncodeUtf8(text));
    return roundTrip.has_value() && *roundTrip == text;
}

TEST(TextTable, EveryEntryIsCleanUnicodeWithoutLeftovers) {
    for (int language = 0; language < kLanguageCount; ++language) {
        for (int entry = 0; entry < kEntryCount; ++entry) {
            const std::wstring& text = Table().Text(language, entry);
            EXPECT_TRUE(IsValidText(text)) << Where(language, entry);
            EXPECT_EQ(text.find(L"TODO"), std::wstring::npos) << Where(language, entry);
            EXPECT_EQ(text.find(L"FIXME"), std::wstring::npos) << Where(language, entry);
        }
    }
}

// Joins all entries of a language. Joining can form new words across two entries but no new
// letters, so the result suits searches for single characters.
std::wstring Row(int language) {
    std::wstring all;
    for (int entry = 0; entry < kEntryCount; ++entry) {
        all += Table().Text(language, entry);
    }
    return all;
}

TEST(TextTable, RowsUseTheirLanguagesLetters) {
    // Lists letters and signs beyond A to Z that each row must use. English needs none and is
    // passed over by the loop. Outside Vietnamese each listed character has to occur at least
    // once, so adding one here demands a text that uses it.
    const wchar_t* const letters[kLanguageCount] = {
        L"",        L"ășțâî", L"éèàçê", L"ąćęłńóśźż", L"ăâđêôơưạảấầẩẫậắằẳặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỷ",
        L"áéíóúñ¿¡"};
    for (int language = 1; language < kLanguageCount; ++language) {
        const std::wstring row = Row(language);
        for (const wchar_t* letter = letters[language]; *letter != L'\0'; ++letter) {
            // Vietnamese: the row need not use every tone mark, only a good share of them.
            if (language == language::kVietnamese) {
                continue;
            }
            EXPECT_NE(row.find(*letter), std::wstring::npos)
                << kLanguageNames[language] << " never uses " << EncodeUtf8(std::wstring(1, *letter));
        }
    }
    const std::wstring vietnamese = Row(language::kVietnamese);
    int used = 0;
    for (const wchar_t* letter = letters[language::kVietnamese]; *letter != L'\0'; ++letter) {
        // Adds at most 1 per listed letter, so this counts different letters and not how often
        // they occur.
        used += vietnamese.find(*letter) != std::wstring::npos ? 1 : 0;
    }
    // A row that had lost its tone marks and kept just ă, â, đ, ê, ô, ơ and ư would reach 7 and
    // fail.
    EXPECT_GE(used, 30);
}

TEST(TextTable, RomanianUsesCommaBelowNotCedilla) {
    const std::wstring row = Row(language::kRomanian);
    // The two forms look nearly alike but are separate characters, ş being U+015F and ș U+0219, so
    // a wrong one is hard to see by eye and has to be searched for by code.
    for (const wchar_t cedilla : {L'ş', L'ţ', L'Ş', L'Ţ'}) {
        EXPECT_EQ(row.find(cedilla), std::wstring::npos) << EncodeUtf8(std::wstring(1, cedilla));
    }
}

}  // namespace
}  // namespace skyvane
