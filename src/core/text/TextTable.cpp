/*
 * Holds the filled rows and answers lookups by language and entry. FillTextTable has to run first,
 * as until then each lookup gives an empty string. LanguageListNames reads through Text, so both
 * share the same range checks and the same rows.
 */
#include "core/text/TextTable.h"

#include "core/text/TextRows.h"

namespace skyvane {
namespace {

// The language list occupies two runs of entries: the first five names, then room for more.
constexpr int kFirstNamesBegin = 36;
// Both last numbers are inclusive, so the runs hold at most 5 and 11 names.
constexpr int kFirstNamesLast = 40;
constexpr int kMoreNamesBegin = 130;
constexpr int kMoreNamesLast = 140;

bool ValidLanguage(int language) {
    return language >= 0 && language < kLanguageCount;
}

}  // namespace

// Loads the product values once and hands them to all six rows, so the title and addresses agree
// between languages. A refill assigns to the same strings: a reference obtained from Text stays
// bound but reads the new text, while a character pointer taken from it may no longer be valid.
void TextTable::FillTextTable() {
    using namespace text_rows;
    const ProductTexts product = LoadProductTexts();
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

// Returns a reference into the table, which is usable only as long as the table exists.
const std::wstring& TextTable::Text(int language, int entry) const {
    // Static because the function returns a reference: a local string would be gone before the
    // caller could read it.
    static const std::wstring kEmpty;
    // The signed checks come before the casts below. An index of -1 cast to std::size_t would be
    // huge, and at() would throw instead of giving the empty string.
    if (!ValidLanguage(language) || entry < 0 || entry >= kEntryCount) {
        return kEmpty;
    }
    return rows_.at(static_cast<std::size_t>(language)).at(static_cast<std::size_t>(entry));
}

std::vector<std::wstring> TextTable::LanguageListNames(int language) const {
    std::vector<std::wstring> names;
    if (!ValidLanguage(language)) {
        return names;
    }
    // A gap ends only this run. If entry 38 were empty, the result would be entries 36 and 37
    // followed by the names from 130 on, so later names would move up in the list.
    for (int entry = kFirstNamesBegin; entry <= kFirstNamesLast && !Text(language, entry).empty(); ++entry) {
        names.push_back(Text(language, entry));
    }
    for (int entry = kMoreNamesBegin; entry <= kMoreNamesLast && !Text(language, entry).empty(); ++entry) {
        names.push_back(Text(language, entry));
    }
    return names;
}

}  // namespace skyvane
