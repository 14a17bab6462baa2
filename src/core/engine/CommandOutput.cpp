/*
 * Cuts a child process's raw output into lines and brings them to one encoding. CollectOutputLines
 * strips the byte-order mark before SplitOutputLines runs, then decides the encoding line by line,
 * so one output may mix UTF-8 and code page text.
 */
#include "core/engine/CommandOutput.h"

#include <algorithm>

#include "core/text/Utf8.h"

namespace skyvane {
namespace {

bool IsAscii(const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

}  // namespace

std::vector<std::string> SplitOutputLines(const std::string& raw) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < raw.size()) {
        std::size_t end = raw.find('\n', pos);
        if (end == std::string::npos) {
            end = raw.size();
        }
        std::string line = raw.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        // For a last line without a break this passes the end and stops the loop; "a\n" gives one
        // line, not two.
        pos = end + 1;
    }
    return lines;
}

std::string CollectOutputLines(const std::string& raw, const ToCodePage& toCodePage) {
    static const std::string kBom = "\xEF\xBB\xBF";
    const bool hasBom = raw.compare(0, kBom.size(), kBom) == 0;
    std::string result;
    for (std::string& line : SplitOutputLines(hasBom ? raw.substr(kBom.size()) : raw)) {
        if (line.empty()) {
            continue;
        }
        if (!IsAscii(line)) {
            // Bytes that do not decode as UTF-8 leave the line untouched.
            if (auto wide = DecodeUtf8(line)) {
                line = toCodePage(*wide);
            }
        }
        result += line;
        result += '\n';
    }
    return result;
}

}  // namespace skyvane
