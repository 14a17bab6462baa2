/*
 * Compares each gap between the clocks with the one kept from the call before.
 */
#include "core/hotspot/SuspendDetector.h"

namespace skyvane {

bool SuspendDetector::Observe(std::int64_t bootTimeNs, std::int64_t monotonicNs) {
    const std::int64_t gap = bootTimeNs - monotonicNs;
    // Gaps of 5 s, then 8 s give true; the first call has nothing to compare and gives false.
    const bool slept = seen_ && gap - lastGapNs_ >= kThresholdNs;
    seen_ = true;
    lastGapNs_ = gap;
    return slept;
}

}  // namespace skyvane
