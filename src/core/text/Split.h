// A text cut at each occurrence of one character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyvane {

// Every piece between separators, empty ones included: "a,,b" gives "a", "", "b"; an empty text
// gives one empty piece.
std::vector<std::string> SplitAt(std::string_view text, char separator);

}  // namespace skyvane
