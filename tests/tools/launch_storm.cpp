// Launches many short commands through the real queue and launcher, one group of two at a time,
// and checks that every command is reported once and every queue drains. Meant to run with
// fork_shim preloaded, so that children end before their start call returns.
//   launch_storm [GROUPS]     exit 0 when all is well
#include <wx/app.h>
#include <wx/evtloop.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ChildProcessLauncher.h"
#include "engine/QueueRunner.h"
#include "engine/WxScheduler.h"

namespace {

class CountingHooks : public skyvane::QueueHooks {
public:
    void DispatchResult(const std::string& id, const std::string&, const std::string& err, int exitCode,
                        Done next) override {
        ++reactions;
        failures += exitCode != 0 || !err.empty();
        notStarted += err.find(skyvane::QueueRunner::kNotStarted) != std::string::npos;
        lastId = id;
        next();
    }
    void QueueDrained() override { ++drained; }
    int reactions = 0;
    int failures = 0;
    int notStarted = 0;
    int drained = 0;
    std::string lastId;
};

class StormApp : public wxApp {
public:
    bool OnInit() override {
        groups_ = argc > 1 ? std::atoi(argv[1].c_str()) : 100;
        CallAfter([this] { Run(); });
        return true;
    }
    int OnRun() override {
        wxApp::OnRun();
        return exitCode_;
    }

private:
    void Run() {
        skyvane::WxScheduler scheduler;
        skyvane::ChildProcessLauncher launcher(scheduler);
        CountingHooks hooks;
        skyvane::QueueRunner queue(skyvane::QueueRunner::Kind::Clients, launcher, scheduler, hooks);
        for (int group = 0; group < groups_; ++group) {
            // Two commands per group: the second starts from inside the first one's completion.
            if (!queue.Enqueue({{"cmd /c echo one", "ONE"},
                                {"cmd /c echo two", "TWO"},
                                {"STORM", skyvane::kGroupMarkerId}})) {
                Fail("refused");
                return;
            }
            const int drainedBefore = hooks.drained;
            queue.StartNext();
            while (hooks.drained == drainedBefore) {
                wxEventLoopBase::GetActive()->DispatchTimeout(10);
                ProcessPendingEvents();
            }
            if (!queue.IsDrained() || launcher.Running() != 0) {
                Fail("a queue stayed busy");
                return;
            }
        }
        std::printf("groups %d, reactions %d, failed %d (not started %d), drained %d\n", groups_,
                    hooks.reactions, hooks.failures, hooks.notStarted, hooks.drained);
        // A group reports once at its end, or once at its first failure (which drops the rest).
        exitCode_ = hooks.reactions == groups_ && hooks.drained == groups_ ? 0 : 1;
        if (std::getenv("SKYVANE_FORK_FAIL_AT") != nullptr && hooks.notStarted != 1) {
            exitCode_ = 1;
        }
        ExitMainLoop();
    }
    void Fail(const char* why) {
        std::printf("%s\n", why);
        exitCode_ = 1;
        ExitMainLoop();
    }

    int groups_ = 100;
    int exitCode_ = 1;
};

}  // namespace

wxIMPLEMENT_APP_CONSOLE(StormApp);
