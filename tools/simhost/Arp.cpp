// arp -a: one block per interface that has an address, entries sorted by address, the static
// broadcast and multicast entries Windows always lists.
#include <algorithm>
#include <cstdio>

#include "CommandLine.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// One line of the table before it is printed. Interface entries and the static extras share this
// type so that they can be sorted and filtered together.
struct Row {
    std::string ip;
    std::string mac;
    bool dynamic = true;
};

unsigned long IpValue(const std::string& ip) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    std::sscanf(ip.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    return (static_cast<unsigned long>(a) << 24) | (b << 16) | (c << 8) | d;
}

std::string Broadcast(const std::string& address) {
    return address.substr(0, address.rfind('.')) + ".255";
}

std::vector<Row> StaticRows(const std::string& address, bool withLimitedBroadcast) {
    std::vector<Row> rows = {{Broadcast(address), "ff-ff-ff-ff-ff-ff", false},
                             {"224.0.0.22", "01-00-5e-00-00-16", false},
                             {"224.0.0.251", "01-00-5e-00-00-fb", false},
                             {"224.0.0.252", "01-00-5e-00-00-fc", false},
                             {"239.255.255.250", "01-00-5e-7f-ff-fa", false}};
    if (withLimitedBroadcast) {
        rows.push_back({"255.255.255.255", "ff-ff-ff-ff-ff-ff", false});
    }
    return rows;
}

}  // namespace

int RunArp(ToolContext& ctx, const std::string& args) {
    const auto words = SplitWords(args);
    std::string filter;
    std::string onlyInterface;
    bool list = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (EqualsNoCase(words[i], "-a") || EqualsNoCase(words[i], "-g") || EqualsNoCase(words[i], "/a")) {
            list = true;
        } else if (EqualsNoCase(words[i], "-N") && i + 1 < words.size()) {
            // Takes the next word as its value and steps over it. A closing -N with no value falls
            // through and ends in the usage text.
            onlyInterface = words[++i];
        } else if (list && filter.empty() && IsIpv4(words[i])) {
            // An address counts only after a list switch and only once; a second one drops to the
            // branch below.
            filter = words[i];
        } else {
            // Clears what an earlier -a set, so one bad word turns the whole command into the
            // usage text and exit code 1.
            list = false;
            break;
        }
    }
    if (!list) {
        ctx.Out("");
        ctx.Out("Displays and modifies the IP-to-Physical address translation tables used by");
        ctx.Out("address resolution protocol (ARP).");
        ctx.Out("");
        ctx.Out("ARP -s inet_addr eth_addr [if_addr]");
        ctx.Out("ARP -d inet_addr [if_addr]");
        ctx.Out("ARP -a [inet_addr] [-N if_addr] [-v]");
        ctx.Out("");
        return 1;
    }

    HostStore& store = ctx.Store();
    const auto hosted = store.HostedAdapter();
    const bool hostedUp = store.GetHostedNetwork().started;
    const auto entries = store.ArpEntries();
    bool any = false;
    for (const auto& adapter : store.Adapters()) {
        const bool isHosted = hosted && adapter.name == hosted->name;
        std::string address;
        if (isHosted) {
            // The hosted adapter is judged by whether its network has started, not by its own
            // status. An empty address makes the check below pass over it.
            address = hostedUp ? store.HostedInterfaceAddress() : "";
        } else if (adapter.status == 2) {
            address = adapter.address;
        }
        if (address.empty() || (!onlyInterface.empty() && onlyInterface != address)) {
            continue;
        }
        std::vector<Row> rows;
        for (const auto& entry : entries) {
            if (entry.iface == adapter.name) {
                rows.push_back({entry.ip, entry.mac, true});
            }
        }
        const auto statics = StaticRows(address, adapter.internet);
        rows.insert(rows.end(), statics.begin(), statics.end());
        // A stable sort keeps the entry from the store ahead of a static row with the same
        // address.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return IpValue(a.ip) < IpValue(b.ip); });
        if (!filter.empty()) {
            rows.erase(
                std::remove_if(rows.begin(), rows.end(), [&](const Row& row) { return row.ip != filter; }),
                rows.end());
            if (rows.empty()) {
                continue;
            }
        }
        char index[16];
        std::snprintf(index, sizeof index, "0x%x", static_cast<unsigned>(adapter.interfaceIndex));
        ctx.Out("");
        ctx.Out("Interface: " + address + " --- " + index);
        ctx.Out("  Internet Address      Physical Address      Type");
        for (const auto& row : rows) {
            // Windows pads the type column too, so lines end in blanks.
            ctx.Out("  " + PadRight(row.ip, 22) + PadRight(row.mac, 22) +
                    PadRight(row.dynamic ? "dynamic" : "static", 10));
        }
        any = true;
    }
    if (!any) {
        ctx.Out("No ARP Entries Found.");
        return 1;
    }
    return 0;
}

}  // namespace skyvane::simhost
