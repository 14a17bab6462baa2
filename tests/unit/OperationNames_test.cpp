/*
 * Checks the operation names three ways: against each other and the group marker, against the test
 * that picks out the mobile hotspot's operations, and against the entries the group builders
 * return. One table feeds the three tests, so a name missing from it goes unseen by the first two
 * and fails the third once a group carries it. No command is run; the builders are called just for
 * the entries they hand back.
 */
#include "core/engine/OperationNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/engine/OperationQueue.h"
#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/MobileQueueGroups.h"

namespace skyvane {
namespace {

struct Name {
    const char* id;
    bool mobile;  // its result goes to the mobile hotspot's reactions
};

// Built on the first call and returned by reference, so the tests share one table. A new operation
// needs a line here, with the flag set to match IsMobileOperation.
const std::vector<Name>& AllNames() {
    static const std::vector<Name> names = {
        {op::kCreate, false},
        {op::kFirstStart, false},
        {op::kStopBetweenStarts, false},
        {op::kSecondStart, false},
        {op::kCreateAndStart, false},
        {op::kStop, false},
        {op::kDrivers, false},
        {op::kStatus, false},
        {op::kSecurity, false},
        {op::kServiceStart, false},
        {op::kServiceStop, false},
        {op::kServiceStopGroup, false},
        {op::kLoadClients, false},
        {op::kInterfaces, false},
        {mobile_op::kCapability, true},
        {mobile_op::kConfigure, true},
        {mobile_op::kStart, true},
        {mobile_op::kCreateAndStart, true},
        {mobile_op::kStartStatus, true},
        {mobile_op::kStop, true},
        {mobile_op::kStopButton, true},
        {mobile_op::kStatus, true},
        {mobile_op::kClients, true},
    };
    return names;
}

// The reactions are chosen by name alone: two operations under one name, or a name taken for a
// group marker, would send a result to the wrong reaction.
TEST(OperationNames, EveryNameIsDistinctAndNoneIsTheMarker) {
    // A set of std::string compares the text, so two constants at different addresses but with the
    // same letters still collide, and insert then returns false in second.
    std::set<std::string> seen;
    for (const Name& name : AllNames()) {
        EXPECT_TRUE(seen.insert(name.id).second) << name.id << " is used twice";
        EXPECT_NE(std::string(name.id), kGroupMarkerId) << name.id;
        EXPECT_FALSE(std::string(name.id).empty());
    }
}

TEST(OperationNames, OnlyTheMobileHotspotsNamesGoToItsReactions) {
    for (const Name& name : AllNames()) {
        EXPECT_EQ(mobile_op::IsMobileOperation(name.id), name.mobile) << name.id;
    }
    // Near misses: no text, a bare "MH", and a mobile-looking name with a letter in front, which
    // rules out a search anywhere in the id.
    EXPECT_FALSE(mobile_op::IsMobileOperation(""));
    EXPECT_FALSE(mobile_op::IsMobileOperation("MH"));
    EXPECT_FALSE(mobile_op::IsMobileOperation("XMH_STATUS"));
}

// Every operation a group carries is one of the names above, so a reaction exists for it.
TEST(OperationNames, TheGroupsUseOnlyKnownNames) {
    // Marker entries carry kGroupMarkerId as their operation id, so it has to count as known
    // before the groups are walked.
    std::set<std::string> known{kGroupMarkerId};
    for (const Name& name : AllNames()) {
        known.insert(name.id);
    }
    // Just the ids, and the command of a marker, are looked at below, so the script texts given
    // here have no effect on the result.
    const std::vector<std::vector<QueueEntry>> groups = {
        CreateAndStartGroups("cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"a\" key=\"12345678\""),
        InspectionGroups(),
        StopHotspotGroups(),
        StatusGroups(),
        MobileCapabilityGroups("ps ", "capability"),
        MobileStartGroups("ps ", "configure", "start", "status"),
        MobileStartStatusGroups("ps ", "status"),
        MobileStopGroups("ps ", "stop"),
        MobileRefreshGroups("ps ", "status", "clients"),
    };
    for (const std::vector<QueueEntry>& group : groups) {
        for (const QueueEntry& entry : group) {
            EXPECT_EQ(known.count(entry.operationId), 1u) << entry.operationId;
            if (entry.IsMarker()) {
                // A marker holds in its command the id to report for the whole group, so that text
                // must be a known name as well.
                EXPECT_EQ(known.count(entry.command), 1u) << "group " << entry.command;
            }
        }
    }
}

}  // namespace
}  // namespace skyvane
