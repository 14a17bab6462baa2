// The scheduler on the toolkit's timers.
#pragma once

#include <memory>
#include <vector>

#include "engine/Scheduler.h"

namespace skyvane {

class WxScheduler : public Scheduler {
public:
    WxScheduler();
    ~WxScheduler() override;
    WxScheduler(const WxScheduler&) = delete;
    WxScheduler& operator=(const WxScheduler&) = delete;

    void After(int ms, Step step) override;
    void WaitDispatching(int ms) override { DispatchEventsFor(ms); }

    // Steps not yet run are dropped (the owner of their flow is going away).
    void CancelAll();

private:
    class Slot;
    // Timers are reused, never deleted while one of them may be firing.
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> free_;
};

}  // namespace skyvane
