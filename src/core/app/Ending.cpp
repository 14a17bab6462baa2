/*
 * Decides from the facts alone and changes nothing itself. The test for hiding must come first,
 * because a running, started hotspot also meets the test that leaves everything alone.
 */
#include "core/app/Ending.h"

namespace skyvane {

EndingPlan PlanEnding(const EndingFacts& facts) {
    EndingPlan plan;
    const bool closeBox = facts.ending == Ending::CloseBox;
    if (closeBox && facts.closeToTray && facts.hotspotRunning && facts.canHide) {
        plan.hideOnly = true;
        return plan;
    }
    if (closeBox && facts.closeToTray && facts.phase == HotspotPhase::Started) {
        return plan;
    }
    plan.stopHotspot = facts.phase != HotspotPhase::None;
    plan.removeSharing = true;
    return plan;
}

}  // namespace skyvane
