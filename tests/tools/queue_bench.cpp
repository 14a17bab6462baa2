// Times the command path: a queued group of ten entries (nine commands and the group's marker)
// run by the real queue on the simulated host, beside ten /bin/true children started the same
// asynchronous way, in the same run.
//   queue_bench [ROUNDS]
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/ChildProcessLauncher.h"
#include "engine/QueueRunner.h"
#include "engine/WxScheduler.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the event loop from inside a handler until the flag turns true. The flag is taken by
// reference because a callback changes it during the dispatch; a copy would keep the loop going
// for ever. ProcessPendingEvents also delivers events queued with CallAfter.
void PumpUntil(const bool& done) {
    while (!done) {
        wxEventLoopBase::GetActive()->DispatchTimeout(1);
        wxTheApp->ProcessPendingEvents();
    }
}

// Sorts its own copy, so the caller's order stays. With an even count it takes the upper of the
// two middle values: 20 rounds give index 10, the eleventh smallest. The list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class CountingHooks : public skyvane::QueueHooks {
public:
    void DispatchResult(const std::string&, const std::string&, const std::string&, int, Done next) override {
        done = true;
        next();
    }
    bool done = false;
};

// Deletes itself when the child ends, so it must be created with new. The flag belongs to the
// caller and has to outlive the child.
class TrueProcess : public wxProcess {
public:
    explicit TrueProcess(bool* done) : done_(done) {}
    void OnTerminate(int, int) override {
        *done_ = true;
        delete this;
    }

private:
    bool* done_;
};

class BenchApp : public wxApp {
public:
    bool OnInit() override {
        rounds_ = argc > 1 ? std::atoi(argv[1].c_str()) : 20;
        // Run pumps the active event loop, which does not exist yet during OnInit, so it is put
        // off until the loop runs.
        CallAfter([this] { Run(); });
        return true;
    }

private:
    void Run() {
        std::vector<double> queueMs;
        std::vector<double> trueMs;
        for (int round = 0; round < rounds_; ++round) {
            // Fresh objects each round make done start as false. The queue is declared last
            // because it is built on the other three, and so it is destroyed first.
            CountingHooks hooks;
            skyvane::WxScheduler scheduler;
            skyvane::ChildProcessLauncher launcher(scheduler);
            skyvane::QueueRunner queue(skyvane::QueueRunner::Kind::Clients, launcher, scheduler, hooks);
            std::vector<skyvane::QueueEntry> group;
            for (int i = 0; i < 9; ++i) {
                group.push_back({"cmd /c netsh wlan show hostednetwork", "BENCH"});
            }
            group.push_back({"BENCH", skyvane::kGroupMarkerId});
            // The clock starts after the set-up but before Enqueue, so the time includes queueing
            // and excludes construction.
            const auto start = Clock::now();
            if (!queue.Enqueue(group)) {
                // Without a queued group nothing would set done, and PumpUntil would not return.
                std::abort();
            }
            queue.StartNext();
            PumpUntil(hooks.done);
            queueMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

            const auto trueStart = Clock::now();
            // Each child must end before the next one starts, so the nine run in sequence like the
            // queue's commands.
            for (int i = 0; i < 9; ++i) {
                // The process object writes to this local variable; waiting below keeps it alive
                // until that has happened.
                bool done = false;
                const char* argvTrue[] = {"/bin/true", nullptr};
                wxExecute(argvTrue, wxEXEC_ASYNC, new TrueProcess(&done));
                PumpUntil(done);
            }
            trueMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - trueStart).count());
        }
        std::printf("rounds: %d\n", rounds_);
        std::printf("queued group of 10 entries (9 x netsh wlan show hostednetwork): median %.1f ms\n",
                    Median(queueMs));
        std::printf("9 x /bin/true started the same way:                          median %.1f ms\n",
                    Median(trueMs));
        ExitMainLoop();
    }

    int rounds_ = 20;
};

}  // namespace

// Defines how wx creates the application but no main, which follows below and hands over to
// wxEntry.
wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
    return wxEntry(argc, argv);
}
