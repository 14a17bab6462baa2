#include "core/text/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cwctype>
#include <iterator>
#include <set>
#include <sstream>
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

std::string Where(int language, TextId entry) {
    std::ostringstream where;
    where << kLanguageNames[language] << " " << entry << ": \"" << EncodeUtf8(Table().Text(language, entry))
          << "\"";
    return where.str();
}

// Bytes that are not valid UTF-8 give an empty string instead of an error.
std::wstring Widen(const char* utf8) {
    return DecodeUtf8(utf8).value_or(L"");
}

// Every place of a row, named or not.
std::vector<TextId> EveryPlace() {
    std::vector<TextId> places;
    for (int number = 0; number < kEntryCount; ++number) {
        places.push_back(TextIdFromNumber(number));
    }
    return places;
}

// An entry holds text exactly when the list names it.
bool IsNamed(TextId entry) {
    return std::find(std::begin(kAllTextEntries), std::end(kAllTextEntries), entry) !=
           std::end(kAllTextEntries);
}

// Entries whose text is built here from product values and HTML, not a translation of a
// plain English sentence.
bool IsComposedEntry(TextId entry) {
    using namespace text_entry;
    for (const TextId composed :
         {kProductTitle, kAboutDetails, kAboutDescription, kResourceState, kProgramPage, kMinimizedNotice}) {
        if (entry == composed) {
            return true;
        }
    }
    return false;
}

TEST(TextEntries, EachNameHasANumberOfItsOwnInsideTheTable) {
    std::set<int> numbers;
    std::set<std::string> names;
    for (const TextId entry : kAllTextEntries) {
        const int number = TextNumber(entry);
        EXPECT_GE(number, 0) << entry;
        EXPECT_LT(number, kEntryCount) << entry;
        EXPECT_TRUE(numbers.insert(number).second) << entry << " shares its number";
        ASSERT_NE(TextEntryName(entry), nullptr) << number;
        EXPECT_TRUE(names.insert(TextEntryName(entry)).second) << entry << " is named twice";
    }
    EXPECT_EQ(TextEntryName(TextIdFromNumber(5)), nullptr);
}

TEST(TextEntries, PrintWithTheirNames) {
    std::ostringstream out;
    out << text_entry::kStartWifi << ", " << TextIdFromNumber(5);
    EXPECT_EQ(out.str(), "kStartWifi (14), entry 5");
}

TEST(TextTable, EnglishFillsExactlyTheNamedEntries) {
    for (const TextId entry : EveryPlace()) {
        EXPECT_EQ(Table().Text(language::kEnglish, entry).empty(), !IsNamed(entry))
            << Where(language::kEnglish, entry);
    }
}

TEST(TextTable, EveryRowFillsWhatEnglishFillsAndNothingElse) {
    for (int language = 1; language < kLanguageCount; ++language) {
        for (const TextId entry : EveryPlace()) {
            EXPECT_EQ(Table().Text(language, entry).empty(), Table().Text(language::kEnglish, entry).empty())
                << Where(language, entry);
        }
    }
}

TEST(TextTable, UnfilledTableAnswersEmpty) {
    const TextTable table;
    EXPECT_TRUE(table.Text(language::kEnglish, text_entry::kConfigurationTab).empty());
    EXPECT_TRUE(table.LanguageListNames(language::kEnglish).empty());
}

struct OutOfRange {
    int language;
    int entry;
};

TEST(TextTable, OutOfRangeLookupsAnswerEmpty) {
    const OutOfRange cases[] = {{-1, 1},      {kLanguageCount, 1}, {0, -1},      {0, kEntryCount},
                                {INT_MIN, 0}, {INT_MAX, 0},        {3, INT_MAX}, {3, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Table().Text(c.language, TextIdFromNumber(c.entry)).empty())
            << "language " << c.language << ", entry " << c.entry;
    }
}

struct SampleRow {
    TextId entry;
    const wchar_t* texts[kLanguageCount];
};

TEST(TextTable, SampleTranslationsAreUsedExactly) {
    const SampleRow samples[] = {
        {text_entry::kConfigurationTab,
         {L"Configuration", L"Configurare", L"Configuration", L"Konfiguracja", L"Cấu hình",
          L"Configuración"}},
        {text_entry::kClientsTab,
         {L"Connected clients", L"Clienți conectați", L"Clients connectés", L"Podłączeni klienci",
          L"Thiết bị đã kết nối", L"Clientes conectados"}},
        {text_entry::kSettingsTab,
         {L"Settings", L"Setări", L"Paramètres", L"Ustawienia", L"Cài đặt", L"Ajustes"}},
        {text_entry::kAboutTab,
         {L"About", L"Despre", L"À propos", L"O programie", L"Thông tin", L"Acerca de"}},
        {text_entry::kStartWifi,
         {L"Start Wi-Fi", L"Pornire Hotspot", L"Démarrer Wi-Fi", L"Uruchom Wi-Fi", L"Phát Wi-Fi",
          L"Iniciar Wi-Fi"}},
        {text_entry::kStopWifi,
         {L"Stop Wi-Fi", L"Oprire Hotspot", L"Arrêter Wi-Fi", L"Zatrzymaj Wi-Fi", L"Dừng phát Wi-Fi",
          L"Detener Wi-Fi"}},
        {text_entry::kEnglishName,
         {L"English", L"Engleză", L"Anglais", L"Angielski", L"Tiếng Anh", L"Inglés"}},
        {text_entry::kRomanianName,
         {L"Romanian", L"Română", L"Roumain", L"Rumuński", L"Tiếng Rumani", L"Rumano"}},
        {text_entry::kFrenchName,
         {L"French", L"Franceză", L"Français", L"Francuski", L"Tiếng Pháp", L"Francés"}},
        {text_entry::kPolishName,
         {L"Polish", L"Poloneză", L"Polonais", L"Polski", L"Tiếng Ba Lan", L"Polaco"}},
        {text_entry::kVietnameseName,
         {L"Vietnamese", L"Vietnameză", L"Vietnamien", L"Wietnamski", L"Tiếng Việt", L"Vietnamita"}},
        {text_entry::kSpanishName,
         {L"Spanish", L"Spaniolă", L"Espagnol", L"Hiszpański", L"Tiếng Tây Ban Nha", L"Español"}},
        {text_entry::kNoHotspotActive,
         {L"No Hotspot is active", L"Nu există niciun Hotspot activ", L"Aucun Hotspot n'est actif",
          L"Brak aktywnego Hotspota", L"Không có điểm truy cập hoạt động", L"No hay punto de acceso activo"}},
        {text_entry::kIsActive,
         {L" is active", L" este activ", L" est actif", L" jest aktywny", L" đang hoạt động",
          L" está activo"}},
        {text_entry::kShowApplication,
         {L"Show application", L"Arată aplicația", L"Montrer l'application", L"Pokaż aplikację",
          L"Hiển thị ứng dụng", L"Mostrar aplicación"}},
        {text_entry::kMinimizedToTray,
         {L"Minimized to System Tray", L"Minimizat în System Tray", L"Réduit dans la barre système",
          L"Minimalizowanie do zasobnika systemowego", L"Đã thu nhỏ xuống khay hệ thống",
          L"Minimizado en la bandeja del sistema"}},
        {text_entry::kResetDone,
         {L"Wlan configuration has been reset", L"Configurația WLAN a fost resetată",
          L"La configuration WLAN a été réinitialisée", L"Konfiguracja WLAN została zresetowana",
          L"Đã đặt lại cấu hình WLAN", L"La configuración WLAN se ha restablecido"}},
        {text_entry::kNeedsAdministrator,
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
    ASSERT_FALSE(title.empty());
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(Table().Text(language, text_entry::kProductTitle), title)
            << Where(language, text_entry::kProductTitle);
        EXPECT_EQ(Table().Text(language, text_entry::kMinimizedNotice).rfind(title + L" ", 0), 0u)
            << Where(language, text_entry::kMinimizedNotice);
        EXPECT_NE(Table().Text(language, text_entry::kResourceState).find(title), std::wstring::npos)
            << Where(language, text_entry::kResourceState);
    }
}

TEST(TextTable, LanguageListHasTheSixLanguagesInTheChosenLanguage) {
    using namespace text_entry;
    const TextId nameEntries[kLanguageCount] = {kEnglishName, kRomanianName,   kFrenchName,
                                                kPolishName,  kVietnameseName, kSpanishName};
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto names = Table().LanguageListNames(language);
        ASSERT_EQ(names.size(), 6u) << kLanguageNames[language];
        for (int item = 0; item < kLanguageCount; ++item) {
            EXPECT_EQ(names[static_cast<std::size_t>(item)], Table().Text(language, nameEntries[item]))
                << kLanguageNames[language] << " item " << item;
        }
        EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), 6u) << kLanguageNames[language];
    }
    EXPECT_TRUE(Table().LanguageListNames(-1).empty());
    EXPECT_TRUE(Table().LanguageListNames(kLanguageCount).empty());
}

// Entries joined with other values (an SSID, an address, a version) or laid out with line feeds
// keep the outer blanks and line structure of the English wording.
TEST(TextTable, TranslationsKeepBlanksAndLineFeedsOfEnglish) {
    for (int language = 1; language < kLanguageCount; ++language) {
        for (const TextId entry : EveryPlace()) {
            const std::wstring& english = Table().Text(language::kEnglish, entry);
            const std::wstring& text = Table().Text(language, entry);
            if (english.empty() || text.empty() || IsComposedEntry(entry)) {
                continue;
            }
            EXPECT_EQ(text.front() == L' ', english.front() == L' ') << Where(language, entry);
            // The given Vietnamese "stop" label carries a trailing blank of its own.
            if (!(language == language::kVietnamese && entry == text_entry::kStopWifi)) {
                EXPECT_EQ(text.back() == L' ', english.back() == L' ') << Where(language, entry);
            }
            EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'),
                      std::count(english.begin(), english.end(), L'\n'))
                << Where(language, entry);
        }
    }
}

TEST(TextTable, ValidationMessagesQuoteTheCharacterListsUnchanged) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::wstring& password = Table().Text(language, text_entry::kPasswordCharacters);
        const std::wstring& name = Table().Text(language, text_entry::kSsidCharacters);
        EXPECT_EQ(password.substr(password.size() - 10), L", <, >, //")
            << Where(language, text_entry::kPasswordCharacters);
        EXPECT_EQ(name.substr(name.size() - 4), L" -_.") << Where(language, text_entry::kSsidCharacters);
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

// The About page as the window assembles it: details, optionally the update line, kAboutFontEnd (which
// closes the details' font) and the description.
std::wstring AboutPage(int language, bool withUpdate) {
    std::wstring page = Table().Text(language, text_entry::kAboutDetails);
    if (withUpdate) {
        page += L"<br/>" + Table().Text(language, text_entry::kVersionWord) + L"9.9.9" +
                Table().Text(language, text_entry::kIsAvailable) +
                L"<a href=\"https://skyvane.example/d\"> Download</a><br/>";
    }
    return page + Table().Text(language, text_entry::kAboutFontEnd) +
           Table().Text(language, text_entry::kAboutDescription);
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
        const std::wstring& details = Table().Text(language, text_entry::kAboutDetails);
        const std::wstring& description = Table().Text(language, text_entry::kAboutDescription);
        const std::wstring& programPage = Table().Text(language, text_entry::kProgramPage);
        const std::string where = kLanguageNames[language];

        EXPECT_EQ(details.rfind(L"<html>", 0), 0u) << where;
        EXPECT_NE(details.find(L"charset=utf-8"), std::wstring::npos) << where;
        EXPECT_NE(details.find(version + L"<br/>"), std::wstring::npos) << where;
        EXPECT_NE(details.find(L"href=\"" + makerSite + L"\">" + developer + L"</a>"), std::wstring::npos)
            << where;
        EXPECT_NE(details.find(L"href=\"" + donation + L"\""), std::wstring::npos) << where;
        EXPECT_NE(details.find(L"href=\"mailto:"), std::wstring::npos) << where;
        EXPECT_NE(details.find(L"Vista, 7, 8, 8.1, 10"), std::wstring::npos) << where;

        EXPECT_EQ(programPage.rfind(L"http", 0), 0u) << where;
        EXPECT_NE(details.find(L"href=\"" + programPage + L"\"><i> "), std::wstring::npos) << where;
        EXPECT_NE(description.find(L"href=\"" + programPage + L"\""), std::wstring::npos) << where;
        EXPECT_NE(description.find(Table().Text(language, text_entry::kProductTitle)), std::wstring::npos)
            << where;
        EXPECT_EQ(description.substr(description.size() - 14), L"</body></html>") << where;
    }
}

TEST(TextTable, MailLineShowsTheAddressItLinksTo) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::wstring& details = Table().Text(language, text_entry::kAboutDetails);
        const std::size_t begin = details.find(L"mailto:");
        ASSERT_NE(begin, std::wstring::npos) << kLanguageNames[language];
        const std::size_t end = details.find(L'"', begin);
        const std::wstring address = details.substr(begin + 7, end - begin - 7);
        EXPECT_NE(address.find(L'@'), std::wstring::npos) << EncodeUtf8(address);
        EXPECT_NE(details.find(L">" + address + L"</a>"), std::wstring::npos) << kLanguageNames[language];
    }
}

TEST(TextTable, ProgramPageDiffersPerLanguage) {
    std::set<std::wstring> pages;
    for (int language = 0; language < kLanguageCount; ++language) {
        pages.insert(Table().Text(language, text_entry::kProgramPage));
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
        for (const TextId entry : EveryPlace()) {
            const std::wstring& text = Table().Text(language, entry);
            EXPECT_TRUE(IsValidText(text)) << Where(language, entry);
            EXPECT_EQ(text.find(L"TODO"), std::wstring::npos) << Where(language, entry);
            EXPECT_EQ(text.find(L"FIXME"), std::wstring::npos) << Where(language, entry);
        }
    }
}

std::wstring Row(int language) {
    std::wstring all;
    for (const TextId entry : EveryPlace()) {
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
