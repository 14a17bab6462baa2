#include "core/hotspot/NetshParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/hotspot/StatusPresentation.h"

namespace skyvane {
namespace {

// Opened in binary mode so that carriage returns and code page bytes reach the parser unchanged. A
// missing or empty file fails the checks here but still returns an empty string, so a wrong path
// shows up as a fixture error ahead of the parse errors that follow from it.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/netsh/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << "cannot read fixture " << name;
    EXPECT_FALSE(bytes.str().empty()) << "empty fixture " << name;
    return bytes.str();
}

const std::vector<std::string> kThreeMacs = {"aa:bb:cc:dd:ee:01", "aa:bb:cc:dd:ee:02", "3c:5a:b4:00:7f:e2"};

// Reduces the clients to their MAC addresses for comparison in order of appearance, and checks on
// the way that the parser has filled in no IP addresses.
std::vector<std::string> Macs(const HostedNetworkReport& report) {
    std::vector<std::string> macs;
    for (const ClientMac& client : report.clients) {
        EXPECT_TRUE(client.ips.empty()) << client.mac;
        macs.push_back(client.mac);
    }
    return macs;
}

// Channel and client count stay text, just as netsh printed them. The empty strings in the rows
// that are not started are the defaults of a fresh status, which the parser had nothing to
// overwrite with.
TEST(NetshParser, StatusOutputs) {
    struct Row {
        const char* file;
        std::string ssid;
        std::string bssid;
        std::string channel;
        std::string clientCount;
        bool started;
        bool clientsPresent;
        std::vector<std::string> macs;
    };
    // Two rows guard the SSID value: bytes above 0x7F must come through without conversion, and a
    // colon inside the name, as in "Cafe: free Wi-Fi 2", must not be taken for the one that
    // separates label and value.
    const Row rows[] = {
        {"status_started_0_clients.txt", "my.Hotspot", "0a:1b:2c:3d:4e:5f", "11", "0", true, false, {}},
        {"status_started_1_client.txt",
         "my.Hotspot",
         "0a:1b:2c:3d:4e:5f",
         "11",
         "1",
         true,
         true,
         {kThreeMacs[0]}},
        {"status_started_3_clients.txt", "my.Hotspot", "0a:1b:2c:3d:4e:5f", "11", "3", true, true,
         kThreeMacs},
        {"status_not_started.txt", "my.Hotspot", "", "", "", false, false, {}},
        {"status_not_available.txt", "my.Hotspot", "", "", "", false, false, {}},
        {"status_disallowed.txt", "old net", "", "", "", false, false, {}},
        {"status_ssid_code_page.txt", "Caf\xE9 \xABLobby\xBB", "", "", "", false, false, {}},
        {"status_ssid_colon_spaces.txt",
         "Cafe: free Wi-Fi 2",
         "0a:1b:2c:3d:4e:5f",
         "11",
         "1",
         true,
         true,
         {kThreeMacs[0]}},
        {"status_crlf_trailing_spaces.txt",
         "my.Hotspot",
         "0a:1b:2c:3d:4e:5f",
         "11",
         "2",
         true,
         true,
         {kThreeMacs[0], kThreeMacs[1]}},
        {"status_client_before_count.txt",
         "my.Hotspot",
         "0a:1b:2c:3d:4e:5f",
         "11",
         "1",
         true,
         true,
         {kThreeMacs[0]}},
    };
    for (const Row& row : rows) {
        // Most checks in this loop carry no message of their own, so the trace is what tells which
        // fixture failed.
        SCOPED_TRACE(row.file);
        // A new status for each row, since fields the output does not list would otherwise still
        // hold the values of the row before.
        HotspotStatus status;
        const HostedNetworkReport report = ParseHostedNetworkStatus(ReadFixture(row.file), status);
        EXPECT_EQ(status.ssid, row.ssid);
        // These three values are the same in all the fixtures, started or not, so they are not
        // part of the row.
        EXPECT_EQ(status.maxClients, "100");
        EXPECT_EQ(status.authentication, "WPA2-Personal");
        EXPECT_EQ(status.cipher, "CCMP");
        EXPECT_EQ(status.bssid, row.bssid);
        EXPECT_EQ(status.channel, row.channel);
        EXPECT_EQ(status.clientCount, row.clientCount);
        EXPECT_EQ(status.started, row.started);
        EXPECT_EQ(report.started, row.started);
        EXPECT_EQ(report.clientsPresent, row.clientsPresent);
        EXPECT_EQ(Macs(report), row.macs);
        // An assertion that stops the test, because the next lines read element 0.
        ASSERT_EQ(report.statusLines.size(), 1u);
        EXPECT_EQ(report.statusLines[0].started, row.started);
        EXPECT_EQ(report.statusLines[0].ssid, row.ssid);
    }
}

TEST(NetshParser, OutputWithoutStatusUpdatesNothingAndKeepsFields) {
    HotspotStatus status;
    status.ssid = "kept";
    status.userKey = "kept key";
    status.started = true;
    const HostedNetworkReport report =
        ParseHostedNetworkStatus(ReadFixture("status_service_not_running.txt"), status);
    EXPECT_TRUE(report.statusLines.empty());
    EXPECT_FALSE(report.started);
    EXPECT_EQ(status.ssid, "kept");
    EXPECT_EQ(status.userKey, "kept key");
    EXPECT_TRUE(status.started);
    EXPECT_EQ(FinalStatusLineFor(report).entry, std::nullopt);
}

// Both outputs go into the same status on purpose. After the stop, the BSSID and client count
// still describe the earlier session, so they mean something only while started is true.
TEST(NetshParser, StoppedOutputKeepsFieldsItDoesNotList) {
    HotspotStatus status;
    ParseHostedNetworkStatus(ReadFixture("status_started_1_client.txt"), status);
    ParseHostedNetworkStatus(ReadFixture("status_not_started.txt"), status);
    EXPECT_FALSE(status.started);
    EXPECT_EQ(status.bssid, "0a:1b:2c:3d:4e:5f");  // only overwritten, never cleared
    EXPECT_EQ(status.clientCount, "1");
}

// The output announces and lists 130 clients. The first 100 are kept in order, and the other 30
// are only counted in clientsDropped.
TEST(NetshParser, ClientListIsBoundedAt100) {
    std::string output = "    Status                 : Started\n    Number of clients      : 130\n";
    for (int i = 0; i < 130; ++i) {
        // Seventeen characters of address and the terminating zero.
        char mac[18];
        // The last two bytes carry the index, so a client's position can be read from its address:
        // client 99 ends in 00:63, as 99 is 0x63.
        std::snprintf(mac, sizeof mac, "aa:bb:cc:dd:%02x:%02x", i / 256, i % 256);
        output += std::string("        ") + mac + "        Authenticated\n";
    }
    HotspotStatus status;
    const HostedNetworkReport report = ParseHostedNetworkStatus(output, status);
    // Must hold before front and back are used, which are undefined on an empty vector.
    ASSERT_EQ(report.clients.size(), kClientMacCapacity);
    EXPECT_EQ(report.clients.front().mac, "aa:bb:cc:dd:00:00");
    EXPECT_EQ(report.clients.back().mac, "aa:bb:cc:dd:00:63");
    EXPECT_EQ(report.clientsDropped, 30u);
}

TEST(NetshParser, OddLinesDoNotBreakTheParse) {
    struct Row {
        const char* name;
        std::string output;
        std::string ssid;
        std::size_t clients;
    };
    // Announces one client, so that client lines are looked for at all; a row that then finds none
    // does so because of the damaged line itself.
    const std::string started = "    Status : Started\n    Number of clients : 1\n";
    // A line counts only once its line feed has arrived: with "a" on a finished line and "b" on an
    // unfinished one, the SSID stays "a". Length is no limit, as the name of 100000 characters is
    // taken whole.
    const Row rows[] = {
        {"client line without colon", started + "Authenticated\n", "", 0},
        {"client line cut short", started + " a:bb Authenticated\n", "", 0},
        {"colon at the start", started + ":Authenticated\n", "", 0},
        {"empty SSID", "    SSID name              : \"\"\n", "", 0},
        {"SSID line cut after the colon", "    SSID name :\n", "", 0},
        {"SSID label without colon", "SSID name\n", "", 0},
        {"no final line feed", "    SSID name : \"a\"\n    SSID name : \"b\"", "a", 0},
        {"overlong line", "    SSID name : \"" + std::string(100000, 'x') + "\"\n", std::string(100000, 'x'),
         0},
        {"only line feeds", "\n\n\n", "", 0},
        {"empty", "", "", 0},
    };
    for (const Row& row : rows) {
        HotspotStatus status;
        const HostedNetworkReport report = ParseHostedNetworkStatus(row.output, status);
        EXPECT_EQ(status.ssid, row.ssid) << row.name;
        EXPECT_EQ(report.clients.size(), row.clients) << row.name;
    }
}

// The count is stored as printed, but "many" is not a number and is treated like zero. The client
// line after it is well formed and is skipped all the same, so the count decides whether clients
// are read.
TEST(NetshParser, NonNumericClientCountMeansNoClients) {
    HotspotStatus status;
    const HostedNetworkReport report = ParseHostedNetworkStatus(
        "    Status : Started\n    Number of clients : many\n        aa:bb:cc:dd:ee:01   Authenticated\n",
        status);
    EXPECT_EQ(status.clientCount, "many");
    EXPECT_FALSE(report.clientsPresent);
    EXPECT_TRUE(report.clients.empty());
}

// The user key and its usage have labels that start with the same words, so the fixtures cover the
// usage line coming first as well. The key's punctuation must come through unchanged, and fields
// that do not belong to security stay untouched.
TEST(NetshParser, SecurityOutputs) {
    struct Row {
        const char* file;
        std::string systemKey;
        std::string userKey;
    };
    const Row rows[] = {
        {"security.txt", "5Tx9qLm2Vb7Rk4Wz8Yc1Nd6Fh3Jp0Gs", "pa$$w(0)rd&|x"},
        {"security_crlf_trailing_spaces.txt", "5Tx9qLm2Vb7Rk4Wz8Yc1Nd6Fh3Jp0Gs", "pa$$w(0)rd&|x"},
        {"security_usage_first.txt", "5Tx9qLm2Vb7Rk4Wz8Yc1Nd6Fh3Jp0Gs", "pa$$w(0)rd&|x"},
    };
    for (const Row& row : rows) {
        HotspotStatus status;
        status.ssid = "untouched";
        ParseSecuritySettings(ReadFixture(row.file), status);
        EXPECT_EQ(status.systemKey, row.systemKey) << row.file;
        EXPECT_EQ(status.userKey, row.userKey) << row.file;
        EXPECT_EQ(status.ssid, "untouched") << row.file;
    }
}

TEST(NetshParser, UsageLineAloneLeavesTheUserKey) {
    HotspotStatus status;
    status.userKey = "before";
    // If the label were matched by its first words alone, "Persistent" would be stored as the key.
    ParseSecuritySettings("    User security key usage: Persistent\n", status);
    EXPECT_EQ(status.userKey, "before");
}

TEST(NetshParser, LineTests) {
    struct Row {
        const char* file;
        bool supported;
        bool serviceStopped;
        bool noInterface;
    };
    // Each fixture sets off at most one of the three line tests. Plain lack of support sets off
    // none, so it can be told apart from a stopped service and from a missing interface.
    const Row rows[] = {
        {"drivers_supported.txt", true, false, false},
        {"drivers_not_supported.txt", false, false, false},
        {"drivers_service_stopped.txt", false, true, false},
        {"drivers_no_interface.txt", false, false, true},
    };
    for (const Row& row : rows) {
        const std::string output = ReadFixture(row.file);
        EXPECT_EQ(OutputHasLineWithBoth(output, "Hosted network supported", "Yes"), row.supported)
            << row.file;
        EXPECT_EQ(OutputHasLine(output, "The Wireless AutoConfig Service (wlansvc) is not running."),
                  row.serviceStopped)
            << row.file;
        EXPECT_EQ(OutputHasLine(output, "There is no wireless interface on the system."), row.noInterface)
            << row.file;
    }
}

TEST(NetshParser, LineTestsLookWithinOneLine) {
    struct Row {
        const char* name;
        std::string output;
        bool one;
        bool both;
    };
    // In the split row both pieces are present, but "Yes" belongs to another line, so a search
    // through the whole output would wrongly report support. Matching respects case, and as in the
    // parser a last line without a line feed is not seen.
    const Row rows[] = {
        {"both on one line", "x Hosted network supported : Yes\n", true, true},
        {"split over two lines", "Hosted network supported : No\nYes\n", true, false},
        {"case differs", "hosted network supported : yes\n", false, false},
        {"without final line feed", "Hosted network supported : Yes", false, false},
        {"empty", "", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(OutputHasLine(row.output, "Hosted network supported"), row.one) << row.name;
        EXPECT_EQ(OutputHasLineWithBoth(row.output, "Hosted network supported", "Yes"), row.both) << row.name;
    }
}

TEST(StatusPresentation, StartedSteps) {
    struct Row {
        const char* name;
        WindowFacts facts;
        StartedSteps expected;
    };
    WindowFacts fresh;  // stopped window: button reads Start, count "-", no-hotspot label shown
    fresh.buttonReadsStart = true;
    fresh.clientCountIsDash = true;
    fresh.noHotspotLabelEmpty = false;
    WindowFacts running;  // already presenting a started hotspot
    running.buttonReadsStop = true;
    running.statusTextEntry = text_entry::kHotspotRunning;
    WindowFacts busy = fresh;
    busy.operationInProgress = true;
    WindowFacts unshared = running;  // started, but Windows refused its sharing
    unshared.statusTextEntry = text_entry::kSharingFailedHotspotRunning;
    const Row rows[] = {
        {"fresh window", fresh, {true, true, true, true}},
        {"already started", running, {false, false, false, false}},
        {"started without its sharing", unshared, {false, false, false, false}},
        {"during an operation", busy, {true, true, false, false}},
    };
    for (const Row& row : rows) {
        const StartedSteps steps = PlanStartedPresentation(row.facts);
        EXPECT_EQ(steps.resetClientCount, row.expected.resetClientCount) << row.name;
        EXPECT_EQ(steps.clearNoHotspotLabel, row.expected.clearNoHotspotLabel) << row.name;
        EXPECT_EQ(steps.showRunningMessage, row.expected.showRunningMessage) << row.name;
        EXPECT_EQ(steps.relabelStop, row.expected.relabelStop) << row.name;
    }
}

// Unlike the started steps, the button is relabelled even during an operation. The second half
// shows the one thing that prevents it: a button that reads Start already.
TEST(StatusPresentation, StoppedStepsIgnoreOperationInProgress) {
    WindowFacts facts;
    facts.buttonReadsStop = true;
    facts.operationInProgress = true;
    EXPECT_TRUE(PlanStoppedPresentation(facts).relabelStart);
    facts.buttonReadsStop = false;
    facts.buttonReadsStart = true;
    EXPECT_FALSE(PlanStoppedPresentation(facts).relabelStart);
}

TEST(StatusPresentation, FinalStatusLine) {
    struct Row {
        const char* file;
        std::optional<TextId> entry;
        bool details;
    };
    const Row rows[] = {
        {"status_started_1_client.txt", text_entry::kIsActive, true},
        {"status_not_started.txt", text_entry::kNoHotspotActive, false},
        {"status_disallowed.txt", text_entry::kNoHotspotActive, false},
        {"status_service_not_running.txt", std::nullopt, false},
    };
    for (const Row& row : rows) {
        HotspotStatus status;
        const FinalStatusLine line =
            FinalStatusLineFor(ParseHostedNetworkStatus(ReadFixture(row.file), status));
        EXPECT_EQ(line.entry, row.entry) << row.file;
        EXPECT_EQ(line.detailsEnabled, row.details) << row.file;
        EXPECT_EQ(line.ledGreen, row.details) << row.file;
    }
}

}  // namespace
}  // namespace skyvane
