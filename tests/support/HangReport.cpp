/*
 * A detached thread wakes once a second and compares how long the current test has been running
 * with a limit. A GoogleTest listener feeds it, noting name, start time and end of each test in
 * one shared record under a mutex. Past the limit, the thread prints the test's name and has gdb
 * attach to this same process to print the stacks. The test itself is not stopped. The listener
 * has to be installed before the tests run, or their starts go unnoticed.
 */
#include "support/HangReport.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace skyvane::test {
namespace {

using Clock = std::chrono::steady_clock;

// What the watching thread reads. It outlives GoogleTest's listeners (they go at exit while the
// thread may still be looking), so it is never freed.
struct Watched {
    std::mutex mutex;
    std::string name;
    Clock::time_point started{};
    bool running = false;
    bool reported = false;
};

Watched& CurrentTest() {
    static Watched* const watched = new Watched;
    return *watched;
}

void Watch(std::chrono::seconds limit) {
    Watched& test = CurrentTest();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::string name;
        {
            // The lock covers only the check and the copy of the name. Holding it while gdb works
            // would block OnTestEnd for as long.
            const std::lock_guard<std::mutex> hold(test.mutex);
            // `reported` keeps it to one report per test; OnTestStart clears it again.
            if (!test.running || test.reported || Clock::now() - test.started < limit) {
                continue;
            }
            test.reported = true;
            name = test.name;
        }
        std::fprintf(stderr, "%s is still running after %lld s; the stacks of its threads:\n", name.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // The order of the redirections matters: stdout first goes where stderr points, then
        // stderr alone is dropped. The other way round, the stacks would vanish too.
        const std::string command = "gdb -batch -nx -p " + std::to_string(getpid()) +
                                    " -ex 'thread apply all bt' 1>&2 2>/dev/null || echo '(no gdb)' 1>&2";
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "(the stacks could not be read)\n");
        }
    }
}

class HangReport : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& info) override {
        Watched& test = CurrentTest();
        const std::lock_guard<std::mutex> hold(test.mutex);
        test.name = std::string(info.test_suite_name()) + "." + info.name();
        test.started = Clock::now();
        test.running = true;
        test.reported = false;
    }
    void OnTestEnd(const testing::TestInfo& /*info*/) override {
        Watched& test = CurrentTest();
        const std::lock_guard<std::mutex> hold(test.mutex);
        test.running = false;
    }
};

}  // namespace

void InstallHangReport(int limitSeconds) {
    // Where the kernel only lets a process be traced by its ancestors, let the debugger in.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    testing::UnitTest::GetInstance()->listeners().Append(new HangReport);
    // Watch never returns, so the thread cannot be joined; it ends with the process.
    std::thread(Watch, std::chrono::seconds(limitSeconds)).detach();
}

}  // namespace skyvane::test
