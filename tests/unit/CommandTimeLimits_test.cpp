/*
 * Checks how a command line is sorted into Query, Change or Sharing by its text, and how that kind
 * selects one of three limits in milliseconds. The table tests KindOfCommand on its own, the next
 * test goes through TimeLimitFor with made-up limits, and the last one bounds the default values.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/engine/CommandTimeLimits.h"

namespace skyvane {
namespace {

struct KindCase {
    const char* line;
    CommandKind kind;
};

// The program's own lines, as the queues, the clients page and the hidden runner build them.
const KindCase kKinds[] = {
    {"cmd /d /c netsh wlan show hostednetwork", CommandKind::Query},
    {"netsh wlan show hostednetwork setting=security", CommandKind::Query},
    {"cmd /d /c netsh wlan show drivers", CommandKind::Query},
    {"cmd /d /c arp -a | findstr /C:\"192.168.137.\"", CommandKind::Query},
    {"cmd /d /c ping -a -n 1 -i 1 -w 1 192.168.137.20", CommandKind::Query},
    {"netsh interface ip delete arpcache name=\"Local Area Connection* 12\"", CommandKind::Query},
    {"wscript \"C:\\ProgramData\\Skyvane\\lconn.vbs\"", CommandKind::Query},
    {"netsh interface show interface", CommandKind::Query},
    {"cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"Cafe\" key=\"12345678\"", CommandKind::Change},
    {"cmd /d /c netsh wlan start hostednetwork", CommandKind::Change},
    {"cmd /d /c netsh wlan stop hostednetwork", CommandKind::Change},
    {"sc query wlansvc", CommandKind::Query},
    {"C:\\Windows\\System32\\sc.exe qc SharedAccess", CommandKind::Query},
    {"sc config SharedAccess start= demand", CommandKind::Change},
    {"cmd /d /c net start wlansvc", CommandKind::Change},
    {"cmd /d /c net stop wlansvc", CommandKind::Change},
    {"cmd /d /c reg import \"C:\\backup.reg\"", CommandKind::Change},
    {"cmd /d /c cscript \"C:\\ProgramData\\Skyvane\\ics.vbs\" \"Ethernet\" \"Local Area Connection* 12\" "
     "true",
     CommandKind::Sharing},
    // A name that reads like a query does not make the change it is part of one.
    {"cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"show-drivers\" key=\"arp -a ok\"",
     CommandKind::Change},
    // Nothing known: the longer time, never a cut-short change.
    {"something.exe /x", CommandKind::Change},
    {"", CommandKind::Change},
};

// The program name alone does not settle the kind: "sc query" and "sc qc" are queries, while "sc
// config" is a change. Query does not mean read-only either, since deleting the arp cache counts
// as one and gets the short limit.
TEST(CommandTimeLimits, EachLineHasTheKindOfWhatItDoes) {
    for (const KindCase& row : kKinds) {
        EXPECT_EQ(KindOfCommand(row.line), row.kind) << row.line;
    }
}

TEST(CommandTimeLimits, TheLimitIsTheKinds) {
    // Three different values in the order query, change, sharing, so a mix-up between kinds shows
    // in the result. The upper-case lines below also require matching that ignores case, both for
    // the netsh words and for the script's name.
    const CommandTimeLimits limits{100, 200, 300};
    EXPECT_EQ(TimeLimitFor(limits, "CMD /D /C NETSH WLAN SHOW HOSTEDNETWORK"), 100);
    EXPECT_EQ(TimeLimitFor(limits, "cmd /d /c netsh wlan start hostednetwork"), 200);
    EXPECT_EQ(TimeLimitFor(limits, "cmd /d /c cscript \"x\\ICS.VBS\" \"a\" \"b\" false"), 300);
}

// These are bounds, not exact values, so the defaults can be tuned without touching the test. A
// query must get from 3 to 10 seconds, both ends included, and the other two must get more.
// Nothing is required between changeMs and sharingMs.
TEST(CommandTimeLimits, AQueryIsGivenSecondsAndAChangeOrTheSharingScriptLonger) {
    const CommandTimeLimits limits;
    EXPECT_GE(limits.queryMs, 3000);
    EXPECT_LE(limits.queryMs, 10000);
    EXPECT_GT(limits.changeMs, limits.queryMs);
    EXPECT_GT(limits.sharingMs, limits.queryMs);
}

}  // namespace
}  // namespace skyvane
