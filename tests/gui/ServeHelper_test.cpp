// The mobile hotspot's helper as the program runs it: one real `serve` child of the simulated
// host, spoken to through its pipes from the event loop, in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "engine/HelperLocation.h"
#include "engine/ServeHelper.h"
#include "engine/WxScheduler.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "support/GuiTestMain.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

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

TEST_F(ServeHelperTest, RequestsSentBackToBackAreAnsweredInOrderByOneHelper) {
    ServeHelper helper(platform::FromSystemCodePage(serveLine), scheduler);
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
    ASSERT_TRUE(test::PumpUntil([&] { return !helper.Running(); }, 5s));
    Ask(helper, StatusRequest());
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 3; }, 20s));
    EXPECT_TRUE(answers[2].answered);
    EXPECT_TRUE(StatusOf(answers[2]));
    EXPECT_EQ(helper.Starts(), 2);
}

TEST_F(ServeHelperTest, AHelperThatNeverAnswersIsStoppedAfterItsTime) {
    // findstr reads its whole input before it writes anything: it never answers a line.
    ServeHelper helper(L"findstr /C:PROTO", scheduler, 500);
    const auto asked = std::chrono::steady_clock::now();
    Ask(helper, StatusRequest());
    ASSERT_TRUE(test::PumpUntil([&] { return answers.size() == 1; }, 10s));
    EXPECT_FALSE(answers[0].answered);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 500ms);
    EXPECT_FALSE(helper.Running());
}

TEST_F(ServeHelperTest, AHelperThatCannotStartFailsTheRequestFromTheEventLoop) {
    ServeHelper helper(L"", scheduler);
    Ask(helper, StatusRequest());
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
