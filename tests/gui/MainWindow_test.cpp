// The main window right after construction on a fresh simulated host.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <wx/statusbr.h>

#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "platform/Registry.h"
#include "settings/ProgramRegistry.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// Builds a real HotspotFrame on a simulated host for each test and checks what construction alone
// brings about, from the title and status bar to the scripts, the program key and the first netsh
// queries. The frame is handed the fixture's scheduler, so a test can ask whether a pause is still
// pending. Work that the constructor only queues runs while the test pumps the event loop, so a
// test that looks at its outcome pumps first.
class MainWindow : public testing::Test {
protected:
    void SetUp() override { frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}}); }
    // Destroy only schedules the deletion of a top-level window; the pump lets it happen while the
    // host and the scheduler still exist.
    void TearDown() override {
        frame->Destroy();
        test::PumpFor(50ms);
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    HotspotFrame* frame = nullptr;
};

TEST_F(MainWindow, ShowsTitleAndVersion) {
    EXPECT_EQ(frame->GetTitle(), "Skyvane");
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 2);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "v3.2.1");
    // 500 x 330 was set before the status bar took its strip of it.
    EXPECT_EQ(frame->GetClientSize().x, 500);
    EXPECT_EQ(frame->GetClientSize().y + frame->GetStatusBar()->GetSize().y, 330);
    EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(frame->HasFlag(wxMAXIMIZE_BOX));
}

TEST_F(MainWindow, FirstWorkWritesScriptsCreatesTheProgramKeyAndInspects) {
    EXPECT_TRUE(std::ifstream(platform::ProtectedDataFolder() + "lconn.vbs").good());
    EXPECT_TRUE(std::ifstream(platform::ProtectedDataFolder() + "ics.vbs").good());
    std::unique_ptr<platform::RegistryKey> key;
    EXPECT_EQ(platform::RegOpenKey(ProgramKeyPath(), platform::RegAccess::Read, key),
              platform::RegStatus::Ok);

    // A pending pause, a queued entry or one in progress could each bring another command, so the
    // log is read only once all three are over.
    ASSERT_TRUE(test::PumpUntil(
        [&] {
            return pauses.Idle() && frame->Session().MainQueue().LastIndex() == -1 &&
                   frame->Session().MainQueue().IsIdle();
        },
        30s));
    std::vector<std::string> netsh;
    for (const std::string& line : host.LoggedCommands()) {
        if (line.find("netsh wlan") != std::string::npos) {
            netsh.push_back(line);
        }
    }
    EXPECT_EQ(netsh, (std::vector<std::string>{"cmd /d /c netsh wlan show drivers",
                                               "cmd /d /c netsh wlan show hostednetwork",
                                               "netsh wlan show hostednetwork setting=security"}));
}

TEST_F(MainWindow, KeepsTheSystemAwake) {
    EXPECT_EQ(host.StateJson()["executionState"], 0x80000001u);
}

TEST_F(MainWindow, MonitorTimerRunsEverySecond) {
    int ticks = 0;
    frame->Bind(
        wxEVT_TIMER,
        [&](wxTimerEvent& event) {
            ++ticks;
            // Without Skip the event would end here and not reach the handlers bound earlier.
            event.Skip();
        },
        HotspotFrame::kMonitorTimerId);
    test::PumpFor(2200ms);
    // The timer's phase is unknown: ticks at 0.5 and 1.5 s make two, ticks at 0.1, 1.1 and 2.1 s
    // make three.
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 3);
}

}  // namespace
}  // namespace skyvane
