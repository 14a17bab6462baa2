// Turning what a child process wrote into the text the parsers read: one line feed per line,
// no carriage returns, no empty lines, everything in the system code page.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skyvane {

// Converts wide text to the system code page.
using ToCodePage = std::function<std::string(const std::wstring&)>;

// The lines of raw output (LF or CRLF ends), without their line breaks; a final line without a
// break still counts.
std::vector<std::string> SplitOutputLines(const std::string& raw);

// Splits raw bytes into lines (LF or CRLF), drops a leading byte-order mark and empty lines, and
// ends each kept line with one line feed. A line that is valid UTF-8 with non-ASCII characters
// is converted to the code page; any other line is taken as already in the code page.
std::string CollectOutputLines(const std::string& raw, const ToCodePage& toCodePage);

}  // namespace skyvane
