/*
 * Detects a resume by comparing two clocks: CLOCK_BOOTTIME counts on during suspend and
 * CLOCK_MONOTONIC stands still, so their difference grows by the time slept.
 */
#include <time.h>

#include <cstdint>

#include "core/hotspot/SuspendDetector.h"
#include "platform/PowerEvents.h"

namespace skyvane::platform {
namespace {

std::int64_t Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

bool ToolkitReportsResume() {
    return false;
}

bool SystemResumedSinceLastCall() {
    static SuspendDetector detector;
    return detector.Observe(Nanoseconds(CLOCK_BOOTTIME), Nanoseconds(CLOCK_MONOTONIC));
}

}  // namespace skyvane::platform
