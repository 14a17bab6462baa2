// findstr: literal search strings (/C:"text" or blank-separated words) over standard input.
#include "CommandLine.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {

// Options and search strings are gathered first, then the input is filtered line by line. The exit
// code is 0 when a line was printed, 1 when none was and 2 for a command line that cannot be run.
int RunFindstr(ToolContext& ctx, const std::string& args) {
    std::vector<std::string> needles;
    bool ignoreCase = false;
    bool invert = false;
    std::string words;
    for (const auto& word : SplitWords(args)) {
        if (StartsWithNoCase(word, "/C:")) {
            // The text after the three characters /C: is one needle and is not split at blanks
            // later.
            needles.push_back(word.substr(3));
        } else if (EqualsNoCase(word, "/I")) {
            ignoreCase = true;
        } else if (EqualsNoCase(word, "/V")) {
            invert = true;
        } else if (EqualsNoCase(word, "/L") || EqualsNoCase(word, "/R")) {
            // Literal search is all we do.
        } else if (!word.empty() && word[0] == '/') {
            ctx.Err("FINDSTR: /" + word.substr(1) + " ignored");
        } else if (needles.empty() && words.empty()) {
            words = word;
        } else {
            // A second bare word stands where findstr takes a file name. Only standard input is
            // searched here, so it ends the run.
            ctx.Err("FINDSTR: Cannot open " + word);
            return 2;
        }
    }
    // Without /C: each blank-separated word of the string is a search string of its own.
    for (const auto& word : SplitWords(words)) {
        needles.push_back(word);
    }
    if (needles.empty()) {
        ctx.Err("FINDSTR: Bad command line");
        return 2;
    }
    const std::string& input = ctx.Input();
    bool matched = false;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        // A last line without a line break is still searched. Input that ends in a line break
        // yields no extra empty line, because start then equals the size.
        if (end == std::string::npos) {
            end = input.size();
        }
        std::string line = input.substr(start, end - start);
        start = end + 1;
        // The CR of a CR LF ending is dropped so that it is not passed on to Out with the line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        bool hit = false;
        for (const auto& needle : needles) {
            const std::string hay = ignoreCase ? AsciiLower(line) : line;
            const std::string pin = ignoreCase ? AsciiLower(needle) : needle;
            if (hay.find(pin) != std::string::npos) {
                hit = true;
                break;
            }
        }
        // Without /V a line is printed when some needle was found, with /V when none was. The exit
        // code follows what was printed, not what was found.
        if (hit != invert) {
            ctx.Out(line);
            matched = true;
        }
    }
    return matched ? 0 : 1;
}

}  // namespace skyvane::simhost
