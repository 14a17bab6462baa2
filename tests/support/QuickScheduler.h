// A scheduler for window tests: every step still runs from the event loop, in the order its
// time comes, but a millisecond after it was asked for, whatever pause was asked. The pauses are
// recorded. At least one test per timing-dependent behaviour runs on the real scheduler instead.
#pragma once

#include <memory>
#include <vector>

#include "engine/WxScheduler.h"

namespace skyvane::test {

class QuickScheduler : public Scheduler {
public:
    void After(int ms, Step step) override {
        if (ms > 0) {
            pauses.push_back(ms);
        }
        ++pending_;
        timers_.After(1, [this, step = std::move(step)] {
            --pending_;
            step();
        });
    }
    void WaitDispatching(int ms) override {
        if (ms > 0) {
            pauses.push_back(ms);
        }
    }
    // No step is waiting for its time.
    bool Idle() const { return pending_ == 0; }

    std::vector<int> pauses;

private:
    WxScheduler timers_;
    int pending_ = 0;
};

}  // namespace skyvane::test
