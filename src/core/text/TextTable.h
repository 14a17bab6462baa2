// Every text the user sees, in six languages, addressed by entry (core/text/TextEntries.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/text/TextEntries.h"

namespace skyvane {

inline constexpr int kLanguageCount = 6;

// Row indexes of the table; the settings file stores them as they are.
namespace language {
inline constexpr int kEnglish = 0;
inline constexpr int kRomanian = 1;
inline constexpr int kFrench = 2;
inline constexpr int kPolish = 3;
inline constexpr int kVietnamese = 4;
inline constexpr int kSpanish = 5;
}  // namespace language

class TextTable {
public:
    // Fills all six rows; entries that no row fills stay empty. Safe to call again.
    void FillTextTable();

    // Entry `entry` of row `language`; an empty string for any index out of range.
    [[nodiscard]] const std::wstring& Text(int language, TextId entry) const;

    // The items of the language list, written in `language`: kEnglishName to kSpanishName, up to
    // the first empty one. Empty for an unknown language or a table not filled yet.
    [[nodiscard]] std::vector<std::wstring> LanguageListNames(int language) const;

private:
    std::array<std::array<std::wstring, kEntryCount>, kLanguageCount> rows_{};
};

}  // namespace skyvane
