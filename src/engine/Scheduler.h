// Time, as the program's flows see it. The fixed pauses between hotspot steps are part of the
// behaviour (the adapter needs them), but they never hold up the event loop: a flow that must
// wait hands its next step to the scheduler and returns. Tests drive a scheduler of their own
// with a virtual clock.
#pragma once

#include <functional>
#include <memory>

namespace skyvane {

class Scheduler {
public:
    using Step = std::function<void()>;

    virtual ~Scheduler() = default;

    // Runs `step` from the event loop once `ms` milliseconds have passed; never inside this call,
    // even for 0.
    virtual void After(int ms, Step step) = 0;

    // Returns after `ms` milliseconds, handling events meanwhile. Only for the few places that
    // already wait for a hidden program in the same way and read its results right after.
    virtual void WaitDispatching(int ms) = 0;
};

// Waits `ms` while the event loop keeps running, whatever signals arrive meanwhile.
void DispatchEventsFor(int ms);

}  // namespace skyvane

namespace skyvane {

// Hands steps on to another scheduler, and drops those still waiting once it is destroyed: an
// owner whose flows die with it wraps a scheduler it does not own in one of these.
class GuardedScheduler : public Scheduler {
public:
    explicit GuardedScheduler(Scheduler& inner) : inner_(inner) {}
    ~GuardedScheduler() override { *alive_ = false; }
    GuardedScheduler(const GuardedScheduler&) = delete;
    GuardedScheduler& operator=(const GuardedScheduler&) = delete;

    void After(int ms, Step step) override {
        inner_.After(ms, [alive = std::weak_ptr<bool>(alive_), step = std::move(step)] {
            if (!alive.expired()) {
                step();
            }
        });
    }
    void WaitDispatching(int ms) override { inner_.WaitDispatching(ms); }

private:
    Scheduler& inner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace skyvane
