#include "core/settings/ResetScript.h"

#include <gtest/gtest.h>

namespace skyvane {
namespace {

struct ResetCase {
    const wchar_t* script;
    const wchar_t* name;
    const wchar_t* expected;  // empty: refused
};

class ResetScriptCommand : public testing::TestWithParam<ResetCase> {};

// cmd /d /c drops the outer quotes and runs `"<bat>" r "<name>"` as it stands.
TEST_P(ResetScriptCommand, RunsTheBatchFileUnderCmdWithoutAutoRun) {
    const ResetCase& c = GetParam();
    const auto parameters = ResetScriptCommandParameters(c.script, c.name);
    if (*c.expected == L'\0') {
        EXPECT_FALSE(parameters.has_value());
    } else {
        ASSERT_TRUE(parameters.has_value());
        EXPECT_EQ(*parameters, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResetScriptCommand,
    testing::Values(
        ResetCase{L"C:\\Program Files\\Skyvane\\resources\\reset.bat", L"Local Area Connection* 12",
                  L"/d /c \"\"C:\\Program Files\\Skyvane\\resources\\reset.bat\" r \"Local Area Connection* "
                  L"12\"\""},
        ResetCase{
            L"C:\\Tom&Jerry (x86)\\reset.bat", L"Wi-Fi (5G) ^ & netsh wlan set hostednetwork mode=disallow",
            L"/d /c \"\"C:\\Tom&Jerry (x86)\\reset.bat\" r \"Wi-Fi (5G) ^ & netsh wlan set hostednetwork "
            L"mode=disallow\"\""},
        // A name that cannot be passed safely, or none: "r" alone.
        ResetCase{L"C:\\A\\reset.bat", L"", L"/d /c \"\"C:\\A\\reset.bat\" r\""},
        ResetCase{L"C:\\A\\reset.bat", L"50%off\"", L"/d /c \"\"C:\\A\\reset.bat\" r\""},
        // A path cmd would expand or split: nothing runs.
        ResetCase{L"C:\\%TEMP%\\reset.bat", L"Wi-Fi", L""}, ResetCase{L"C:\\a\"b\\reset.bat", L"Wi-Fi", L""},
        ResetCase{L"", L"Wi-Fi", L""}));

}  // namespace
}  // namespace skyvane
