#include "engine/WxScheduler.h"

#include <algorithm>
#include <chrono>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>

namespace skyvane {

class WxScheduler::Slot : public wxTimer {
public:
    explicit Slot(WxScheduler& owner) : owner_(owner) {}

    void Arm(int ms, Step step) {
        step_ = std::move(step);
        StartOnce(std::max(ms, 1));
    }
    void Disarm() {
        Stop();
        step_ = nullptr;
    }

    void Notify() override {
        Step step = std::move(step_);
        step_ = nullptr;
        // Free before running: the step may schedule its successor on this very timer, which
        // the toolkit allows from inside its own notification.
        owner_.free_.push_back(this);
        if (step) {
            step();
        }
    }

private:
    WxScheduler& owner_;
    Step step_;
};

WxScheduler::WxScheduler() = default;

WxScheduler::~WxScheduler() {
    CancelAll();
}

void WxScheduler::After(int ms, Step step) {
    Slot* slot = nullptr;
    if (free_.empty()) {
        slots_.push_back(std::make_unique<Slot>(*this));
        slot = slots_.back().get();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    slot->Arm(ms, std::move(step));
}

void WxScheduler::CancelAll() {
    free_.clear();
    for (auto& slot : slots_) {
        slot->Disarm();
        free_.push_back(slot.get());
    }
}

void DispatchEventsFor(int ms) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // The full time passes whatever arrives meanwhile (a child's end signal cuts a plain sleep
    // short).
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        if (loop != nullptr) {
            loop->DispatchTimeout(static_cast<unsigned long>(std::min<long long>(left, 10)));
        } else {
            wxMilliSleep(static_cast<unsigned long>(std::min<long long>(left, 10)));
        }
        if (wxTheApp != nullptr) {
            wxTheApp->ProcessPendingEvents();
        }
    }
}

}  // namespace skyvane
