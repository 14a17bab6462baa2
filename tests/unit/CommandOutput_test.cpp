/*
 * Checks how the raw output of a command becomes uniform text. CollectOutputLines splits the bytes
 * into lines, drops empty ones, ends each with a single "\n" and converts UTF-8 through the
 * function it is given.
 */
#include "core/engine/CommandOutput.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/Windows1252.h"

namespace skyvane {
namespace {

// Fixing the conversion to Windows-1252 makes the expected bytes independent of the system's code
// page.
std::string ToCp(const std::wstring& text) {
    return WideToWindows1252(text);
}

TEST(CommandOutput, LinesAreNormalised) {
    struct Case {
        const char* name;
        std::string raw;
        std::string expected;
    };
    // In UTF-8 the bytes C3 A9 are one letter and become E9. A lone E9 is not valid UTF-8 and
    // passes through unchanged.
    const Case cases[] = {
        {"CRLF and blank lines", "\r\nHosted network settings\r\n\r\n    Mode : Allowed\r\n",
         "Hosted network settings\n    Mode : Allowed\n"},
        {"no final line break", "a\nb", "a\nb\n"},
        {"byte-order mark", "\xEF\xBB\xBFline\n", "line\n"},
        {"lines of spaces are kept", "a\n   \nb\n", "a\n   \nb\n"},
        {"UTF-8 becomes the code page", "SSID \xC3\xA9t\xC3\xA9\n", "SSID \xE9t\xE9\n"},
        {"code page bytes stay", "caf\xE9\n", "caf\xE9\n"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollectOutputLines(c.raw, ToCp), c.expected) << c.name;
    }
}

TEST(CommandOutput, LargeOutputKeepsEveryLine) {
    std::string raw;
    for (int i = 0; i < 20000; ++i) {
        raw += "line " + std::to_string(i) + "\r\n";
    }
    const std::string text = CollectOutputLines(raw, ToCp);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20000);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace skyvane
