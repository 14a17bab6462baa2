#include "core/text/LanguageLayout.h"

#include <array>

#include "core/text/TextTable.h"

namespace skyvane {
namespace {

// Rows follow the text table's language order.
constexpr std::array<LanguageLayout, kLanguageCount> kLayouts = {{
    {{72, 15, 120, 23}, {52, 24, 32, 16}},   // English
    {{52, 15, 120, 23}, {50, 24, 32, 16}},   // Romanian
    {{65, 15, 120, 23}, {52, 24, 32, 16}},   // French
    {{46, 15, 120, 23}, {50, 24, 32, 16}},   // Polish
    {{70, 15, 120, 23}, {114, 24, 32, 16}},  // Vietnamese: "Thiết bị kết nối:" is twice as wide
    {{55, 15, 120, 23}, {60, 24, 32, 16}},   // Spanish
}};

}  // namespace

std::optional<LanguageLayout> LanguageLayoutFor(int language) {
    if (language < 0 || language >= kLanguageCount) {
        return std::nullopt;
    }
    return kLayouts.at(static_cast<std::size_t>(language));
}

}  // namespace skyvane
