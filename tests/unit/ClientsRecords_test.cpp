/*
 * Checks how the records of hotspot clients follow the list of clients present.
 * UpdateClientRecords changes the records in place, asking for names and deleting address entries
 * through two callbacks, which FakeHost supplies and logs. Its decisions are therefore checked
 * three ways: by the records left, the addresses asked and the addresses deleted. ClientRows then
 * joins clients and records into rows for display, without any callbacks.
 */
#include "core/clients/ClientRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyvane {
namespace {

const std::string kMacA = "aa:bb:cc:dd:ee:01";
const std::string kMacB = "aa:bb:cc:dd:ee:02";

// A name service with fixed answers that records what it was asked and what was deleted.
// An address missing from `names` answers with no name; one in `pending` has no answer yet.
struct FakeHost {
    std::map<std::string, std::string> names;
    std::vector<std::string> pending;
    std::vector<std::string> asked;
    std::vector<std::string> deleted;

    // The returned callback holds a pointer to this object, so the FakeHost must outlive it and
    // stay where it is.
    NameQuery Names() {
        return [this](const std::string& address) -> std::optional<std::string> {
            // Logged before the pending check, so a question whose answer is still on its way
            // counts as asked.
            asked.push_back(address);
            for (const std::string& p : pending) {
                if (p == address) {
                    // No value means "no answer yet" and makes the update wait. An empty string
                    // means "answered, but has no name", which lets it go on to the next address.
                    return std::nullopt;
                }
            }
            auto it = names.find(address);
            return it == names.end() ? std::string() : it->second;
        };
    }
    ArpDeletion Deletions() {
        return [this](const std::string& address) { deleted.push_back(address); };
    }
};

using Records = std::vector<ClientRecord>;
using Addresses = std::vector<std::string>;

TEST(ClientsRecords, UpdateCases) {
    // One row is one call of UpdateClientRecords: clients, before, names and pending go in; after,
    // asked and deleted are what must come out. The last two are compared in order, so the order
    // of the questions matters as well.
    struct Row {
        const char* what;
        std::vector<ClientMac> clients;
        Records before;
        std::map<std::string, std::string> names;
        Addresses pending;
        Records after;
        Addresses asked;
        Addresses deleted;
    };
    const Row rows[] = {
        {"new client with a name",
         {{kMacA, "10.0.0.5"}},
         {},
         {{"10.0.0.5", "phone"}},
         {},
         {{"10.0.0.5", kMacA, "phone", false}},
         {"10.0.0.5"},
         {}},
        {"new client without a name gets a record with an empty name",
         {{kMacA, "10.0.0.5"}},
         {},
         {},
         {},
         {{"10.0.0.5", kMacA, "", false}},
         {"10.0.0.5"},
         {}},
        {"client not yet in the address table is left alone", {{kMacA, ""}}, {}, {}, {}, {}, {}, {}},
        {"known client at its address is not asked again",
         {{kMacA, "10.0.0.5"}},
         {{"10.0.0.5", kMacA, "", false}},
         {{"10.0.0.5", "phone"}},
         {},
         {{"10.0.0.5", kMacA, "", false}},
         {},
         {}},
        {"known client at a new address keeps its name and is present again",
         {{kMacA, "10.0.0.6"}},
         {{"10.0.0.5", kMacA, "phone", true}},
         {},
         {},
         {{"10.0.0.6", kMacA, "phone", false}},
         {},
         {}},
        {"two addresses, only the second named: the first leaves the cache",
         {{kMacA, "10.0.0.5 / 10.0.0.6"}},
         {},
         {{"10.0.0.6", "tablet"}},
         {},
         {{"10.0.0.6", kMacA, "tablet", false}},
         {"10.0.0.5", "10.0.0.6"},
         {"10.0.0.5"}},
        {"two addresses, the first named: the second is not asked and leaves the cache",
         {{kMacA, "10.0.0.5 / 10.0.0.6"}},
         {},
         {{"10.0.0.5", "tablet"}, {"10.0.0.6", "other"}},
         {},
         {{"10.0.0.5", kMacA, "tablet", false}},
         {"10.0.0.5"},
         {"10.0.0.6"}},
        {"two addresses, none named: no record, both leave the cache",
         {{kMacA, "10.0.0.5 / 10.0.0.6"}},
         {},
         {},
         {},
         {},
         {"10.0.0.5", "10.0.0.6"},
         {"10.0.0.5", "10.0.0.6"}},
        {"known client with a second address that answers moves to it",
         {{kMacA, "10.0.0.5 / 10.0.0.6"}},
         {{"10.0.0.5", kMacA, "old", true}},
         {{"10.0.0.6", "new"}},
         {},
         {{"10.0.0.6", kMacA, "new", false}},
         {"10.0.0.6"},
         {"10.0.0.5"}},
        {"known client whose other addresses do not answer stays as it is",
         {{kMacA, "10.0.0.5 / 10.0.0.6"}},
         {{"10.0.0.5", kMacA, "old", false}},
         {},
         {},
         {{"10.0.0.5", kMacA, "old", false}},
         {"10.0.0.6"},
         {}},
        {"an answer still on its way: no record yet, nothing deleted",
         {{kMacA, "10.0.0.5"}},
         {},
         {{"10.0.0.5", "phone"}},
         {"10.0.0.5"},
         {},
         {"10.0.0.5"},
         {}},
        {"several addresses wait for the first answer before asking the next",
         {{kMacA, "10.0.0.5 / 10.0.0.6"}},
         {},
         {{"10.0.0.6", "tablet"}},
         {"10.0.0.5"},
         {},
         {"10.0.0.5"},
         {}},
        {"a client that left is marked departed and its entry deleted",
         {{kMacB, "10.0.0.7"}},
         {{"10.0.0.5", kMacA, "phone", false}},
         {},
         {},
         {{"10.0.0.5", kMacA, "phone", true}, {"10.0.0.7", kMacB, "", false}},
         {"10.0.0.7"},
         {"10.0.0.5"}},
        {"a departed client is not deleted twice",
         {},
         {{"10.0.0.5", kMacA, "phone", true}},
         {},
         {},
         {{"10.0.0.5", kMacA, "phone", true}},
         {},
         {}},
        {"a departed client back at its address stays marked departed",
         {{kMacA, "10.0.0.5"}},
         {{"10.0.0.5", kMacA, "phone", true}},
         {},
         {},
         {{"10.0.0.5", kMacA, "phone", true}},
         {},
         {}},
        {"a client still authenticating is not departed",
         {{kMacA, ""}},
         {{"10.0.0.5", kMacA, "phone", false}},
         {},
         {},
         {{"10.0.0.5", kMacA, "phone", false}},
         {},
         {}},
    };
    for (const Row& row : rows) {
        // A fresh host for each row keeps the logs of one case out of the next.
        FakeHost host;
        host.names = row.names;
        host.pending = row.pending;
        // The update works in place, so it gets a copy of the row's constant starting records.
        Records records = row.before;
        UpdateClientRecords(row.clients, records, host.Names(), host.Deletions());
        EXPECT_EQ(records, row.after) << row.what;
        EXPECT_EQ(host.asked, row.asked) << row.what;
        EXPECT_EQ(host.deleted, row.deleted) << row.what;
    }
}

TEST(ClientsRecords, AnAnswerArrivingLaterCompletesTheRecord) {
    FakeHost host;
    host.names = {{"10.0.0.6", "tablet"}};
    host.pending = {"10.0.0.5"};
    const std::vector<ClientMac> clients = {{kMacA, "10.0.0.5 / 10.0.0.6"}};
    Records records;
    UpdateClientRecords(clients, records, host.Names(), host.Deletions());
    EXPECT_TRUE(records.empty());
    host.pending.clear();
    UpdateClientRecords(clients, records, host.Names(), host.Deletions());
    EXPECT_EQ(records, (Records{{"10.0.0.6", kMacA, "tablet", false}}));
    // The log covers both passes, so a single entry also shows that the waiting pass deleted
    // nothing.
    EXPECT_EQ(host.deleted, Addresses{"10.0.0.5"});
}

std::string Mac(int i) {
    // Seventeen characters and the terminating zero. The last two bytes carry i, so values from 0
    // to 65535 give distinct addresses that fit: 500 is 1 * 256 + 244 and ends in "01:f4".
    char text[18];
    std::snprintf(text, sizeof text, "aa:bb:cc:dd:%02x:%02x", i / 256, i % 256);
    return text;
}

TEST(ClientsRecords, TheOldestDepartedRecordMakesRoom) {
    Records records;
    for (int i = 0; i < static_cast<int>(kClientRecordCapacity); ++i) {
        // IP addresses repeat after 250 records, while the MACs stay distinct. Records 7 and 9
        // start out departed, 7 being the older because it stands earlier in the list.
        records.push_back({"10.0.1." + std::to_string(i % 250), Mac(i), "", i == 7 || i == 9});
    }
    FakeHost host;
    // Mac(500) must not be among the records already filled in, or no new record would be needed
    // and nothing would have to make room.
    UpdateClientRecords({{Mac(500), "10.0.0.5"}}, records, host.Names(), host.Deletions());
    // Fatal on a mismatch, because the lines below index into the records.
    ASSERT_EQ(records.size(), kClientRecordCapacity);
    EXPECT_EQ(records.back().mac, Mac(500));
    // With record 7 gone, the later ones move down by one: Mac(8) lands at 7 and Mac(9), departed
    // as well but newer, stays in the list at 8.
    EXPECT_EQ(records[7].mac, Mac(8)) << "record 7 (the oldest departed) should be gone";
    EXPECT_EQ(records[8].mac, Mac(9));
}

TEST(ClientsRecords, WithoutDepartedRecordsTheOldestAbsentOneMakesRoom) {
    Records records;
    std::vector<ClientMac> clients;
    for (int i = 0; i < static_cast<int>(kClientRecordCapacity); ++i) {
        records.push_back({"10.0.1." + std::to_string(i % 250), Mac(i), "", false});
        // Clients 3 and 4 are missing from the list although their records are not marked
        // departed, so they are the candidates for removal once the new client needs a place.
        if (i != 3 && i != 4) {
            clients.push_back({Mac(i), "10.0.1." + std::to_string(i % 250)});
        }
    }
    clients.push_back({Mac(500), "10.0.0.5"});
    FakeHost host;
    UpdateClientRecords(clients, records, host.Names(), host.Deletions());
    ASSERT_EQ(records.size(), kClientRecordCapacity);
    EXPECT_EQ(records.back(), (ClientRecord{"10.0.0.5", Mac(500), "", false}));
    // Record 3 gave up its place, so Mac(4) has moved down into it.
    EXPECT_EQ(records[3].mac, Mac(4));
    EXPECT_TRUE(records[3].departed);
    EXPECT_EQ(host.deleted, Addresses{"10.0.1.4"});
}

TEST(ClientsRecords, Rows) {
    const std::vector<ClientMac> clients = {
        {kMacA, "10.0.0.5"},                           // named record
        {kMacB, ""},                                   // not in the table yet
        {"3c:5a:b4:00:7f:e2", "10.0.0.8 / 10.0.0.9"},  // several addresses, no record
        {"3c:5a:b4:00:7f:e3", "10.0.0.10"},            // record without a name
    };
    // kMacA has two records, and the departed one comes first on purpose: the row must show
    // "phone" from the record at the client's present address, not "old". The order differs from
    // that of the clients, because rows follow the client list.
    const Records records = {
        {"10.0.0.4", kMacA, "old", true},
        {"10.0.0.5", kMacA, "phone", false},
        {"10.0.0.10", "3c:5a:b4:00:7f:e3", "", false},
        {"10.0.0.2", kMacB, "laptop", false},
    };
    const std::vector<ClientRow> rows = ClientRows(clients, records);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].device, "phone");
    EXPECT_EQ(rows[0].ip, "10.0.0.5");
    // MACs are kept in lower case and turned to upper case for display.
    EXPECT_EQ(rows[0].mac, "AA:BB:CC:DD:EE:01");
    EXPECT_FALSE(rows[0].deviceUnknown || rows[0].authenticating);
    EXPECT_EQ(rows[1].device, "laptop");
    EXPECT_TRUE(rows[1].authenticating);
    EXPECT_EQ(rows[1].ip, "");
    EXPECT_TRUE(rows[2].deviceUnknown);
    EXPECT_EQ(rows[2].ip, "10.0.0.8 / 10.0.0.9");
    EXPECT_EQ(rows[2].mac, "3C:5A:B4:00:7F:E2");
    EXPECT_EQ(rows[3].device, "");
    // Unknown means that no record exists. A record with an empty name gives an empty device text
    // without this flag.
    EXPECT_FALSE(rows[3].deviceUnknown);
    EXPECT_EQ(rows[3].ip, "10.0.0.10");
}

TEST(ClientsRecords, ClientAbsentFromTheTableIsUnknownAndAuthenticating) {
    const std::vector<ClientRow> rows = ClientRows({{kMacA, ""}}, {});
    ASSERT_EQ(rows.size(), 1u);
    // The two flags are independent: this one comes from the missing record, the next from the
    // empty address.
    EXPECT_TRUE(rows[0].deviceUnknown);
    EXPECT_TRUE(rows[0].authenticating);
}

}  // namespace
}  // namespace skyvane
