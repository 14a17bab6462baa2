// The protected data folder and the bounded read, through Windows' own file and security calls.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "platform/BoundedFileRead.h"
#include "platform/CodePage.h"
#include "platform/ProtectedFolder.h"

namespace skyvane {
namespace {

std::string TempFolder(const char* name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return platform::ToSystemCodePage(temp) + name + std::to_string(GetCurrentProcessId()) + "\\";
}

TEST(DataFolder, LiesInTheMachinesProgramData) {
    const std::string folder = platform::ProtectedDataFolder();
    ASSERT_GT(folder.size(), 9u);
    EXPECT_EQ(folder.substr(folder.size() - 9), "\\Skyvane\\");
    EXPECT_NE(folder.find(":\\"), std::string::npos) << folder;
}

// Made with its protected descriptor when missing, then trusted as it is: the scripts written into
// it stay. (What the descriptor keeps others from doing only a real Windows shows.)
TEST(DataFolder, AMissingFolderIsMadeAndThenTrusted) {
    const std::string folder = TempFolder("skyvane-data-");
    EXPECT_EQ(platform::EnsureProtectedFolder(folder), platform::FolderCheck::Recreated);
    const DWORD attributes = GetFileAttributesW(platform::FromSystemCodePage(folder).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    std::ofstream(folder + "ics.vbs") << "kept";
    EXPECT_EQ(platform::EnsureProtectedFolder(folder), platform::FolderCheck::Trusted);
    std::string bytes;
    EXPECT_EQ(platform::ReadFileBounded(folder + "ics.vbs", 16, bytes), platform::FileRead::Read);
    EXPECT_EQ(bytes, "kept");
    // A file in the folder's place goes; the folder is made.
    DeleteFileW(platform::FromSystemCodePage(folder + "ics.vbs").c_str());
    RemoveDirectoryW(platform::FromSystemCodePage(folder).c_str());
    std::string file = folder;
    file.pop_back();
    std::ofstream(file) << "planted";
    EXPECT_EQ(platform::EnsureProtectedFolder(folder), platform::FolderCheck::Recreated);
    EXPECT_NE(GetFileAttributesW(platform::FromSystemCodePage(file).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    RemoveDirectoryW(platform::FromSystemCodePage(file).c_str());
}

TEST(DataFolder, TheBoundedReadReadsOnlyAPlainFileWithinItsBound) {
    const std::string folder = TempFolder("skyvane-read-");
    CreateDirectoryW(platform::FromSystemCodePage(folder).c_str(), nullptr);
    std::ofstream(folder + "small", std::ios::binary) << std::string(32, 'a');
    std::ofstream(folder + "large", std::ios::binary) << std::string(33, 'a');
    std::string bytes;
    EXPECT_EQ(platform::ReadFileBounded(folder + "small", 32, bytes), platform::FileRead::Read);
    EXPECT_EQ(bytes, std::string(32, 'a'));
    EXPECT_EQ(platform::ReadFileBounded(folder + "large", 32, bytes), platform::FileRead::TooLarge);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(platform::ReadFileBounded(folder + "none", 32, bytes), platform::FileRead::Missing);
    // A folder is never read as a file (Windows does not even open one without being asked to).
    EXPECT_NE(platform::ReadFileBounded(folder.substr(0, folder.size() - 1), 32, bytes),
              platform::FileRead::Read);
    for (const char* name : {"small", "large"}) {
        DeleteFileW(platform::FromSystemCodePage(folder + name).c_str());
    }
    RemoveDirectoryW(platform::FromSystemCodePage(folder).c_str());
}

}  // namespace
}  // namespace skyvane
