// What the program remembers about every client seen during the run, and the rows of the
// clients grid built from it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hotspot/NetshParser.h"

namespace skyvane {

struct ClientRecord {
    std::string ip;         // the address that answered the name query (or the only one found)
    std::string mac;        // as netsh prints it; the key
    std::string name;       // without ".mshome.net"; may be empty
    bool departed = false;  // left the hosted network and its ARP entry was deleted

    bool operator==(const ClientRecord& other) const {
        return ip == other.ip && mac == other.mac && name == other.name && departed == other.departed;
    }
};

// At most this many records are kept. A new record beyond it pushes out the oldest departed
// one; failing that, the oldest one whose client is not in the current list; failing that (a
// list of 100 distinct clients, all remembered) the new client simply gets no record.
inline constexpr std::size_t kClientRecordCapacity = 100;

// The device name for an address: the name (empty when none was reported), or no value while
// the answer is still on its way. A caller that asks synchronously always has a value.
using NameQuery = std::function<std::optional<std::string>(const std::string& address)>;
// Removes one address from the hotspot connection's ARP cache.
using ArpDeletion = std::function<void(const std::string& address)>;

// Brings the records up to date with the clients whose addresses are known, in list order:
// - one address: a new client gets a record with the address and its name; a known client that
//   moved to another address keeps its name and counts as present again;
// - several addresses: the first one (in table order) that reports a name wins; the others are
//   deleted from the ARP cache, as they are stale leases. Without any name no record is made
//   (and, for a known client, nothing changes).
// Only clients without a record, or whose record does not hold any of their addresses, are
// asked for names. When an answer is still pending the client is left as it is and taken up
// again at the next call. Ends with MarkDepartedClients.
void UpdateClientRecords(const std::vector<ClientMac>& clients, std::vector<ClientRecord>& records,
                         const NameQuery& nameOf, const ArpDeletion& deleteArpEntry);

// Every record still marked present whose MAC is in no entry of `clients` is marked departed
// and its address deleted from the ARP cache, once: a client that comes back at the same
// address stays marked departed, so a second departure deletes nothing.
void MarkDepartedClients(const std::vector<ClientMac>& clients, std::vector<ClientRecord>& records,
                         const ArpDeletion& deleteArpEntry);

// One row of the clients grid. `device` and `ip` are empty where the flag says which text of
// the current language stands there instead.
struct ClientRow {
    std::string device;
    bool deviceUnknown = false;  // no record: "Unknown"
    std::string ip;
    bool authenticating = false;  // no address in the ARP table yet: "Authenticating..."
    std::string mac;              // upper case
};

// One row per client in list order. Device: the name of the last record with the client's MAC.
// IP: that record's address; for a client whose addresses are known but that has no record
// (several addresses, none named, or a name still on its way) the addresses as found, joined by
// " / ", so the user sees where the device is even before it is named.
std::vector<ClientRow> ClientRows(const std::vector<ClientMac>& clients,
                                  const std::vector<ClientRecord>& records);

}  // namespace skyvane
