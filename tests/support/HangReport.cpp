#include "support/HangReport.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace skyvane::test {
namespace {

using Clock = std::chrono::steady_clock;

class HangReport : public testing::EmptyTestEventListener {
public:
    explicit HangReport(int limitSeconds) : limit_(limitSeconds) {
        std::thread([this] { Watch(); }).detach();
    }

    void OnTestStart(const testing::TestInfo& info) override {
        const std::lock_guard<std::mutex> hold(mutex_);
        name_ = std::string(info.test_suite_name()) + "." + info.name();
        started_ = Clock::now();
        running_ = true;
        reported_ = false;
    }
    void OnTestEnd(const testing::TestInfo& /*info*/) override {
        const std::lock_guard<std::mutex> hold(mutex_);
        running_ = false;
    }

private:
    void Watch() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::string name;
            {
                const std::lock_guard<std::mutex> hold(mutex_);
                if (!running_ || reported_ || Clock::now() - started_ < limit_) {
                    continue;
                }
                reported_ = true;
                name = name_;
            }
            std::fprintf(stderr, "%s is still running after %lld s; the stacks of its threads:\n",
                         name.c_str(), static_cast<long long>(limit_.count()));
            std::fflush(stderr);
            const std::string command = "gdb -batch -nx -p " + std::to_string(getpid()) +
                                        " -ex 'thread apply all bt' 1>&2 2>/dev/null || echo '(no gdb)' 1>&2";
            if (std::system(command.c_str()) != 0) {
                std::fprintf(stderr, "(the stacks could not be read)\n");
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::string name_;
    Clock::time_point started_{};
    bool running_ = false;
    bool reported_ = false;
};

}  // namespace

void InstallHangReport(int limitSeconds) {
    // Where the kernel only lets a process be traced by its ancestors, let the debugger in.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    testing::UnitTest::GetInstance()->listeners().Append(new HangReport(limitSeconds));
}

}  // namespace skyvane::test
