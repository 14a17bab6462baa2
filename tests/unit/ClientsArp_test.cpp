/*
 * Checks how the text of an ARP table is turned into the IP addresses of known clients.
 * ParseArpOutput gets clients that already have their MACs and fills in their addresses in place,
 * joined by " / "; SplitAddresses takes such a text apart again. Whole tables come from fixture
 * files, while single lines with edge cases stand in the tests. ArpFilterPrefix is tested on its
 * own and cuts an address down to the part that its network shares.
 */
#include "core/clients/ArpTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace skyvane {
namespace {

// Binary mode keeps carriage returns as they are in the file, which the CRLF fixture depends on. A
// missing file reads as empty text, so the check reports it by name instead of leaving just a
// puzzling mismatch of addresses later.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/arp/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_FALSE(bytes.str().empty()) << "cannot read fixture " << name;
    return bytes.str();
}

// Starts each client with no address, so whatever Ips returns afterwards was put there by the
// parser.
std::vector<ClientMac> Clients(const std::vector<std::string>& macs) {
    std::vector<ClientMac> clients;
    for (const std::string& mac : macs) {
        clients.push_back(ClientMac{mac, ""});
    }
    return clients;
}

// Keeps the order of the clients, so expected addresses are compared by position with the MACs of
// a row.
std::vector<std::string> Ips(const std::vector<ClientMac>& clients) {
    std::vector<std::string> ips;
    for (const ClientMac& client : clients) {
        ips.push_back(client.ips);
    }
    return ips;
}

TEST(ClientsArp, TableOutputs) {
    struct Row {
        const char* file;
        std::vector<std::string> macs;
        std::vector<std::string> ips;
    };
    // Ten addresses, .100 to .109: what a client keeps from the table with eleven.
    const std::string eleventh =
        "192.168.137.100 / 192.168.137.101 / 192.168.137.102 / 192.168.137.103 / "
        "192.168.137.104 / 192.168.137.105 / 192.168.137.106 / 192.168.137.107 / "
        "192.168.137.108 / 192.168.137.109";
    // A client with several addresses gets them joined in one text, one that the table does not
    // list stays empty, and a repeated address is stored once.
    const Row rows[] = {
        {"shared_three_clients.txt",
         {"aa:bb:cc:dd:ee:01", "aa:bb:cc:dd:ee:03", "3c:5a:b4:00:7f:e2", "aa:bb:cc:dd:ee:09"},
         {"192.168.137.57", "192.168.137.20 / 192.168.137.30", "192.168.137.88", ""}},
        {"standalone_one_client.txt", {"aa:bb:cc:dd:ee:01"}, {"192.168.173.57"}},
        {"full_table_crlf.txt",
         {"aa:bb:cc:dd:ee:01", "f4:ec:38:9a:10:02"},
         {"192.168.137.57", "192.168.1.1"}},
        {"upper_case_and_cut_line.txt", {"aa:bb:cc:dd:ee:01", "3c:5a:b4:00:7f:e2"}, {"192.168.137.57", ""}},
        {"eleven_addresses.txt", {"aa:bb:cc:dd:ee:01"}, {eleventh}},
        {"repeated_address.txt", {"aa:bb:cc:dd:ee:01"}, {"192.168.137.57"}},
    };
    for (const Row& row : rows) {
        std::vector<ClientMac> clients = Clients(row.macs);
        ParseArpOutput(ReadFixture(row.file), clients);
        EXPECT_EQ(Ips(clients), row.ips) << row.file;
    }
}

TEST(ClientsArp, BroadcastAndHeaderLinesMatchNoClient) {
    // A client whose "MAC" is the broadcast address cannot exist, but the header words must not
    // land anywhere either.
    std::vector<ClientMac> clients = Clients({"ff:ff:ff:ff:ff:ff", "Physical", "192.168.137.1"});
    ParseArpOutput(ReadFixture("full_table_crlf.txt"), clients);
    // The broadcast MAC collects two addresses because it is compared like any other. The other
    // two entries stay empty: a heading word and an IP address must not match as if they stood in
    // the MAC column.
    EXPECT_EQ(Ips(clients), (std::vector<std::string>{"192.168.1.255 / 192.168.137.255", "", ""}));
}

// A line counts when it ends with a line feed, starts with a valid IPv4 address after optional
// spaces, and has something after the MAC. The last two conditions keep out a line that was cut
// off. Clients write their MAC with colons and the table with dashes, so the parser has to treat
// the two forms as equal.
TEST(ClientsArp, OnlyWholeLinesWithAnAddressCount) {
    struct Row {
        const char* output;
        const char* ips;
    };
    // The rows with .5x and .57&x show that an address is not shortened to its valid beginning,
    // and .256 is refused because a part ends at 255.
    const Row rows[] = {
        {"  192.168.137.57        aa-bb-cc-dd-ee-01     dynamic   \n", "192.168.137.57"},
        {"192.168.137.57 aa-bb-cc-dd-ee-01 dynamic\n", "192.168.137.57"},
        {"  192.168.137.57        aa-bb-cc-dd-ee-01     dynamic   ", ""},  // no line feed
        {"  192.168.137.57        aa-bb-cc-dd-ee-01\n", ""},               // nothing after the MAC
        {"  192.168.137.5x        aa-bb-cc-dd-ee-01     dynamic\n", ""},
        {"  192.168.137.57&x      aa-bb-cc-dd-ee-01     dynamic\n", ""},
        {"  192.168.137.256       aa-bb-cc-dd-ee-01     dynamic\n", ""},
        {"\n\n", ""},
    };
    for (const Row& row : rows) {
        std::vector<ClientMac> clients = Clients({"aa:bb:cc:dd:ee:01"});
        ParseArpOutput(row.output, clients);
        EXPECT_EQ(clients[0].ips, row.ips) << row.output;
    }
}

TEST(ClientsArp, AddressWithinAnotherIsStillNew) {
    // .5 is part of the text .57 but is another address.
    std::vector<ClientMac> clients = Clients({"aa:bb:cc:dd:ee:01"});
    // The longer address has to come first: a plain text search for .5 would then find it inside
    // .57 and drop it as a repeat.
    ParseArpOutput("192.168.137.57 aa-bb-cc-dd-ee-01 dynamic\n192.168.137.5 aa-bb-cc-dd-ee-01 dynamic\n",
                   clients);
    EXPECT_EQ(clients[0].ips, "192.168.137.57 / 192.168.137.5");
}

// A whole IPv4 address loses its last part. Other input, such as empty text, three parts or an
// address with more text behind it, gives "[*.*.*", which is also what remains of "[*.*.*.*]"
// without its last part.
TEST(ClientsArp, FilterPrefix) {
    const std::pair<const char*, const char*> rows[] = {
        {"192.168.137.1", "192.168.137"},
        {"192.168.173.1", "192.168.173"},
        {"10.0.0.1", "10.0.0"},
        {"[*.*.*.*]", "[*.*.*"},
        {"", "[*.*.*"},
        {"192.168.137.1\" & del x", "[*.*.*"},
        {"192.168.137", "[*.*.*"},
    };
    for (const auto& [address, prefix] : rows) {
        EXPECT_EQ(ArpFilterPrefix(address), prefix) << address;
    }
}

TEST(ClientsArp, SplitAddressesKeepsTheFirstTen) {
    EXPECT_EQ(SplitAddresses(""), std::vector<std::string>{});
    EXPECT_EQ(SplitAddresses("1.2.3.4"), std::vector<std::string>{"1.2.3.4"});
    EXPECT_EQ(SplitAddresses("1.2.3.4 / 1.2.3.5"), (std::vector<std::string>{"1.2.3.4", "1.2.3.5"}));
    std::string many = "1.1.1.0";
    for (int i = 1; i < 12; ++i) {
        many += " / 1.1.1." + std::to_string(i);
    }
    const std::vector<std::string> first = SplitAddresses(many);
    // Stops the test on a wrong size, because back() on an empty list would be undefined.
    ASSERT_EQ(first.size(), kMaxAddressesPerClient);
    EXPECT_EQ(first.back(), "1.1.1.9");
}

}  // namespace
}  // namespace skyvane
