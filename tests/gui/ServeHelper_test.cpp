// The mobile hotspot's helper as the program runs it: one real `serve` child of the simulated
// host, spoken to through its pipes from the event loop, in real time.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "engine/CarriedServeHelper.h"
#include "engine/HelperLocation.h"
#include "engine/ServeHelper.h"
#include "engine/WxScheduler.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "platform/Resources.h"
#include "support/GuiTestMain.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// One callback's outcome. Entries are appended as the callbacks run, so a test reads the position
// in the list as the order of the answers.
struct Answered {
    bool answered = false;
    std::string block;
};

class ServeHelperTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(host.Ctl({"set", "hosted-network-supported", "no"}).exitCode, 0);
        serveLine = *MobileHotspotServeCommandLine(MobileHotspotHelperPath());
    }

    // Sends `line` and collects its answer into `answers`.
    void Ask(ServeHelper& helper, const std::string& line) {
        helper.Request(line, [this](bool answered, const std::string& block) {
            answers.push_back({answered, block});
        });
    }
    std::optional<MobileHotspotStatus> StatusOf(const Answered& a) const {
        const std::optional<MobileHotspotReply> reply = ParseMobileHotspotReply(a.block);
        return reply && reply->ok ? ReadStatus(*reply) : std::nullopt;
    }
    int HelperStarts() const {
        int starts = 0;
        for (const std::string& line : host.LoggedCommands()) {
            starts += line.find("SkyvaneMobileHotspot.exe") != std::string::npos && line.size() >= 6 &&
                      line.compare(line.size() - 6, 6, " serve") == 0;
        }
        return starts;
    }

    test::SimHost host;
    WxScheduler scheduler;
    std::string serveLine;
    std::vector<Answered> answers;
};

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// What may lie where the helper starts from before the first request, as a program of the user's
// could have left it (or as the previous run did).
enum class Before { Nothing, OtherBytes, LinkToUsersFile, OwnBytes };

struct PlacementCase {
    const char* name;
    Before before;
};

class CarriedHelperTest : public ServeHelperTest, public testing::WithParamInterface<PlacementCase> {};

// The helper the program carries is what starts: whatever else lies in its place is replaced
// before the child starts (a link too, never written through), and a file with its own bytes is
// kept as it is (a helper that outlived the previous run may still be running from it).
TEST_P(CarriedHelperTest, TheHelperThatStartsIsTheOneTheProgramCarries) {
    std::string carried;
    ASSERT_TRUE(platform::LoadRcData(kMobileHotspotHelperResource, carried));
    ASSERT_FALSE(carried.empty());
    ASSERT_NE(platform::EnsureProtectedFolder(platform::ProtectedDataFolder()),
              platform::FolderCheck::Refused);
    const std::string path = MobileHotspotHelperPath();
    EXPECT_EQ(path, platform::ProtectedDataFolder() + "SkyvaneMobileHotspot.exe");
    const std::string usersFile = host.Root() + "/users-own.exe";
    WriteBytes(usersFile, "the user's own program");
    switch (GetParam().before) {
        case Before::Nothing:
            break;
        case Before::OtherBytes:
            WriteBytes(path, "planted by a program of the user's");
            break;
        case Before::LinkToUsersFile:
            ASSERT_EQ(symlink(usersFile.c_str(), path.c_str()), 0);
            break;
        case Before::OwnBytes:
            WriteBytes(path, carried);
            break;
    }
    const ino_t inodeBefore = InodeOf(path);

    CarriedServeHelper helper(platform::FromSystemCodePage(serveLine), scheduler);
    Ask(helper, StatusRequest());
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 1; }, 20s));
    EXPECT_TRUE(answers[0].answered);
    EXPECT_TRUE(StatusOf(answers[0]));
    EXPECT_EQ(HelperStarts(), 1);

    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(FileBytes(path), carried);
    EXPECT_EQ(FileBytes(usersFile), "the user's own program");
    if (GetParam().before == Before::OwnBytes) {
        EXPECT_EQ(InodeOf(path), inodeBefore) << "the helper's own file was written again";
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, CarriedHelperTest,
                         testing::Values(PlacementCase{"Nothing", Before::Nothing},
                                         PlacementCase{"OtherBytes", Before::OtherBytes},
                                         PlacementCase{"LinkToUsersFile", Before::LinkToUsersFile},
                                         PlacementCase{"OwnBytes", Before::OwnBytes}),
                         [](const testing::TestParamInfo<PlacementCase>& param) { return param.param.name; });

// The program's data folder cannot be made trustworthy (here a file stands where its parent
// should be): no helper starts, and the request fails as one to a helper that could not start,
// from the event loop.
TEST_F(ServeHelperTest, NoHelperStartsWhereTheDataFolderCannotBeTrusted) {
    const char* before = std::getenv("ProgramData");
    const std::string saved = before != nullptr ? before : "";
    const std::string blocked = host.Root() + "/not-a-folder";
    WriteBytes(blocked, "a file");
    setenv("ProgramData", blocked.c_str(), 1);
    {
        CarriedServeHelper helper(platform::FromSystemCodePage(serveLine), scheduler);
        Ask(helper, StatusRequest());
        EXPECT_TRUE(answers.empty()) << "never inside the request";
        ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 1; }, 10s));
        EXPECT_FALSE(answers[0].answered);
        EXPECT_FALSE(helper.Running());
    }
    if (before != nullptr) {
        setenv("ProgramData", saved.c_str(), 1);
    } else {
        unsetenv("ProgramData");
    }
    EXPECT_EQ(HelperStarts(), 0);
}

TEST_F(ServeHelperTest, RequestsSentBackToBackAreAnsweredInOrderByOneHelper) {
    ServeHelper helper(platform::FromSystemCodePage(serveLine), scheduler);
    // All four go out before the event loop runs, so none waits for the one before. In the
    // answers, 0 is configure, 1 start, 2 status and 3 clients.
    Ask(helper, ConfigureRequest("Serve-Net", "12345678", std::nullopt));
    Ask(helper, StartRequest(""));
    Ask(helper, StatusRequest());
    Ask(helper, ClientsRequest());
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 4; }, 20s));
    for (const Answered& a : answers) {
        EXPECT_TRUE(a.answered);
    }
    const std::optional<MobileHotspotStatus> status = StatusOf(answers[2]);
    ASSERT_TRUE(status);
    // State On and the configured name can only be seen here if configure and start were carried
    // out before the status was read.
    EXPECT_EQ(status->state, TetheringOperationalState::On);
    EXPECT_EQ(status->ssidUtf8, "Serve-Net");
    EXPECT_NE(answers[3].block.find("CLIENTS=0"), std::string::npos);
    EXPECT_EQ(helper.Starts(), 1);
}

TEST_F(ServeHelperTest, AHelperThatEndsFailsWhatWaitsAndTheNextRequestStartsAnother) {
    ServeHelper helper(platform::FromSystemCodePage(serveLine), scheduler);
    Ask(helper, StatusRequest());
    Ask(helper, kMobileHotspotQuit);  // the helper ends without an answer
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 2; }, 20s));
    EXPECT_TRUE(answers[0].answered);
    EXPECT_FALSE(answers[1].answered);
    // The failed callback may come before the child counts as ended. Asking again only once
    // Running() is false makes the third request need a new child.
    ASSERT_TRUE(test::PumpUntil([&] { return !helper.Running(); }, 5s));
    Ask(helper, StatusRequest());
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 3; }, 20s));
    EXPECT_TRUE(answers[2].answered);
    EXPECT_TRUE(StatusOf(answers[2]));
    // One start for the first child and one for its replacement.
    EXPECT_EQ(helper.Starts(), 2);
}

TEST_F(ServeHelperTest, AHelperThatNeverAnswersIsStoppedAfterItsTime) {
    // findstr reads its whole input before it writes anything: it never answers a line.
    ServeHelper helper(L"findstr /C:PROTO", scheduler, 500);
    // Taken before the request, so the measured time covers the whole wait, the child's start
    // included.
    const auto asked = std::chrono::steady_clock::now();
    Ask(helper, StatusRequest());
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 1; }, 10s));
    EXPECT_FALSE(answers[0].answered);
    // The last constructor argument above is this limit in milliseconds. A failure reported sooner
    // would mean that the helper gave up before its time.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 500ms);
    EXPECT_FALSE(helper.Running());
}

TEST_F(ServeHelperTest, AHelperThatCannotStartFailsTheRequestFromTheEventLoop) {
    ServeHelper helper(L"", scheduler);
    Ask(helper, StatusRequest());
    // No events have been pumped since Ask, so an entry here would mean that the callback ran
    // inside Request, re-entering its caller.
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 1; }, 10s));
    EXPECT_FALSE(answers[0].answered);
}

TEST_F(ServeHelperTest, TheEndOfTheRunClosesTheHelpersInputAndItStopsWhatItWasSent) {
    {
        ServeHelper helper(platform::FromSystemCodePage(serveLine), scheduler);
        Ask(helper, ConfigureRequest("Serve-Net", "12345678", std::nullopt));
        Ask(helper, StartRequest(""));
        ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 2; }, 20s));
        helper.Request(StopRequest(), [](bool, const std::string&) {});
    }  // the helper goes at once; its child reads the stop, then the end of its input
    ASSERT_TRUE(test::PumpUntil([&] { return host.StateJson()["mobilehotspot"]["state"] == "Off"; }, 20s));
    EXPECT_EQ(HelperStarts(), 1);
}

}  // namespace
}  // namespace skyvane
