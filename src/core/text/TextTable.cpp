/*
 * Keeps the program's texts as one row of strings per language and hands them out by language and
 * entry. FillTextTable has to run first: until then lookups give an empty string, which
 * LanguageListNames takes as its sign to return no names. Lookups return references into the
 * table, so filling it again changes the text behind a reference a caller still holds.
 */
#include "core/text/TextTable.h"

#include "core/text/TextRows.h"

namespace skyvane {
namespace {

// The language list's items, in the table's language order.
constexpr TextId kLanguageNames[] = {text_entry::kEnglishName,    text_entry::kRomanianName,
                                     text_entry::kFrenchName,     text_entry::kPolishName,
                                     text_entry::kVietnameseName, text_entry::kSpanishName};

bool ValidLanguage(int language) {
    return language >= 0 && language < kLanguageCount;
}

}  // namespace

void TextTable::FillTextTable() {
    using namespace text_rows;
    const ProductTexts product = LoadProductTexts();
    // Emptying the rows first keeps an old text from surviving in an entry that the row fillers
    // leave alone.
    for (auto& row : rows_) {
        row.fill(std::wstring());
    }
    FillEnglishRow(rows_[language::kEnglish], product);
    FillRomanianRow(rows_[language::kRomanian], product);
    FillFrenchRow(rows_[language::kFrench], product);
    FillPolishRow(rows_[language::kPolish], product);
    FillVietnameseRow(rows_[language::kVietnamese], product);
    FillSpanishRow(rows_[language::kSpanish], product);
}

const std::wstring& TextTable::Text(int language, TextId entry) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::wstring kEmpty;
    const int number = TextNumber(entry);
    if (!ValidLanguage(language) || number < 0 || number >= kEntryCount) {
        return kEmpty;
    }
    return rows_.at(static_cast<std::size_t>(language)).at(static_cast<std::size_t>(number));
}

std::vector<std::wstring> TextTable::LanguageListNames(int language) const {
    std::vector<std::wstring> names;
    if (!ValidLanguage(language)) {
        return names;
    }
    for (const TextId entry : kLanguageNames) {
        if (Text(language, entry).empty()) {
            break;  // a table not filled yet
        }
        names.push_back(Text(language, entry));
    }
    return names;
}

}  // namespace skyvane
