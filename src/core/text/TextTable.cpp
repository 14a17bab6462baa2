#include "core/text/TextTable.h"

#include <iterator>

#include "core/text/TextRows.h"

namespace skyvane {
namespace {

// The language list occupies two runs of entries: the first five names, then room for more.
constexpr TextId kFirstNames[] = {text_entry::kEnglishName, text_entry::kRomanianName,
                                  text_entry::kFrenchName, text_entry::kPolishName,
                                  text_entry::kVietnameseName};
constexpr TextId kMoreNames[] = {text_entry::kSpanishName};

bool ValidLanguage(int language) {
    return language >= 0 && language < kLanguageCount;
}

}  // namespace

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

const std::wstring& TextTable::Text(int language, TextId entry) const {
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
    const auto append = [&](const TextId* begin, const TextId* end) {
        for (const TextId* entry = begin; entry != end && !Text(language, *entry).empty(); ++entry) {
            names.push_back(Text(language, *entry));
        }
    };
    append(std::begin(kFirstNames), std::end(kFirstNames));
    append(std::begin(kMoreNames), std::end(kMoreNames));
    return names;
}

}  // namespace skyvane
