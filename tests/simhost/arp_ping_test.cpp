// The address table and name queries behind the clients page.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// The exit code is that of findstr, the last command in the pipe, which returns 1 when no line
// matches.
TEST_F(SimhostTest, FreshMachineHasNoSharedHotspotAddresses) {
    const RunResult result = Exec("cmd /c arp -a | findstr /C:\"192.168.137\"");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 1);
}

// The joining client is given with colons in its hardware address, while the table prints dashes.
// The broadcast entry is static and appears without any command adding it.
TEST_F(SimhostTest, JoinedClientsAppearUnderTheHotspotInterface) {
    StartHotspot();
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.173.57", "phone"});
    const RunResult all = Exec("cmd /c arp -a");
    EXPECT_TRUE(HasLine(all.out, "Interface: 192.168.173.1 --- 0x1a")) << all.out;
    const RunResult found = Exec("cmd /c arp -a | findstr /C:\"192.168.173\"");
    EXPECT_EQ(found.exitCode, 0);
    // HasLine needs the exact padding: two leading spaces, 22 columns each for the address and the
    // hardware address, then 10 for the type, trailing spaces included.
    EXPECT_TRUE(HasLine(found.out, "  192.168.173.57        aa-bb-cc-dd-ee-01     dynamic   ")) << found.out;
    EXPECT_TRUE(HasLine(found.out, "  192.168.173.255       ff-ff-ff-ff-ff-ff     static    ")) << found.out;
}

// The counterpart of the fresh machine: once the hotspot's connection is the private side of
// sharing, the same search finds entries. The interface keeps its index 0x1a and only its address
// changes. Sharing is set before the join, so the client's address lies in the new network.
TEST_F(SimhostTest, SharingMovesTheHotspotToTheScopeAddress) {
    StartHotspot();
    MustCtl({"sharing-set", "Local Area Connection* 12", "private"});
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.57", "phone"});
    const RunResult found = Exec("cmd /c arp -a | findstr /C:\"192.168.137\"");
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_TRUE(HasLine(found.out, "Interface: 192.168.137.1 --- 0x1a")) << found.out;
    EXPECT_TRUE(HasLine(found.out, "  192.168.137.57        aa-bb-cc-dd-ee-01     dynamic   ")) << found.out;
}

// Goes through three states of the table: one entry deleted by address, the same entry brought
// back by a ping, and finally all dynamic entries of the interface deleted. The second client
// shows that deleting by address leaves other entries alone.
TEST_F(SimhostTest, DeletedCacheEntryStaysAwayUntilTheClientIsSeenAgain) {
    StartHotspot();
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.173.57", "phone"});
    MustCtl({"client-join", "aa:bb:cc:dd:ee:02", "192.168.173.88"});
    const RunResult one =
        Exec("netsh interface ip delete arpcache name=\"Local Area Connection* 12\" address=192.168.173.57");
    EXPECT_EQ(one.exitCode, 0) << one.out;
    RunResult table = Exec("cmd /c arp -a | findstr /C:\"192.168.173\"");
    EXPECT_EQ(table.out.find("192.168.173.57 "), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("192.168.173.88 "), std::string::npos) << table.out;

    // The client is still joined, so the ping gets its answer, and that contact puts the entry
    // back into the table.
    EXPECT_EQ(Exec("cmd /c ping -a -n 1 -i 1 -w 1 192.168.173.57").exitCode, 0);
    table = Exec("cmd /c arp -a | findstr /C:\"192.168.173\"");
    EXPECT_NE(table.out.find("192.168.173.57 "), std::string::npos) << table.out;

    // Without an address the command clears the whole interface. The check looks for "dynamic"
    // only, so static entries may remain.
    EXPECT_EQ(Exec("netsh interface ip delete arpcache name=\"Local Area Connection* 12\"").exitCode, 0);
    table = Exec("cmd /c arp -a | findstr /C:\"192.168.173\"");
    EXPECT_EQ(table.out.find("dynamic"), std::string::npos) << table.out;
}

// An entry in the address table does not prove that a client is present. After leaving, the
// station is gone from the hosted network's list and no longer answers, yet its address is still
// listed.
TEST_F(SimhostTest, LeavingClientKeepsItsCacheEntry) {
    StartHotspot();
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.173.57"});
    MustCtl({"client-leave", "aa:bb:cc:dd:ee:01"});
    EXPECT_EQ(Exec("cmd /c netsh wlan show hostednetwork").out.find("Authenticated"), std::string::npos);
    EXPECT_NE(Exec("cmd /c arp -a").out.find("192.168.173.57 "), std::string::npos);
    EXPECT_EQ(Exec("cmd /c ping -a -n 1 -i 1 -w 1 192.168.173.57").exitCode, 1);
}

// The -a option asks for the name, which is the one given at the join followed by ".mshome.net".
// The output is compared byte for byte, including the blank first line and the carriage returns.
TEST_F(SimhostTest, PingNamesKnownClients) {
    StartHotspot();
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.173.57", "phone"});
    const RunResult named = Exec("cmd /c ping -a -n 1 -i 1 -w 1 192.168.173.57");
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_EQ(named.out,
              "\r\nPinging phone.mshome.net [192.168.173.57] with 32 bytes of data:\r\n"
              "Reply from 192.168.173.57: bytes=32 time=3ms TTL=64\r\n\r\n"
              "Ping statistics for 192.168.173.57:\r\n"
              "    Packets: Sent = 1, Received = 1, Lost = 0 (0% loss),\r\n"
              "Approximate round trip times in milli-seconds:\r\n"
              "    Minimum = 3ms, Maximum = 3ms, Average = 3ms\r\n");
    // No client has this address, so the heading shows the bare address without name or brackets,
    // and the lost reply makes the exit code 1.
    const RunResult unknown = Exec("cmd /c ping -a -n 1 -i 1 -w 1 192.168.173.99");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(HasLine(unknown.out, "Pinging 192.168.173.99 with 32 bytes of data:")) << unknown.out;
    EXPECT_TRUE(HasLine(unknown.out, "Request timed out.")) << unknown.out;
}

// One station can occupy two table rows with the same hardware address. Only the address from its
// join answers and has a name, so a ping tells the current row from the stale one.
TEST_F(SimhostTest, StationWithAnOldLeaseHasTwoAddressesOnlyTheNewOneNamed) {
    StartHotspot();
    MustCtl({"client-join", "aa:bb:cc:dd:ee:03", "192.168.173.30", "tablet"});
    MustCtl({"arp-add", "Local Area Connection* 12", "192.168.173.20", "aa-bb-cc-dd-ee-03"});
    const RunResult table = Exec("cmd /c arp -a | findstr /C:\"192.168.173\"");
    EXPECT_TRUE(HasLine(table.out, "  192.168.173.20        aa-bb-cc-dd-ee-03     dynamic   ")) << table.out;
    EXPECT_TRUE(HasLine(table.out, "  192.168.173.30        aa-bb-cc-dd-ee-03     dynamic   ")) << table.out;
    // The older lease was added last but must be listed first, so the order does not follow
    // insertion. The space after each address ends the match, as .20 would otherwise also match
    // .200.
    EXPECT_LT(table.out.find("192.168.173.20 "), table.out.find("192.168.173.30 ")) << table.out;

    const RunResult old = Exec("cmd /c ping -a -n 1 -i 1 -w 1 192.168.173.20");
    EXPECT_EQ(old.exitCode, 1);
    EXPECT_TRUE(HasLine(old.out, "Pinging 192.168.173.20 with 32 bytes of data:")) << old.out;
    const RunResult current = Exec("cmd /c ping -a -n 1 -i 1 -w 1 192.168.173.30");
    EXPECT_TRUE(HasLine(current.out, "Pinging tablet.mshome.net [192.168.173.30] with 32 bytes of data:"))
        << current.out;

    // Deletion goes by IP address, so the row that shares the hardware address must survive.
    EXPECT_EQ(
        Exec("netsh interface ip delete arpcache name=\"Local Area Connection* 12\" address=192.168.173.20")
            .exitCode,
        0);
    const RunResult after = Exec("cmd /c arp -a | findstr /C:\"192.168.173\"");
    EXPECT_EQ(after.out.find("192.168.173.20 "), std::string::npos) << after.out;
    EXPECT_NE(after.out.find("192.168.173.30 "), std::string::npos) << after.out;
}

}  // namespace
}  // namespace skyvane::simhost::testing
