// Every way of ending, with close-to-tray on and off, at every moment of a start and a stop:
// what the simulated machine holds once the program has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Ending.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using test::FakeView;

enum class Moment {
    Idle,
    ClickPending,  // a click's start waits out its pause
    Create,        // the create command runs
    FirstStart,    // the first start runs
    SharingStep,   // the sharing script runs after the first start
    StopInStart,   // the stop between the two starts runs
    SecondStart,   // the second start runs
    Running,
    StopPending,  // a click's stop waits out its pause
    Stopping,     // the stop command runs
};

const char* Name(Moment m) {
    const char* names[] = {"idle",          "click pending", "create",  "first start",  "sharing step",
                           "stop in start", "second start",  "running", "stop pending", "stopping"};
    return names[static_cast<int>(m)];
}
const char* Name(Ending e) {
    const char* names[] = {"close box", "tray close", "signal", "session end"};
    return names[static_cast<int>(e)];
}

class EndingFlow : public testing::TestWithParam<Ending> {
protected:
    void Boot() {
        session.reset();
        host = std::make_unique<test::SimHost>();
        view = FakeView();
        runner.duringWait = nullptr;
        session = test::BootSession(view, clock, {&clock, &launcher, &runner});
        // The first source: Ethernet, shared once the hosted network runs.
        test::TypeInputs(*session, view, L"End-Net", L"12345678");
    }

    bool Started() const { return host->StateJson()["hostednetwork"]["started"] == true; }
    bool Shared() const { return host->StateJson()["sharing"].dump() != "{}"; }
    bool SharedConnectionKept() const {
        return host->Ctl({"reg-get", "SOFTWARE\\Skyvane", "SharedConnection"}).exitCode == 0;
    }
    // Runs the clock until a command containing `fragment` has been launched `times` times since
    // `first`; its end is then still to be reported.
    void RunUntilLaunched(const std::string& fragment, int times, std::size_t first) {
        const auto count = [&] {
            return std::count_if(
                launcher.launched.begin() + static_cast<long>(first), launcher.launched.end(),
                [&](const auto& l) { return l.commandLine.find(fragment) != std::string::npos; });
        };
        while (count() < times && clock.RunNext(1LL << 60)) {
        }
        ASSERT_EQ(count(), times) << fragment;
    }
    void Click() { session->Hotspot().StartStopClicked(); }
    void StartAndRun() {
        Click();
        clock.RunAll();
        ASSERT_TRUE(Started());
        ASSERT_TRUE(Shared());
        session->MonitorTick();  // the button reads "Stop" again
        clock.RunAll();
    }

    // Brings the session to `moment` and ends it there with `end`.
    void ReachAndEnd(Moment moment, const std::function<void()>& end) {
        const std::size_t first = launcher.launched.size();
        switch (moment) {
            case Moment::Idle:
                break;
            case Moment::ClickPending:
                Click();
                break;
            case Moment::Create:
                Click();
                RunUntilLaunched("mode=allow", 1, first);
                break;
            case Moment::FirstStart:
                Click();
                RunUntilLaunched("start hostednetwork", 1, first);
                break;
            case Moment::SharingStep:
                runner.duringWait = [&] {
                    const std::vector<std::string> log = host->LoggedCommands();
                    if (!log.empty() && log.back().find("ics.vbs") != std::string::npos &&
                        log.back().find("true") != std::string::npos) {
                        runner.duringWait = nullptr;
                        end();
                    }
                };
                Click();
                clock.RunAll();
                return;
            case Moment::StopInStart:
                Click();
                RunUntilLaunched("stop hostednetwork", 1, first);
                break;
            case Moment::SecondStart:
                Click();
                RunUntilLaunched("start hostednetwork", 2, first);
                break;
            case Moment::Running:
                StartAndRun();
                break;
            case Moment::StopPending:
                StartAndRun();
                Click();
                break;
            case Moment::Stopping: {
                StartAndRun();
                const std::size_t before = launcher.launched.size();
                Click();
                RunUntilLaunched("stop hostednetwork", 1, before);
                break;
            }
        }
        end();
    }

    std::unique_ptr<test::SimHost> host;
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    FakeView view;
    std::unique_ptr<HotspotSession> session;
};

TEST_P(EndingFlow, AtEveryMomentLeavesTheMachineAsItWas) {
    const Moment moments[] = {
        Moment::Idle,        Moment::ClickPending, Moment::Create,  Moment::FirstStart,  Moment::SharingStep,
        Moment::StopInStart, Moment::SecondStart,  Moment::Running, Moment::StopPending, Moment::Stopping};
    const Ending ending = GetParam();
    {
        for (bool closeToTray : {false, true}) {
            for (Moment moment : moments) {
                SCOPED_TRACE(std::string(Name(ending)) + ", close-to-tray " + (closeToTray ? "on" : "off") +
                             ", " + Name(moment));
                Boot();
                session->State().options.closeToTray = closeToTray;
                view.options[OptionBox::CloseToTray] = closeToTray;
                EndingPlan plan;
                bool ended = false;
                bool sharedOnceEnded = false;
                ReachAndEnd(moment, [&] {
                    plan = session->PlanEnd(ending, true);
                    if (!plan.hideOnly) {
                        ended = session->ExitCleanup(ending, plan);
                        sharedOnceEnded = Shared();
                    }
                });
                clock.RunAll();
                if (plan.hideOnly) {
                    // Only the close box with close-to-tray on, with a hotspot running: the
                    // program goes on as it was (a stop already asked for still happens).
                    EXPECT_TRUE(ending == Ending::CloseBox && closeToTray);
                    EXPECT_TRUE(moment == Moment::Running || moment == Moment::StopPending);
                    EXPECT_EQ(Started(), moment == Moment::Running);
                    continue;
                }
                ASSERT_TRUE(ended);
                const bool leftToItself = ending == Ending::CloseBox && closeToTray &&
                                          (moment == Moment::StopPending || moment == Moment::Stopping);
                if (leftToItself) {
                    // Being stopped when the window closed: the program ends and lets the stop be.
                    EXPECT_FALSE(plan.stopHotspot);
                    continue;
                }
                // The end itself switches sharing off, also in the middle of the sharing step: once
                // the session's end is answered Windows may end the process before that step
                // comes back.
                EXPECT_FALSE(sharedOnceEnded) << "sharing left to the step the end interrupted";
                EXPECT_FALSE(Started()) << "the hosted network outlived the program";
                EXPECT_FALSE(Shared()) << host->StateJson()["sharing"].dump();
                EXPECT_FALSE(SharedConnectionKept());
                EXPECT_TRUE(session->MainQueue().IsDrained());
            }
        }
    }
}

std::string EndingTestName(const testing::TestParamInfo<Ending>& param) {
    const char* const names[] = {"CloseBox", "TrayClose", "Signal", "SessionEnd"};
    return names[static_cast<int>(param.param)];
}

INSTANTIATE_TEST_SUITE_P(EachWayOfEnding, EndingFlow,
                         testing::Values(Ending::CloseBox, Ending::TrayClose, Ending::Signal,
                                         Ending::SessionEnd),
                         EndingTestName);

}  // namespace
}  // namespace skyvane
