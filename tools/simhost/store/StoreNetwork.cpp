// Hosted network, adapters and their registry keys, Internet Connection Sharing, ARP cache.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "HostStore.h"
#include "MachineKeys.h"
#include "Statement.h"
#include "Text.h"

namespace skyvane::simhost {
namespace {

// Stores the hosted network, the adapters, connection sharing and the ARP cache, and mirrors each
// added adapter into registry keys. Stations are accepted only while their network is started, and
// stopping it clears them along with the adapter's ARP entries. Adapter status has two sources:
// Adapters derives it from the running state for the hotspot products, while the single-row
// lookups return the stored column. Station tables spell MAC addresses with colons, but the
// adapter and arp tables use dashes, so addresses are converted on the way in.
std::string NormalMac(std::string mac) {
    mac = AsciiLower(mac);
    for (char& ch : mac) {
        if (ch == '-') {
            ch = ':';
        }
    }
    return mac;
}

// The spelling for the adapter and arp tables: "AA:BB:CC:00:11:22" becomes "aa-bb-cc-00-11-22".
std::string DashMac(std::string mac) {
    mac = AsciiLower(mac);
    for (char& ch : mac) {
        if (ch == ':') {
            ch = '-';
        }
    }
    return mac;
}

// Reads by position, so the row must come from a query that selects exactly kAdapterColumns. The
// caller must have stepped onto a row first.
Adapter ReadAdapter(const Statement& row) {
    Adapter adapter;
    adapter.name = row.Text(0);
    adapter.product = row.Text(1);
    adapter.status = static_cast<int>(row.Int(2));
    adapter.metric = static_cast<int>(row.Int(3));
    adapter.internet = row.Int(4) != 0;
    adapter.index = static_cast<int>(row.Int(5));
    adapter.interfaceIndex = static_cast<int>(row.Int(6));
    adapter.guid = row.Text(7);
    adapter.address = row.Text(8);
    adapter.mac = row.Text(9);
    adapter.gateway = row.Text(10);
    return adapter;
}

// This order is shared by ReadAdapter's column numbers and the bind numbers in AddAdapter. A
// change here has to be made in both.
constexpr const char* kAdapterColumns =
    "name, product, status, metric, internet, idx, ifindex, guid, address, mac, gateway";

}  // namespace

// Draws 16 random bytes and prints them as an upper-case GUID in braces, setting the version and
// variant bits on the way.
std::string NewGuid() {
    std::random_device device;
    // Two 32-bit draws are joined to fill the generator's 64-bit seed.
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned b[16];
    for (unsigned& value : b) {
        value = byte(generator);
    }
    // The text takes 38 characters and a terminator, which fits.
    char text[40];
    // The masks fix the bits that mark a random GUID: a seventh byte of AB becomes 4B, and a ninth
    // byte of FF becomes BF.
    std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  b[0], b[1], b[2], b[3], b[4], b[5], (b[6] & 0x0F) | 0x40, b[7], (b[8] & 0x3F) | 0x80, b[9],
                  b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

// --- hosted network ---------------------------------------------------------------------------

HostedNetwork HostStore::GetHostedNetwork() const {
    HostedNetwork network;
    // A machine without this fact allows the hosted network; a stored value other than "allow"
    // forbids it.
    network.allowed = Fact("hostednetwork.mode", "allow") == "allow";
    network.ssid = Fact("hostednetwork.ssid");
    network.key = Fact("hostednetwork.key");
    network.keyUsage = Fact("hostednetwork.keyusage", "Persistent");
    network.systemKey = Fact("hostednetwork.systemkey");
    network.bssid = Fact("hostednetwork.bssid");
    network.started = Fact("hostednetwork.started", "no") == "yes";
    Statement query(db_, "SELECT mac, ip, name FROM client ORDER BY id");
    while (query.Step()) {
        network.clients.push_back({query.Text(0), query.Text(1), query.Text(2)});
    }
    return network;
}

// Forbidding the network also stops it. Allowing it again does not start it.
void HostStore::SetHostedNetworkAllowed(bool allowed) {
    Transaction([&] {
        SetFact("hostednetwork.mode", allowed ? "allow" : "disallow");
        if (!allowed) {
            SetHostedNetworkStarted(false);
        }
    });
}

void HostStore::SetHostedNetworkSsid(const std::string& ssid) {
    SetFact("hostednetwork.ssid", ssid);
}

void HostStore::SetHostedNetworkKey(const std::string& key, const std::string& usage) {
    // Key and usage change together or not at all.
    Transaction([&] {
        SetFact("hostednetwork.key", key);
        SetFact("hostednetwork.keyusage", usage);
    });
}

// Records the state without checking the mode, and creates no adapter. Setters for the service,
// the radio, the wireless hardware and hosted network support call it to force a stop.
void HostStore::SetHostedNetworkStarted(bool started) {
    Transaction([&] {
        SetFact("hostednetwork.started", started ? "yes" : "no");
        if (!started) {
            // The virtual adapter goes down: its stations and its neighbour cache go with it.
            Exec("DELETE FROM client");
            // ARP entries are stored by adapter name, so without a hosted adapter there is nothing
            // to look up.
            if (const auto hosted = HostedAdapter()) {
                DeleteArpEntries(hosted->name);
            }
        }
    });
}

bool HostStore::AddClient(const Client& client) {
    bool added = false;
    Transaction([&] {
        // The check shares the transaction with the insert, so a stop in another process cannot
        // slip in between. If the network is not started, the result is false and nothing is
        // written.
        if (Fact("hostednetwork.started", "no") != "yes") {
            return;
        }
        const std::string mac = NormalMac(client.mac);
        // The address is the unique key, so a returning station updates its row and keeps its
        // place in the list.
        Statement upsert(db_,
                         "INSERT INTO client (mac, ip, name) VALUES (?, ?, ?) "
                         "ON CONFLICT (mac) DO UPDATE SET ip = excluded.ip, name = excluded.name");
        upsert.Bind(1, mac).Bind(2, client.ip).Bind(3, client.name).Run();
        // Without an IP address there is nothing to map, so only the station row is written.
        if (const auto hosted = HostedAdapter(); hosted && !client.ip.empty()) {
            AddArpEntry({hosted->name, client.ip, mac});
        }
        added = true;
    });
    return added;
}

bool HostStore::RemoveClient(const std::string& mac) {
    // The ARP entry outlives the station, as a real neighbour cache entry does until it ages out.
    Statement remove(db_, "DELETE FROM client WHERE mac = ?");
    // Uses the same spelling as AddClient, so dashes or upper case in the argument still match.
    remove.Bind(1, NormalMac(mac)).Run();
    return sqlite3_changes(db_) > 0;
}

// --- adapters -------------------------------------------------------------------------------

std::vector<Adapter> HostStore::Adapters() const {
    std::vector<Adapter> adapters;
    // Only the fixed column list is joined into the SQL, never a value.
    Statement query(db_, (std::string("SELECT ") + kAdapterColumns + " FROM adapter ORDER BY idx").c_str());
    while (query.Step()) {
        adapters.push_back(ReadAdapter(query));
    }
    // The hotspots' virtual adapters are connected exactly while their network runs.
    const bool started = Fact("hostednetwork.started", "no") == "yes";
    const bool mobileOn = Fact("mobilehotspot.state", "Off") == "On";
    for (auto& adapter : adapters) {
        // The stored status of these two products is overridden on each read, so starting or
        // stopping a hotspot needs no update to the adapter table.
        if (adapter.product == kHostedAdapterProduct) {
            adapter.status = started ? 2 : 7;
        } else if (adapter.product == kWifiDirectAdapterProduct) {
            adapter.status = mobileOn ? 2 : 7;
        }
    }
    return adapters;
}

std::optional<Adapter> HostStore::FindAdapter(const std::string& name) const {
    // The status returned here is the stored one, which for the hotspot adapters may differ from
    // what Adapters reports.
    Statement query(db_, (std::string("SELECT ") + kAdapterColumns + " FROM adapter WHERE name = ?").c_str());
    query.Bind(1, name);
    if (!query.Step()) {
        return std::nullopt;
    }
    return ReadAdapter(query);
}

std::optional<Adapter> HostStore::HostedAdapter() const {
    // Picks the lowest idx if there are several. It does not depend on the network running, so the
    // stop path can still find the adapter.
    Statement query(
        db_,
        (std::string("SELECT ") + kAdapterColumns + " FROM adapter WHERE product = ? ORDER BY idx").c_str());
    query.Bind(1, std::string(kHostedAdapterProduct));
    if (!query.Step()) {
        return std::nullopt;
    }
    return ReadAdapter(query);
}

// Takes the adapter by value because missing fields are filled in before it is stored. The row and
// its registry keys are written in one transaction, so a failure leaves neither behind.
void HostStore::AddAdapter(Adapter adapter) {
    Transaction([&] {
        if (adapter.guid.empty()) {
            adapter.guid = NewGuid();
        }
        // Zero means the caller gave no index. With idx values 1 and 2 and ifindex values 5 and 12
        // present, the new adapter gets 3 and 13; in an empty table COALESCE makes both 1.
        if (adapter.index == 0) {
            Statement next(db_,
                           "SELECT COALESCE(MAX(idx), 0) + 1, COALESCE(MAX(ifindex), 0) + 1 FROM adapter");
            next.Step();
            adapter.index = static_cast<int>(next.Int(0));
            if (adapter.interfaceIndex == 0) {
                adapter.interfaceIndex = static_cast<int>(next.Int(1));
            }
        }
        // Reached when the caller gave an index but no interface index.
        if (adapter.interfaceIndex == 0) {
            adapter.interfaceIndex = adapter.index;
        }
        // The name is the primary key, so adding an adapter under an existing name replaces that
        // row.
        Statement insert(db_, (std::string("INSERT OR REPLACE INTO adapter (") + kAdapterColumns +
                               ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                  .c_str());
        insert.Bind(1, adapter.name)
            .Bind(2, adapter.product)
            .Bind(3, adapter.status)
            .Bind(4, adapter.metric)
            .Bind(5, adapter.internet ? 1 : 0)
            .Bind(6, adapter.index)
            .Bind(7, adapter.interfaceIndex)
            .Bind(8, adapter.guid)
            .Bind(9, adapter.address)
            .Bind(10, DashMac(adapter.mac))
            .Bind(11, adapter.gateway)
            .Run();

        // The device-class key gets the next free four-digit number.
        int number = 0;
        // Only subkeys of exactly four digits count, which also keeps std::stoi from throwing. The
        // highest number decides and gaps stay open: 0000 and 0003 lead to 0004, and no numbered
        // key leads to 0000.
        for (const auto& sub : RegSubKeys(kNetClassKey)) {
            if (sub.size() == 4 && sub.find_first_not_of("0123456789") == std::string::npos) {
                number = std::max(number, std::stoi(sub) + 1);
            }
        }
        char subkey[16];
        std::snprintf(subkey, sizeof subkey, "%04d", number);
        const std::string classKey = std::string(kNetClassKey) + "\\" + subkey;
        RegCreateKey(classKey);
        RegSetValue(classKey, "DriverDesc", RegString(adapter.product));
        // Links the three places: this GUID names the adapter's subkey under both the Network key
        // and the Tcpip Interfaces key.
        RegSetValue(classKey, "NetCfgInstanceId", RegString(adapter.guid));
        RegSetValue(classKey, "Characteristics", RegDword(0x84));
        RegSetValue(classKey, "NetLuidIndex", RegDword(static_cast<std::uint32_t>(adapter.interfaceIndex)));

        const std::string connectionKey = std::string(kNetNetworkKey) + "\\" + adapter.guid + "\\Connection";
        RegCreateKey(connectionKey);
        RegSetValue(connectionKey, "Name", RegString(adapter.name));
        RegSetValue(connectionKey, "MediaSubType",
                    RegDword(adapter.product == kHostedAdapterProduct ? 2 : 1));

        const std::string tcpipKey = std::string(kTcpipInterfacesKey) + "\\" + adapter.guid;
        RegCreateKey(tcpipKey);
        RegSetValue(tcpipKey, "EnableDHCP", RegDword(1));
        RegSetValue(tcpipKey, "Domain", RegString(""));
        RegSetValue(tcpipKey, "NameServer", RegString(""));
        // An adapter without an address gets no DHCP address or mask value at all, rather than
        // empty ones.
        if (!adapter.address.empty()) {
            RegSetValue(tcpipKey, "DhcpIPAddress", RegString(adapter.address));
            RegSetValue(tcpipKey, "DhcpSubnetMask", RegString("255.255.255.0"));
        }
        // Written as a multi-string, here with a single entry.
        if (!adapter.gateway.empty()) {
            RegSetValue(tcpipKey, "DhcpDefaultGateway", RegMultiString({adapter.gateway}));
        }
    });
}

// The address depends on sharing: with the private role the sharing service's scope address
// applies, otherwise the standalone one. A registry value takes precedence over the built-in
// default.
std::string HostStore::HostedInterfaceAddress() const {
    const auto hosted = HostedAdapter();
    const auto sharing = Sharing();
    // The order matters: hosted is tested before it is dereferenced, and count comes before at,
    // which would throw for a missing name.
    const bool shared = hosted && sharing.count(hosted->name) && sharing.at(hosted->name) == "private";
    const auto value = RegGetString(kSharedAccessKey, shared ? "ScopeAddress" : "StandaloneDhcpAddress");
    return value ? *value : (shared ? "192.168.137.1" : "192.168.173.1");
}

// --- sharing --------------------------------------------------------------------------------

std::map<std::string, std::string> HostStore::Sharing() const {
    // Maps connection name to role; a connection that is not shared is absent.
    std::map<std::string, std::string> sharing;
    Statement query(db_, "SELECT connection, role FROM sharing");
    while (query.Step()) {
        sharing[query.Text(0)] = query.Text(1);
    }
    return sharing;
}

void HostStore::SetSharing(const std::string& connection, const std::string& role) {
    Transaction([&] {
        // One public and one private connection at a time: sharing another replaces it.
        Statement others(db_, "DELETE FROM sharing WHERE role = ? OR connection = ?");
        others.Bind(1, role).Bind(2, connection).Run();
        Statement insert(db_, "INSERT INTO sharing (connection, role) VALUES (?, ?)");
        insert.Bind(1, connection).Bind(2, role).Run();
    });
}

void HostStore::ClearSharing(const std::string& connection) {
    // Clearing a connection that is not shared does nothing.
    Statement remove(db_, "DELETE FROM sharing WHERE connection = ?");
    remove.Bind(1, connection).Run();
}

// --- ARP cache ------------------------------------------------------------------------------

std::vector<ArpEntry> HostStore::ArpEntries() const {
    std::vector<ArpEntry> entries;
    Statement query(db_, "SELECT iface, ip, mac FROM arp ORDER BY id");
    while (query.Step()) {
        entries.push_back({query.Text(0), query.Text(1), query.Text(2)});
    }
    return entries;
}

void HostStore::AddArpEntry(const ArpEntry& entry) {
    // Each interface holds one entry per IP address. A second station with the same address takes
    // over the entry, which keeps its place in the order.
    Statement upsert(db_,
                     "INSERT INTO arp (iface, ip, mac) VALUES (?, ?, ?) "
                     "ON CONFLICT (iface, ip) DO UPDATE SET mac = excluded.mac");
    upsert.Bind(1, entry.iface).Bind(2, entry.ip).Bind(3, DashMac(entry.mac)).Run();
}

// An empty ip removes all entries of the interface, which is how stopping a hotspot clears its
// cache.
int HostStore::DeleteArpEntries(const std::string& iface, const std::string& ip) {
    // The address is bound twice, once for the test for empty and once for the comparison.
    Statement remove(db_, "DELETE FROM arp WHERE iface = ? AND (? = '' OR ip = ?)");
    remove.Bind(1, iface).Bind(2, ip).Bind(3, ip).Run();
    // The number of entries removed by the DELETE above, 0 if none matched.
    return sqlite3_changes(db_);
}

}  // namespace skyvane::simhost
