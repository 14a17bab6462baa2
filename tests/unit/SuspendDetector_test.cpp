/*
 * Feeds pairs of clock readings to the detector, which reports a sleep when the gap between them
 * has grown markedly since the previous pair.
 */
#include "core/hotspot/SuspendDetector.h"

#include <gtest/gtest.h>

namespace skyvane {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

TEST(SuspendDetector, TellsASleepFromTheGrowingGapBetweenTheClocks) {
    SuspendDetector detector;
    EXPECT_FALSE(detector.Observe(100 * kSecond, 90 * kSecond)) << "the first reading has nothing to compare";
    EXPECT_FALSE(detector.Observe(101 * kSecond, 91 * kSecond)) << "both clocks ran: awake";
    EXPECT_FALSE(detector.Observe(102 * kSecond + kSecond / 2, 92 * kSecond)) << "half a second is noise";
    // The first clock advances 97.5 seconds and the second only 1.
    EXPECT_TRUE(detector.Observe(200 * kSecond, 93 * kSecond)) << "the boot clock ran on alone: asleep";
    EXPECT_FALSE(detector.Observe(201 * kSecond, 94 * kSecond)) << "reported once";
}

}  // namespace
}  // namespace skyvane
