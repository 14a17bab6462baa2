// How each way of ending decides, from the facts at the moment it is asked for.
#include <gtest/gtest.h>

#include "core/app/Ending.h"

namespace skyvane {
namespace {

struct Row {
    Ending ending;
    bool closeToTray;
    bool running;
    HotspotPhase phase;
    bool canHide;
    bool hide, stop, removeSharing;
};

TEST(Ending, EachWayOfEndingDecidesOnceFromTheFactsGiven) {
    using E = Ending;
    using P = HotspotPhase;
    const Row rows[] = {
        // The close box hides a running hotspot's window when close-to-tray is on.
        {E::CloseBox, true, true, P::Started, true, true, false, false},
        // ... but not when the close cannot be refused: then the hotspot is left up, as it was.
        {E::CloseBox, true, true, P::Started, false, false, false, false},
        // Started but being stopped, close-to-tray on: the program ends and leaves it be.
        {E::CloseBox, true, false, P::Started, true, false, false, false},
        // A start under way is stopped, whatever close-to-tray says.
        {E::CloseBox, true, false, P::Starting, true, false, true, true},
        {E::CloseBox, false, false, P::Starting, true, false, true, true},
        {E::CloseBox, false, true, P::Started, true, false, true, true},
        {E::CloseBox, true, false, P::None, true, false, false, true},
        {E::CloseBox, false, false, P::None, true, false, false, true},
        // The tray's Close, a signal and the session's end always leave the machine as it was.
        {E::TrayClose, true, true, P::Started, true, false, true, true},
        {E::TrayClose, false, false, P::Starting, true, false, true, true},
        {E::Signal, true, true, P::Started, true, false, true, true},
        {E::Signal, true, false, P::Starting, true, false, true, true},
        {E::Signal, false, false, P::None, true, false, false, true},
        {E::SessionEnd, true, true, P::Started, true, false, true, true},
        {E::SessionEnd, true, false, P::Starting, false, false, true, true},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(index++);
        EndingFacts facts;
        facts.ending = row.ending;
        facts.closeToTray = row.closeToTray;
        facts.hotspotRunning = row.running;
        facts.phase = row.phase;
        facts.canHide = row.canHide;
        const EndingPlan plan = PlanEnding(facts);
        EXPECT_EQ(plan.hideOnly, row.hide);
        EXPECT_EQ(plan.stopHotspot, row.stop);
        EXPECT_EQ(plan.removeSharing, row.removeSharing);
    }
}

}  // namespace
}  // namespace skyvane
