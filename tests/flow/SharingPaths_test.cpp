// Sharing where the profile and data folders hold a blank or an ampersand, and with the sharing
// script gone after a run that succeeded.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "session/HotspotSession.h"
#include "support/ProfileSession.h"

namespace skyvane {
namespace {

class SharingPaths : public testing::TestWithParam<const char*>, protected test::ProfileSession {
protected:
    void Open(const std::string& profile) {
        ProfileSession::Open(profile);
        session->State().options.autoRefreshClients = false;
        view.name = L"Paths-Net";
        view.password = L"12345678";
        view.selection = 0;  // the best internet connection: Ethernet
    }
    void TearDown() override { Close(); }
    void StartThenStop() {
        session->Hotspot().StartStopClicked();
        clock.RunAll();
        session->MonitorTick();
    }
    int SharingLines() const {
        int count = 0;
        for (const std::string& line : host.LoggedCommands()) {
            count += line.find("ics.vbs") != std::string::npos;
        }
        return count;
    }
    std::string Sharing() const { return host.StateJson()["sharing"].dump(); }
};

TEST_P(SharingPaths, ProfileFoldersWithBlanksOrAmpersandsShareAndUnshare) {
    Open(GetParam());
    StartThenStop();
    EXPECT_EQ(host.StateJson()["sharing"]["Ethernet"], "public") << Sharing();
    EXPECT_EQ(SharingLines(), 1) << "one command line, not split by cmd";
    EXPECT_TRUE(session->SharingState().SharingApplied());
    // Nothing landed beside the profile under a cut-off name ("John", "Tom").
    const std::string profile = GetParam();
    const std::string cut = profile.substr(0, profile.find_first_of(" &"));
    EXPECT_FALSE(std::filesystem::exists(host.Root() + "/" + cut));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / cut));

    // The next start shares nothing else: switching sharing off goes through the same line.
    session->SharingState().PrepareSharingOnStart(L"");
    EXPECT_FALSE(session->SharingState().SharingApplied());
    EXPECT_EQ(Sharing(), "{}");
}

INSTANTIATE_TEST_SUITE_P(Profiles, SharingPaths, testing::Values("John Smith", "Tom&Jerry"));

TEST_F(SharingPaths, AScriptGoneAfterASuccessIsAFailureNotTheOldAnswer) {
    Open("user");
    StartThenStop();
    ASSERT_TRUE(session->SharingState().SharingApplied());
    ASSERT_TRUE(std::filesystem::exists(session->ScriptFiles().SharingOutputPath()));
    // A virus scanner's quarantine takes the script away.
    std::remove(session->ScriptFiles().SharingScriptPath().c_str());
    session->SharingState().PrepareSharingOnStart(L"");
    EXPECT_TRUE(session->SharingState().SharingApplied()) << "the machine still shares";
    EXPECT_EQ(session->SharingState().SharedConnectionName(), L"Ethernet");
    EXPECT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");
    EXPECT_NE(host.Ctl({"reg-get", "SOFTWARE\\Skyvane", "SharedConnection"}).out.find("Ethernet"),
              std::string::npos);
}

}  // namespace
}  // namespace skyvane
