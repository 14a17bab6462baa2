// Noticing that the computer slept, from two clocks: one that counts time asleep (the boot-time
// clock) and one that does not (the monotonic clock). Their difference grows only while the
// system is suspended. Used where the toolkit delivers no resume event.
#pragma once

#include <cstdint>

namespace skyvane {

class SuspendDetector {
public:
    // A sleep shorter than this is not worth telling from scheduling noise.
    static constexpr std::int64_t kThresholdNs = 2'000'000'000;

    // Takes one reading of both clocks; true when the system slept since the previous one.
    bool Observe(std::int64_t bootTimeNs, std::int64_t monotonicNs);

private:
    bool seen_ = false;
    std::int64_t lastGapNs_ = 0;
};

}  // namespace skyvane
