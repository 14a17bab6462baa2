// The simulated host's reading of a command line by cmd's rules.
#include <algorithm>

#include "Check.h"
#include "CommandLine.h"

using namespace skyvane;
using namespace skyvane::simhost;

// Runs one line through the pipeline parser, the quote stripper, the word splitter and the program
// splitter, checking mainly that none of them adds characters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line = fuzz::Text(data, size);
    std::size_t kept = 0;
    for (const Pipeline& pipeline : ParseCmdLine(line)) {
        for (const SimpleCommand& command : pipeline.commands) {
            kept += command.text.size();
            for (const Redirect& redirect : command.redirects) {
                kept += redirect.target.size();
            }
        }
    }
    // Operators and blanks may disappear, but a larger sum would mean text was counted in two
    // places.
    FUZZ_CHECK(kept <= line.size());

    // /c removes quotes and nothing else: at most two, and every other character stays.
    const std::string trimmed = Trim(line);
    const std::string stripped = StripCmdSlashCQuotes(line);
    // For "a b" with its quotes, 5 characters, the result may have 3 to 5.
    FUZZ_CHECK(stripped.size() <= trimmed.size() && stripped.size() + 2 >= trimmed.size());
    const auto others = [](const std::string& text) {
        return text.size() - std::count(text.begin(), text.end(), '"');
    };
    // Equal counts without quotes show that any shortening came from quotes alone.
    FUZZ_CHECK(others(stripped) == others(trimmed));

    for (const std::string& word : SplitWords(line)) {
        FUZZ_CHECK(word.find('"') == std::string::npos);
    }
    std::string program;
    std::string rest;
    SplitProgram(line, program, rest);
    // The two parts may be shorter than the line together, not longer.
    FUZZ_CHECK(program.size() + rest.size() <= line.size());
    return 0;
}
