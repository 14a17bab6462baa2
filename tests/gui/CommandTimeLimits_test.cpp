// Time limits on the children the program starts, with real children of the simulated host made
// slow or hung by its fail rules, in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "core/engine/CommandTimeLimits.h"
#include "core/engine/OperationNames.h"
#include "engine/ChildProcessLauncher.h"
#include "engine/HiddenRunner.h"
#include "engine/QueueRunner.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::PumpUntil;

// What a child's completion callback delivered. exitCode starts at 0, the same as success, so each
// test waits on a separate done flag and reads this only afterwards.
struct Ended {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// Each test gets its own simulated host. A fail rule set with host.Ctl slows the child whose
// command matches it, the test runs the event loop until the callback comes, and Started() then
// tells whether the child really acted.
class CommandTimeLimitsTest : public testing::Test {
protected:
    // A configured hosted network, so that a start that runs does start it.
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs against an
        // unconfigured network.
        ASSERT_EQ(
            host.Exec("cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"Slow\" key=\"12345678\"")
                .exitCode,
            0);
    }
    bool Started() const { return host.StateJson()["hostednetwork"]["started"] == true; }
    // Lets real time pass with the event loop running (nothing is expected to end it early).
    static void PumpFor(std::chrono::milliseconds time) {
        const auto until = Clock::now() + time;
        // The condition ends the pumping at `time`; the extra 5 s keep PumpUntil's own timeout
        // from coming first.
        PumpUntil([&] { return Clock::now() >= until; }, time + 5s);
    }

    test::SimHost host;
    test::QuickScheduler scheduler;
    // Short limits, so that a hung child is seen ended within a test's patience.
    const CommandTimeLimits limits{400, 900, 900};
    // Declared after scheduler and limits because members are initialised in declaration order and
    // its constructor takes both.
    ChildProcessLauncher launcher{scheduler, limits};
};

TEST_F(CommandTimeLimitsTest, AHungQueryIsEndedAtItsLimitAndFailsWithItsOwnText) {
    // 30 s is far past the 10 s the test pumps for, so the callback can only come in time if the
    // limit ends the child.
    host.Ctl({"fail", "show hostednetwork", "--delay", "30000", "--run"});
    Ended ended;
    bool done = false;
    const auto began = Clock::now();
    ASSERT_TRUE(launcher.Launch("cmd /d /c netsh wlan show hostednetwork",
                                [&](int code, const std::string& out, const std::string& err) {
                                    ended = {code, out, err};
                                    done = true;
                                }));
    ASSERT_TRUE(PumpUntil([&] { return done; }, 10s));
    const auto took = Clock::now() - began;
    EXPECT_GE(took, 400ms);
    EXPECT_LT(took, 3s) << "a query's limit is its own, not a change's";
    EXPECT_EQ(ended.exitCode, -1);
    // Compared whole, not searched: the error text is the time-out message and its newline, with
    // nothing from the child mixed in.
    EXPECT_EQ(ended.err, std::string(kCommandTimedOut) + "\n");
    EXPECT_EQ(launcher.Running(), 0u);
}

TEST_F(CommandTimeLimitsTest, AChangeGetsItsLongerTimeAndAnEndedOneChangesNothing) {
    // Slower than a query may be, within a change's time: it goes through.
    host.Ctl({"fail", "start hostednetwork", "--delay", "600", "--run", "--times", "1"});
    Ended ended;
    bool done = false;
    ASSERT_TRUE(launcher.Launch("cmd /d /c netsh wlan start hostednetwork",
                                [&](int code, const std::string& out, const std::string& err) {
                                    ended = {code, out, err};
                                    done = true;
                                }));
    ASSERT_TRUE(PumpUntil([&] { return done; }, 10s));
    // The 600 ms delay lies between the limits of 400 and 900 ms, so success shows that a start is
    // not held to the query's limit.
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    EXPECT_TRUE(Started());

    // Past a change's time: the child is ended before it does anything, not merely left.
    ASSERT_EQ(host.Exec("cmd /d /c netsh wlan stop hostednetwork").exitCode, 0);
    host.Ctl({"fail", "start hostednetwork", "--delay", "2500", "--run"});
    // Cleared before the second launch; left true, it would end the next PumpUntil at once with
    // the first child's result still in `ended`.
    done = false;
    ASSERT_TRUE(launcher.Launch("cmd /d /c netsh wlan start hostednetwork",
                                [&](int code, const std::string& out, const std::string& err) {
                                    ended = {code, out, err};
                                    done = true;
                                }));
    ASSERT_TRUE(PumpUntil([&] { return done; }, 10s));
    EXPECT_EQ(ended.exitCode, -1);
    EXPECT_NE(ended.err.find(kCommandTimedOut), std::string::npos);
    // The child is ended about 900 ms after its launch, so another 2500 ms reaches about 3400 ms,
    // past the 2500 ms at which a surviving child would have started the network.
    PumpFor(2500ms);
    EXPECT_FALSE(Started()) << "the ended start still ran";
}

// Records what the queue reports. The three vectors are parallel: index i in each belongs to the
// same result.
class Results : public QueueHooks {
public:
    void DispatchResult(const std::string& id, const std::string&, const std::string& err, int exitCode,
                        Done next) override {
        ids.push_back(id);
        errors.push_back(err);
        codes.push_back(exitCode);
        // Called last, so the result is fully recorded before the queue gets control back.
        next();
    }
    std::vector<std::string> ids;
    std::vector<std::string> errors;
    std::vector<int> codes;
};

TEST_F(CommandTimeLimitsTest, TheQueueGoesOnAfterAHungCommand) {
    // The second command also contains "show hostednetwork", so without the limit of one use the
    // rule would hang it too.
    host.Ctl({"fail", "show hostednetwork", "--delay", "30000", "--times", "1"});
    Results results;
    QueueRunner queue(QueueRunner::Kind::Hotspot, launcher, scheduler, results);
    // Each command is followed by a marker entry carrying its operation id. These four entries
    // give two results, one per operation.
    ASSERT_TRUE(queue.Enqueue({{"cmd /d /c netsh wlan show hostednetwork", op::kStatus},
                               {op::kStatus, kGroupMarkerId},
                               {"netsh wlan show hostednetwork setting=security", op::kSecurity},
                               {op::kSecurity, kGroupMarkerId}}));
    queue.StartNext();
    ASSERT_TRUE(PumpUntil([&] { return results.ids.size() == 2; }, 10s));
    EXPECT_EQ(results.ids, (std::vector<std::string>{op::kStatus, op::kSecurity}));
    EXPECT_EQ(results.codes[0], -1);
    EXPECT_NE(results.errors[0].find(kCommandTimedOut), std::string::npos);
    EXPECT_EQ(results.codes[1], 0);
    EXPECT_TRUE(queue.IsDrained());
}

TEST_F(CommandTimeLimitsTest, AHungHiddenProgramIsEndedAndTheWaitReturns) {
    host.Ctl({"fail", "start hostednetwork", "--delay", "30000", "--run"});
    ShellHiddenRunner runner(scheduler, limits);
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    // At 50 ms a tick, a wait of 900 ms has room for about 18; the test asks for only 5, which
    // leaves slack for a busy machine.
    timer.Start(50);
    const auto began = Clock::now();
    const int code =
        runner.RunHiddenAndWait(L"open", L"cmd", L"/d /c netsh wlan start hostednetwork", L"", 0);
    const auto took = Clock::now() - began;
    timer.Stop();
    EXPECT_EQ(code, -1);
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 5s);
    EXPECT_GE(ticks, 5) << "the window kept handling events meanwhile";
    EXPECT_FALSE(Started());
}

TEST_F(CommandTimeLimitsTest, AnEventInsideAWaitCanEndTheWaitedProgram) {
    host.Ctl({"fail", "start hostednetwork", "--delay", "3000", "--run"});
    ShellHiddenRunner runner(scheduler);  // the real limits: far longer than this test
    wxTimer timer;
    // Runs inside RunHiddenAndWait, whose wait handles events, so the call is ended from within
    // itself.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { runner.EndWaitedPrograms(); });
    timer.StartOnce(300);
    const auto began = Clock::now();
    const int code =
        runner.RunHiddenAndWait(L"open", L"cmd", L"/d /c netsh wlan start hostednetwork", L"", 0);
    EXPECT_EQ(code, -1);
    // Under the child's 3000 ms delay, so the wait returned because of the timer's call at 300 ms
    // and not because the child finished.
    EXPECT_LT(Clock::now() - began, 2500ms);
    // Together with the roughly 300 ms already spent, this passes the moment at which a surviving
    // child would have started the network.
    PumpFor(3000ms);
    EXPECT_FALSE(Started()) << "the ended program still made its change";
}

}  // namespace
}  // namespace skyvane
