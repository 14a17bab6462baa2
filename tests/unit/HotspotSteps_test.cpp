#include "core/hotspot/HotspotSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hotspot/HotspotCommands.h"

namespace skyvane {
namespace {

TEST(HotspotSteps, EveryStepHasOneRow) {
    for (int i = 0; i <= static_cast<int>(HotspotStep::MobileStopShown); ++i) {
        int rows = 0;
        for (const HotspotStepRow& row : kHotspotSteps) {
            rows += static_cast<int>(row.step) == i ? 1 : 0;
        }
        EXPECT_EQ(rows, 1) << "step " << i;
    }
}

// The queue's part of a start comes from the table in the worked order: create, start, stop,
// start again (one group), then the status and the security queries, each a group.
TEST(HotspotSteps, TheStartsQueuedCommandsAreTheTablesInItsOrder) {
    const std::string create =
        "cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"a\" key=\"12345678\"";
    const std::vector<QueueEntry> expected = {
        {create, op::kCreate},
        {"cmd /d /c netsh wlan start hostednetwork", op::kFirstStart},
        {"cmd /d /c netsh wlan stop hostednetwork", op::kStopBetweenStarts},
        {"cmd /d /c netsh wlan start hostednetwork", op::kSecondStart},
        {op::kCreateAndStart, kGroupMarkerId},
        {"cmd /d /c netsh wlan show hostednetwork", op::kStatus},
        {op::kStatus, kGroupMarkerId},
        {"netsh wlan show hostednetwork setting=security", op::kSecurity},
        {op::kSecurity, kGroupMarkerId},
    };
    EXPECT_EQ(CreateAndStartGroups(create), expected);
}

}  // namespace
}  // namespace skyvane
