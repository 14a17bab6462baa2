// Windows' mobile hotspot: its configuration and state as facts, its stations in their own table,
// and the Wi-Fi Direct adapter it runs on.
#include <sqlite3.h>

#include "HostStore.h"
#include "Statement.h"
#include "Text.h"

namespace skyvane::simhost {
namespace {

// What a fresh Windows 10 machine offers before anyone opens the hotspot's settings page: a name
// made of the computer's name and a number, and a generated eight-character passphrase.
constexpr const char* kDefaultSsid = "DESKTOP-7QK2M4B 3187";
constexpr const char* kDefaultPassphrase = "62#x4Q1h";
// One comma-separated fact, which GetMobileHotspot cuts up with SplitList.
constexpr const char* kDefaultBands = "Auto,TwoPointFourGigahertz,FiveGigahertz";

// The mobile hotspot's adapter: Windows shares the internet connection onto it with the sharing
// service's own scope address.
constexpr const char* kWifiDirectName = "Local Area Connection* 10";
constexpr const char* kWifiDirectAddress = "192.168.137.1";

// Gives an address the single spelling used in mobile_client, so "AA-BB-CC-00-11-22" and
// "aa:bb:cc:00:11:22" meet the same UNIQUE entry.
std::string ColonMac(std::string mac) {
    mac = AsciiLower(mac);
    for (char& ch : mac) {
        if (ch == '-') {
            ch = ':';
        }
    }
    return mac;
}

// Empty items are dropped: "Auto,,FiveGigahertz," yields Auto and FiveGigahertz, and an empty text
// yields no items.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // After a trailing comma start equals the size. That is still a valid position for find and
    // substr, and the pass ends the loop with an empty item.
    while (start <= text.size() && !text.empty()) {
        const std::size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) {
            items.push_back(item);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return items;
}

}  // namespace

// Builds a snapshot from the facts, with defaults for those not yet stored, and adds the stations
// in the order they first joined.
MobileHotspot HostStore::GetMobileHotspot() const {
    MobileHotspot hotspot;
    hotspot.capability = Fact("mobilehotspot.capability", "Enabled");
    hotspot.on = Fact("mobilehotspot.state", "Off") == "On";
    hotspot.ssid = Fact("mobilehotspot.ssid", kDefaultSsid);
    hotspot.passphrase = Fact("mobilehotspot.passphrase", kDefaultPassphrase);
    hotspot.band = Fact("mobilehotspot.band", "Auto");
    hotspot.bands = SplitList(Fact("mobilehotspot.bands", kDefaultBands));
    // std::stoi throws if the stored text does not begin with a number.
    hotspot.maxClients = std::stoi(Fact("mobilehotspot.maxclients", "8"));
    hotspot.failNext = Fact("mobilehotspot.failnext");
    const std::string refusal = Fact("mobilehotspot.refusal");
    // The fact has the form band:reason and is cut at the first colon, so the reason may contain
    // colons itself. "FiveGigahertz:busy: retry" gives the band FiveGigahertz and the reason
    // "busy: retry". Without a colon both fields keep their initial values.
    if (const std::size_t colon = refusal.find(':'); colon != std::string::npos) {
        hotspot.refusedBand = refusal.substr(0, colon);
        hotspot.refusal = refusal.substr(colon + 1);
    }
    // This fact lacks the mobilehotspot prefix, so SetMobileHotspotFact cannot reach it.
    hotspot.winRtAvailable = Fact("winrt.available", "yes") == "yes";
    hotspot.noConnectionsTimeout = Fact("mobilehotspot.idletimeout", "yes") == "yes";
    hotspot.startIgnored = Fact("mobilehotspot.startignored", "no") == "yes";
    Statement query(db_, "SELECT mac, ip, name FROM mobile_client ORDER BY id");
    while (query.Step()) {
        hotspot.clients.push_back({query.Text(0), query.Text(1), query.Text(2)});
    }
    return hotspot;
}

// The name is not checked. It takes effect only if it matches a suffix read elsewhere, such as
// "idletimeout" for mobilehotspot.idletimeout.
void HostStore::SetMobileHotspotFact(const std::string& name, const std::string& value) {
    SetFact("mobilehotspot." + name, value);
}

void HostStore::SetMobileHotspotConfiguration(const std::string& ssid, const std::string& passphrase,
                                              const std::string& band) {
    // The three facts commit together, so a failure part way leaves the old configuration whole.
    Transaction([&] {
        SetFact("mobilehotspot.ssid", ssid);
        SetFact("mobilehotspot.passphrase", passphrase);
        SetFact("mobilehotspot.band", band);
    });
}

// Starting creates the Wi-Fi Direct adapter if the machine has none yet. Stopping keeps that
// adapter but forgets the stations and its ARP entries. Other setters call this inside their own
// transaction, where it becomes a savepoint.
void HostStore::SetMobileHotspotOn(bool on) {
    Transaction([&] {
        SetFact("mobilehotspot.state", on ? "On" : "Off");
        if (on && !WifiDirectAdapter()) {
            Adapter adapter;
            adapter.name = kWifiDirectName;
            adapter.product = kWifiDirectAdapterProduct;
            // Only the stored value: Adapters reports 2 or 7 for this product according to the
            // hotspot's state.
            adapter.status = 7;
            adapter.address = kWifiDirectAddress;
            adapter.mac = "5e:51:4f:3a:8e:22";
            AddAdapter(adapter);
        }
        if (!on) {
            Exec("DELETE FROM mobile_client");
            if (const auto adapter = WifiDirectAdapter()) {
                DeleteArpEntries(adapter->name);
            }
        }
    });
}

bool HostStore::AddMobileHotspotClient(const Client& client) {
    bool added = false;
    Transaction([&] {
        // Read inside the transaction, so the hotspot cannot be switched off between this check
        // and the insert. When it is off, nothing is stored and the caller gets false.
        if (Fact("mobilehotspot.state", "Off") != "On") {
            return;
        }
        const std::string mac = ColonMac(client.mac);
        // A station that joins again keeps its row, and so its place in the list, with the new
        // address and name.
        Statement upsert(db_,
                         "INSERT INTO mobile_client (mac, ip, name) VALUES (?, ?, ?) "
                         "ON CONFLICT (mac) DO UPDATE SET ip = excluded.ip, name = excluded.name");
        upsert.Bind(1, mac).Bind(2, client.ip).Bind(3, client.name).Run();
        // A station without an IP address is listed but gets no ARP entry.
        if (const auto adapter = WifiDirectAdapter(); adapter && !client.ip.empty()) {
            AddArpEntry({adapter->name, client.ip, mac});
        }
        added = true;
    });
    return added;
}

bool HostStore::RemoveMobileHotspotClient(const std::string& mac) {
    Statement remove(db_, "DELETE FROM mobile_client WHERE mac = ?");
    remove.Bind(1, ColonMac(mac)).Run();
    // Counts the rows of the DELETE just run, so an unknown address gives false. The station's ARP
    // entry is left in place.
    return sqlite3_changes(db_) > 0;
}

std::optional<Adapter> HostStore::WifiDirectAdapter() const {
    // Going through Adapters gives the status derived from the hotspot's state, not the stored
    // one.
    for (const auto& adapter : Adapters()) {
        if (adapter.product == kWifiDirectAdapterProduct) {
            return adapter;
        }
    }
    return std::nullopt;
}

std::optional<Adapter> HostStore::InternetAdapter() const {
    for (const auto& adapter : Adapters()) {
        // The flag alone is not enough, the adapter must also have status 2. If several qualify,
        // the lowest idx wins.
        if (adapter.internet && adapter.status == 2) {
            return adapter;
        }
    }
    return std::nullopt;
}

// Has no visible effect in Adapters for the two hotspot adapters, whose status is worked out
// there. An unknown name changes nothing.
void HostStore::SetAdapterStatus(const std::string& name, int status) {
    Statement update(db_, "UPDATE adapter SET status = ? WHERE name = ?");
    update.Bind(1, status).Bind(2, name).Run();
}

bool HostStore::SetInternetAdapter(const std::string& name) {
    // An empty name is a valid request to leave no adapter with internet, so it succeeds from the
    // start. An unknown name returns false and keeps the present choice.
    bool found = name.empty();
    Transaction([&] {
        if (!name.empty() && !FindAdapter(name)) {
            return;
        }
        // Clearing the flag on every row first leaves at most one adapter marked.
        Exec("UPDATE adapter SET internet = 0");
        if (!name.empty()) {
            Statement update(db_, "UPDATE adapter SET internet = 1 WHERE name = ?");
            update.Bind(1, name).Run();
            found = true;
        }
    });
    return found;
}

}  // namespace skyvane::simhost
