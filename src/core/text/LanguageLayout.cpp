#include "core/text/LanguageLayout.h"

#include <array>

#include "core/text/TextTable.h"

namespace skyvane {
namespace {

// The internet source list as drawn: from the fields' left edge to 8 pixels short of its refresh
// button (at 448).
constexpr LanguageLayout::Rect kSourceList = {160, 117, 280, 21};
// Romanian's "Cea mai bună conexiune la internet (<connection>)" and Polish's "Najlepsze
// połączenie internetowe (<connection>)" need more: the list starts nearer its right-aligned
// label, which ends at 145, and ends 4 pixels short of the button.
constexpr LanguageLayout::Rect kWideSourceList = {150, 117, 294, 21};

// Rows follow the text table's language order.
constexpr std::array<LanguageLayout, kLanguageCount> kLayouts = {{
    {{72, 15, 120, 23}, {52, 24, 32, 16}, kSourceList},      // English
    {{52, 15, 120, 23}, {50, 24, 32, 16}, kWideSourceList},  // Romanian
    {{65, 15, 120, 23}, {52, 24, 32, 16}, kSourceList},      // French
    {{46, 15, 120, 23}, {50, 24, 32, 16}, kWideSourceList},  // Polish
    {{70, 15, 120, 23}, {114, 24, 32, 16}, kSourceList},  // Vietnamese: "Thiết bị kết nối:" is twice as wide
    {{55, 15, 120, 23}, {60, 24, 32, 16}, kSourceList},  // Spanish
}};

}  // namespace

std::optional<LanguageLayout> LanguageLayoutFor(int language) {
    if (language < 0 || language >= kLanguageCount) {
        return std::nullopt;
    }
    return kLayouts.at(static_cast<std::size_t>(language));
}

}  // namespace skyvane
