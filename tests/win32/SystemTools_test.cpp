// Windows' console tools by their full path, started in the system folder, so that a name inside
// a cmd line finds the system's tool before anything in the program's own folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/CodePage.h"
#include "platform/CommandLauncher.h"
#include "platform/Paths.h"
#include "platform/ShellExecute.h"

namespace skyvane {
namespace {

std::string Folded(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return text;
}

TEST(SystemTools, ConsoleLinesRunInTheSystemFolder) {
    const platform::CapturedRun run = platform::RunCommandLineBlocking(L"cmd /d /c cd");
    EXPECT_EQ(run.exitCode, 0) << run.stderrBytes;
    EXPECT_EQ(Folded(run.stdoutBytes), Folded(platform::SystemFolder()));
}

TEST(SystemTools, ShellStartsOfCmdRunInTheSystemFolder) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring where =
        std::wstring(temp) + L"skyvane-where-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    EXPECT_EQ(platform::ShellExecuteAndWait({L"open", L"cmd", L"/d /c cd > \"" + where + L"\"", L""}), 0);
    FILE* file = _wfopen(where.c_str(), L"rb");
    ASSERT_NE(file, nullptr);
    char text[MAX_PATH * 2] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    DeleteFileW(where.c_str());
    EXPECT_EQ(Folded(std::string(text, got)), Folded(platform::SystemFolder()));
}

}  // namespace
}  // namespace skyvane
