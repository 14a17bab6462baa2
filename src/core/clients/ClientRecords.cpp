/*
 * Keeps a bounded memory of clients by MAC, with the address and name last settled for them, and
 * builds the display rows from it. UpdateClientRecords handles one listed client at a time, by a
 * simple or a careful path depending on how many addresses it has, and then marks those that have
 * left. Name lookup and ARP deletion are passed in; a lookup without a value means "not yet", and
 * the client is left as it is for a later pass. ClientRows only reads, so it should follow the
 * update.
 */
#include "core/clients/ClientRecords.h"

#include <algorithm>
#include <cctype>

#include "core/clients/ArpTable.h"

namespace skyvane {
namespace {

bool Listed(const std::vector<ClientMac>& clients, const std::string& mac) {
    return std::any_of(clients.begin(), clients.end(), [&](const ClientMac& c) { return c.mac == mac; });
}

// The pointer leads into the vector and is invalid once Append has erased or added a record.
ClientRecord* FirstRecord(std::vector<ClientRecord>& records, const std::string& mac) {
    auto it =
        std::find_if(records.begin(), records.end(), [&](const ClientRecord& r) { return r.mac == mac; });
    return it == records.end() ? nullptr : &*it;
}

void Append(std::vector<ClientRecord>& records, const std::vector<ClientMac>& clients, ClientRecord record) {
    // At capacity room is made by dropping the earliest departed record, else the earliest whose
    // MAC is no longer listed. The second search matters because departures are marked only at the
    // end of a pass. If all are still listed, the new record is dropped.
    if (records.size() >= kClientRecordCapacity) {
        auto victim =
            std::find_if(records.begin(), records.end(), [](const ClientRecord& r) { return r.departed; });
        if (victim == records.end()) {
            victim = std::find_if(records.begin(), records.end(),
                                  [&](const ClientRecord& r) { return !Listed(clients, r.mac); });
        }
        if (victim == records.end()) {
            return;
        }
        records.erase(victim);
    }
    records.push_back(std::move(record));
}

// The first of `candidates` that reports a name: its index and the name. Stops at an answer
// still pending (`pending` set), since a later address may only win once the earlier ones have
// given nothing.
struct NamedAddress {
    std::optional<std::size_t> index;
    std::string name;
    bool pending = false;
};
NamedAddress FirstNamed(const std::vector<std::string>& candidates, const NameQuery& nameOf) {
    NamedAddress found;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The addresses are asked in order, and a pending one ends the search. If the first gives
        // an empty name and the second "laptop", the result is index 1; if the first is pending,
        // the second is not asked at all.
        const std::optional<std::string> name = nameOf(candidates[i]);
        if (!name) {
            found.pending = true;
            return found;
        }
        if (!name->empty()) {
            found.index = i;
            found.name = *name;
            return found;
        }
    }
    return found;
}

void UpdateSingle(const ClientMac& client, const std::string& address, std::vector<ClientRecord>& records,
                  const std::vector<ClientMac>& clients, const NameQuery& nameOf) {
    ClientRecord* record = FirstRecord(records, client.mac);
    if (record == nullptr) {
        const std::optional<std::string> name = nameOf(address);
        // An empty name is an answer too and makes a record without a name; only a pending one
        // leaves the client without a record.
        if (name) {
            Append(records, clients, ClientRecord{address, client.mac, *name, false});
        }
    } else if (record->ip != address) {
        // A known client that moved to another address keeps its name, and no query is made.
        record->ip = address;
        record->departed = false;
    }
}

void UpdateSeveral(const ClientMac& client, const std::vector<std::string>& addresses,
                   std::vector<ClientRecord>& records, const std::vector<ClientMac>& clients,
                   const NameQuery& nameOf, const ArpDeletion& deleteArpEntry) {
    ClientRecord* record = FirstRecord(records, client.mac);
    std::vector<std::string> candidates;
    for (const std::string& address : addresses) {
        // The recorded address is left out, since the question is whether one of the others has a
        // name and should replace it.
        if (record == nullptr || address != record->ip) {
            candidates.push_back(address);
        }
    }
    const NamedAddress found = FirstNamed(candidates, nameOf);
    // Nothing has been changed up to here, so a later pass can start over with the same addresses.
    if (found.pending) {
        return;
    }
    if (record == nullptr) {
        // Without a name every address is doubtful: all of them leave the cache, and the ones
        // still in use come back with the client's next packet.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // With candidates A, B and C of which B has a name, A and C are deleted and B is
            // recorded.
            if (!found.index || i != *found.index) {
                deleteArpEntry(candidates[i]);
            }
        }
        if (found.index) {
            Append(records, clients, ClientRecord{candidates[*found.index], client.mac, found.name, false});
        }
        return;
    }
    // No other address gave a name, so the record stands and the cache is left alone.
    if (!found.index) {
        return;
    }
    // The new address is set before the loop, which compares with it and so deletes the previous
    // address as well.
    record->ip = candidates[*found.index];
    record->name = found.name;
    record->departed = false;
    for (const std::string& address : addresses) {
        if (address != record->ip) {
            deleteArpEntry(address);
        }
    }
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void UpdateClientRecords(const std::vector<ClientMac>& clients, std::vector<ClientRecord>& records,
                         const NameQuery& nameOf, const ArpDeletion& deleteArpEntry) {
    for (const ClientMac& client : clients) {
        const std::vector<std::string> addresses = SplitAddresses(client.ips);
        // A client without an address gets no record yet, but it still counts as listed and is not
        // marked departed.
        if (addresses.empty()) {
            continue;
        }
        if (addresses.size() == 1) {
            UpdateSingle(client, addresses.front(), records, clients, nameOf);
        } else {
            UpdateSeveral(client, addresses, records, clients, nameOf, deleteArpEntry);
        }
    }
    // Comes last, when the listed clients have been brought up to date, and covers records whose
    // client was not in the loop.
    MarkDepartedClients(clients, records, deleteArpEntry);
}

void MarkDepartedClients(const std::vector<ClientMac>& clients, std::vector<ClientRecord>& records,
                         const ArpDeletion& deleteArpEntry) {
    for (ClientRecord& record : records) {
        // The departed flag limits the deletion to once per departure. An empty client list marks
        // all remaining records.
        if (!record.departed && !Listed(clients, record.mac)) {
            deleteArpEntry(record.ip);
            record.departed = true;
        }
    }
}

std::vector<ClientRow> ClientRows(const std::vector<ClientMac>& clients,
                                  const std::vector<ClientRecord>& records) {
    std::vector<ClientRow> rows;
    rows.reserve(clients.size());
    for (const ClientMac& client : clients) {
        ClientRow row;
        // Upper case is for display only; the lookups below use the client's own spelling, as MACs
        // are compared exactly here.
        row.mac = Upper(client.mac);
        auto last = std::find_if(records.rbegin(), records.rend(),
                                 [&](const ClientRecord& r) { return r.mac == client.mac; });
        if (last == records.rend()) {
            row.deviceUnknown = true;
        } else {
            row.device = last->name;
        }
        // The listed addresses decide this, not the record: a known client without an address now
        // shows its name but counts as authenticating.
        if (client.ips.empty()) {
            row.authenticating = true;
        } else if (last != records.rend()) {
            // For a client listed with "A / B" and recorded at B, the row shows B; without a
            // record it shows "A / B" as listed.
            row.ip = last->ip;
        } else {
            row.ip = client.ips;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace skyvane
