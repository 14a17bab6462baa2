// The ending table's slow and hung rows, in real time: the real session with real children of the
// simulated host, a tool made slow or hung by its fail rules, and the end asked for (as a signal
// asks, from the event loop) at the moment the row names. Afterwards the machine holds nothing of
// ours, and the end itself took no more than the few seconds a session's end allows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "core/app/Ending.h"
#include "core/engine/OperationNames.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/GuiTestMain.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::PumpUntil;

struct SlowRow {
    const char* name;
    std::vector<std::string> failRule;  // simhost ctl fail ...
    // The moment of the end, seen from the session.
    std::function<bool(HotspotSession&)> moment;
};

bool InSharingScript(HotspotSession& session) {
    return session.Runner().Waiting() && session.State().presentation.lifecycle == LifecyclePhase::Starting;
}
bool Running(HotspotSession& session, const char* operation) {
    return session.MainQueue().Queue().CurrentOperationId() == operation;
}

const SlowRow kRows[] = {
    {"the sharing script takes 6 s", {"fail", "12\" true", "--delay", "6000", "--run"}, InSharingScript},
    {"the sharing script takes 60 s", {"fail", "12\" true", "--delay", "60000", "--run"}, InSharingScript},
    {"the create hangs",
     {"fail", "mode=allow", "--delay", "60000", "--run"},
     [](HotspotSession& s) { return Running(s, op::kCreate); }},
    {"the second start hangs",
     {"fail", "start hostednetwork", "--after", "1", "--delay", "60000", "--run"},
     [](HotspotSession& s) { return Running(s, op::kSecondStart); }},
    {"the first start takes 3 s",
     {"fail", "start hostednetwork", "--delay", "3000", "--run", "--times", "1"},
     [](HotspotSession& s) { return Running(s, op::kFirstStart); }},
};

// The processes, other than this test, that run on the simulated machine at `root`.
int ChildrenOf(const std::string& root) {
    const std::string mark = "SKYVANE_HOST_ROOT=" + root;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos || std::stoi(pid) == getpid()) {
            continue;
        }
        std::ifstream environ(entry.path() / "environ", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(environ), std::istreambuf_iterator<char>()};
        std::size_t at = 0;
        while ((at = text.find(mark, at)) != std::string::npos) {
            const std::size_t end = at + mark.size();
            if ((at == 0 || text[at - 1] == '\0') && (end == text.size() || text[end] == '\0')) {
                ++count;
                break;
            }
            at = end;
        }
    }
    return count;
}

class EndingSlowTools : public testing::TestWithParam<Ending> {};

TEST_P(EndingSlowTools, EachSlowOrHungMomentLeavesTheMachineAsItWas) {
    for (const SlowRow& row : kRows) {
        SCOPED_TRACE(row.name);
        test::SimHost host;
        test::FakeView view;
        auto session = std::make_unique<HotspotSession>(view);
        session->BeginFirstWork();
        session->LoadSavedState();
        session->Ready();
        ASSERT_TRUE(PumpUntil(
            [&] { return session->State().adapterApproved && session->MainQueue().IsDrained(); }, 20s));
        session->State().options.autoRefreshClients = false;
        view.name = L"Slow-Net";
        view.password = L"12345678";
        session->InternetSource().SelectByText(L"Ethernet");
        ASSERT_GE(view.selection, 0);
        ASSERT_EQ(host.Ctl(row.failRule).exitCode, 0);

        // The end comes from the event loop once the moment is reached, as a signal's would.
        Clock::duration took{};
        bool ended = false;
        wxTimer watch;
        watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (ended || !row.moment(*session)) {
                return;
            }
            ended = true;
            const auto began = Clock::now();
            ASSERT_TRUE(session->ExitCleanup(GetParam(), session->PlanEnd(GetParam(), false)));
            took = Clock::now() - began;
            if (GetParam() == Ending::SessionEnd) {
                // Windows may end the program as soon as its answer goes back: the stop must not
                // wait for a later turn of the event loop.
                EXPECT_FALSE(session->ExitWaitsForCommand()) << "the stop waits behind a command";
            }
        });
        watch.Start(20);
        session->Hotspot().StartStopClicked();
        ASSERT_TRUE(PumpUntil([&] { return ended; }, 30s)) << "the moment never came";
        // What the window does before it goes: it waits for a waited program and for a stop that
        // waits behind a command.
        const auto exitBegan = Clock::now();
        ASSERT_TRUE(
            PumpUntil([&] { return !session->Runner().Waiting() && !session->ExitWaitsForCommand(); }, 15s));
        watch.Stop();
        const auto exitTook = Clock::now() - exitBegan + took;
        EXPECT_LT(exitTook, 4s) << "the end took "
                                << std::chrono::duration_cast<std::chrono::milliseconds>(exitTook).count()
                                << " ms";
        session.reset();

        // What the stop and the switch-off sent at the end do takes a moment after the program.
        const auto settled = [&] {
            const nlohmann::json state = host.StateJson();
            return state["hostednetwork"]["started"] == false && state["sharing"].empty();
        };
        PumpUntil(settled, 8s);
        const nlohmann::json state = host.StateJson();
        EXPECT_EQ(state["hostednetwork"]["started"], false) << "the hosted network outlived the program";
        EXPECT_EQ(state["sharing"], nlohmann::json::object()) << state["sharing"].dump();
        EXPECT_NE(host.Ctl({"reg-get", "SOFTWARE\\Skyvane", "SharedConnection"}).exitCode, 0);
        // Nothing of ours left to come later: no child of this machine outlives the end for long
        // (a hung command left running would start or share after we have gone).
        EXPECT_TRUE(PumpUntil([&] { return ChildrenOf(host.Root()) == 0; }, 8s))
            << ChildrenOf(host.Root()) << " of the program's children still run";
    }
}

std::string EndingName(const testing::TestParamInfo<Ending>& param) {
    return param.param == Ending::Signal ? "Signal" : "SessionEnd";
}

INSTANTIATE_TEST_SUITE_P(FromOutside, EndingSlowTools, testing::Values(Ending::Signal, Ending::SessionEnd),
                         EndingName);

}  // namespace
}  // namespace skyvane
