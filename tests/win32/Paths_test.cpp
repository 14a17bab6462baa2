// Paths outside the ANSI code page: a profile or an install folder named in another script.
#include <windows.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/win32/Win32Paths.h"

namespace skyvane {
namespace {

std::wstring TempFolder(const std::wstring& name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name + L"-" + std::to_wstring(GetCurrentProcessId());
}

// What the narrow file functions read at `narrow`, or "(none)".
std::string ReadNarrow(const std::string& narrow) {
    FILE* file = std::fopen(narrow.c_str(), "rb");
    if (file == nullptr) {
        return "(none)";
    }
    char text[64] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return std::string(text, got);
}

TEST(NarrowPath, OpensTheSameFileWhateverTheFolderIsCalled) {
    struct Case {
        const wchar_t* folder;
        bool keptAsItIs;  // the ANSI code page (1252 here) holds every character
    };
    const Case cases[] = {
        {L"skyvane plain", true},
        {L"skyvane Caf\u00e9", true},
        {L"skyvane \u0141ukasz Nguy\u1ec5n", false},  // Polish and Vietnamese letters
        {L"skyvane \u4e2d\u6587", false},
    };
    for (const Case& c : cases) {
        const std::wstring folder = TempFolder(c.folder);
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
        const std::wstring file = folder + L"\\settings.dat";
        HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        DWORD wrote = 0;
        WriteFile(handle, "kept", 4, &wrote, nullptr);
        CloseHandle(handle);

        bool whole = false;
        const std::string narrow = platform::NarrowPath(file, &whole);
        EXPECT_TRUE(whole) << narrow;
        EXPECT_EQ(narrow.find('?'), std::string::npos) << narrow;
        EXPECT_EQ(ReadNarrow(narrow), "kept") << narrow;
        if (c.keptAsItIs) {
            EXPECT_EQ(narrow.size(), file.size()) << "no short form where none is needed: " << narrow;
        }
        DeleteFileW(file.c_str());
        RemoveDirectoryW(folder.c_str());
    }
}

TEST(NarrowPath, SaysSoWhereNoNarrowFormExists) {
    // A path that does not exist has no short form.
    bool whole = true;
    const std::string narrow =
        platform::NarrowPath(TempFolder(L"skyvane \u0141\u00f3d\u017a nowhere") + L"\\x", &whole);
    EXPECT_FALSE(whole);
    EXPECT_NE(narrow.find('?'), std::string::npos);
}

}  // namespace
}  // namespace skyvane
