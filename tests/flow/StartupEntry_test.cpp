// Where "Run on Windows Startup" puts its entry: every user's logon starts only a program that
// lies where only administrators can write; a replaceable copy starts with its own user's logon.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Markers.h"
#include "platform/Paths.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

class StartupEntry : public testing::Test {
protected:
    void SetUp() override { setenv("XDG_CONFIG_HOME", (host.Root() + "/config").c_str(), 1); }
    void TearDown() override {
        RemoveStartupEntry();
        unsetenv("XDG_CONFIG_HOME");
    }
    std::string Folder(const std::string& name, mode_t mode) const {
        const std::string folder = host.Root() + "/" + name;
        std::filesystem::create_directories(folder);
        ::chmod(folder.c_str(), mode);
        return folder + "/Skyvane";
    }
    static std::wstring Machine() { return ReadRegistryString(kRunKeyPath, L"Skyvane"); }
    static std::wstring User() { return ReadRegistryString(kUserRunKeyPath, L"Skyvane"); }
    static std::wstring Quoted(const std::string& path) {
        return L"\"" + std::wstring(path.begin(), path.end()) + L"\"";
    }

    test::SimHost host;
};

TEST_F(StartupEntry, AReplaceableCopyGetsTheUsersEntryAndAProtectedOneTheMachines) {
    const std::string downloads = Folder("Downloads", 0777);
    ASSERT_FALSE(platform::IsProtectedProgramFolder(downloads));
    AddStartupEntry(downloads);
    EXPECT_EQ(User(), Quoted(downloads));
    EXPECT_EQ(Machine(), kFailureMarker);
    EXPECT_EQ(ReadStartupEntry(), Quoted(downloads));

    if (geteuid() == 0) {
        // The superuser's own folder that nobody else may write stands for Program Files.
        const std::string installed = Folder("Program Files", 0755);
        ASSERT_TRUE(platform::IsProtectedProgramFolder(installed));
        AddStartupEntry(installed);
        EXPECT_EQ(Machine(), Quoted(installed));
        EXPECT_EQ(User(), kFailureMarker) << "the copy's entry went with the move";
        EXPECT_EQ(ReadStartupEntry(), Quoted(installed));
        // And back: the machine's entry never names a copy others can replace.
        AddStartupEntry(downloads);
        EXPECT_EQ(Machine(), kFailureMarker);
        EXPECT_EQ(User(), Quoted(downloads));
    }
    RemoveStartupEntry();
    EXPECT_EQ(Machine(), kFailureMarker);
    EXPECT_EQ(User(), kFailureMarker);
    EXPECT_EQ(ReadStartupEntry(), L"");
}

TEST_F(StartupEntry, OnlyAFolderNobodyElseMayWriteIsProtected) {
    EXPECT_FALSE(platform::IsProtectedProgramFolder(Folder("group-writable", 0775)));
    EXPECT_FALSE(platform::IsProtectedProgramFolder(host.Root() + "/missing/Skyvane"));
    EXPECT_EQ(platform::IsProtectedProgramFolder(Folder("own", 0755)), geteuid() == 0);
}

}  // namespace
}  // namespace skyvane
