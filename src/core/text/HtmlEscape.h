// Text from outside put into the HTML pages the program shows.
#pragma once

#include <string>

namespace skyvane {

// Escapes & < > " and ' so the text stays text, inside an element or a quoted attribute.
std::wstring EscapeHtml(const std::wstring& text);

}  // namespace skyvane
