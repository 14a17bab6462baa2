// A scheduler on a virtual clock, for flow tests without an event loop: steps run only when the
// test lets time pass, in the order of their time (and of their asking, for equal times).
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/Scheduler.h"

namespace skyvane::test {

class ManualScheduler : public Scheduler {
public:
    void After(int ms, Step step) override {
        if (ms > 0) {
            pauses.push_back(ms);
        }
        steps_.emplace(std::make_pair(now_ + ms, next_++), std::move(step));
    }
    // The virtual clock moves on; nothing else runs meanwhile (there is no event loop).
    void WaitDispatching(int ms) override {
        if (ms > 0) {
            pauses.push_back(ms);
            waited.push_back(ms);
        }
        now_ += ms;
    }

    // Runs the next step due at or before `until`; false when there is none.
    bool RunNext(long long until) {
        if (steps_.empty() || steps_.begin()->first.first > until) {
            return false;
        }
        auto first = steps_.begin();
        now_ = std::max(now_, first->first.first);
        Step step = std::move(first->second);
        steps_.erase(first);
        step();
        return true;
    }
    // Runs every step, including those scheduled meanwhile, until none is left.
    void RunAll() {
        while (RunNext(kForever)) {
        }
    }
    // Lets `ms` pass: every step due meanwhile runs.
    void Advance(long long ms) {
        const long long until = now_ + ms;
        while (RunNext(until)) {
        }
        now_ = until;
    }

    long long Now() const { return now_; }
    bool Idle() const { return steps_.empty(); }

    std::vector<int> pauses;  // every pause asked for, in order
    std::vector<int> waited;  // those waited out in place (after a hidden program)

private:
    static constexpr long long kForever = 1LL << 60;
    std::map<std::pair<long long, long long>, Step> steps_;
    long long now_ = 0;
    long long next_ = 0;
};

}  // namespace skyvane::test
