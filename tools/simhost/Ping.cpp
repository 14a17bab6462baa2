// ping: stations of the hosted network answer (and are learnt into the ARP cache again, as a
// real echo request resolves the neighbour first); names come from the sharing service's
// mshome.net zone.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "CommandLine.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {

// Answers a ping from the store's state alone: no packet leaves, and the times printed are fixed.
// The words are parsed first, then one transaction looks the target up among hosted-network
// clients, hotspot clients and adapters, settling whether it answers, its name and its TTL. The
// printing afterwards works only from those three results. The return value is 0 when the target
// answers and 1 for a timeout, a bad option or an unusable target.
int RunPing(ToolContext& ctx, const std::string& args) {
    const auto words = SplitWords(args);
    std::string target;
    bool resolve = false;
    int count = 4;
    int timeoutMs = 4000;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string option = AsciiLower(words[i]);
        if (option == "-a" || option == "/a") {
            resolve = true;
        } else if ((option == "-n" || option == "-i" || option == "-w" || option == "-l") &&
                   i + 1 < words.size()) {
            if (option == "-n") {
                // atoi yields 0 for text that is no number, so "-n abc" and "-n 0" both send one
                // request.
                count = std::max(1, std::atoi(words[i + 1].c_str()));
            } else if (option == "-w") {
                timeoutMs = std::clamp(std::atoi(words[i + 1].c_str()), 1, 60000);
            }
            // Skips the option's value, also for -i and -l, whose values have no effect; otherwise
            // "-l 64" would leave 64 to be taken as the target.
            ++i;
        } else if (target.empty() && option[0] != '-' && option[0] != '/') {
            target = words[i];
        } else {
            // Also reached by a second target and by a value option that ends the line, such as a
            // trailing "-n".
            ctx.Out("Bad option " + words[i] + ".");
            return 1;
        }
    }
    if (target.empty()) {
        ctx.Out("IP address must be specified.");
        return 1;
    }
    if (!IsIpv4(target)) {
        ctx.Out("Ping request could not find host " + target + ". Please check the name and try again.");
        return 1;
    }

    HostStore& store = ctx.Store();
    // The loopback network always answers ("ping -n 2 127.0.0.1" is the console's sleep).
    bool answers = target.rfind("127.", 0) == 0;
    std::string name;
    int ttl = 128;
    store.Transaction([&] {
        for (const auto& client : store.GetHostedNetwork().clients) {
            if (client.ip == target) {
                answers = true;
                name = client.name;
                ttl = 64;
                // Without a hosted adapter the client still answers; only the ARP entry is left
                // out.
                if (const auto hosted = store.HostedAdapter()) {
                    store.AddArpEntry({hosted->name, client.ip, client.mac});
                }
            }
        }
        for (const auto& client : store.GetMobileHotspot().clients) {
            if (client.ip == target) {
                answers = true;
                name = client.name;
                ttl = 64;
                if (const auto adapter = store.WifiDirectAdapter()) {
                    store.AddArpEntry({adapter->name, client.ip, client.mac});
                }
            }
        }
        for (const auto& adapter : store.Adapters()) {
            if (adapter.status == 2 && (adapter.address == target || adapter.gateway == target)) {
                answers = true;
                // Runs after the client loops, so an adapter match replaces their TTL: 64 for a
                // gateway, 128 for the adapter's own address.
                ttl = adapter.gateway == target ? 64 : 128;
            }
        }
    });

    ctx.Out("");
    if (resolve && !name.empty()) {
        ctx.Out("Pinging " + name + ".mshome.net [" + target + "] with 32 bytes of data:");
    } else {
        ctx.Out("Pinging " + target + " with 32 bytes of data:");
    }
    // Like the real tool: one request a second, and a request nobody answers waits out -w.
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        // The timeout adds to the one-second gap: with the defaults, four unanswered requests take
        // 4 * 4 s + 3 * 1 s = 19 s. The transaction has ended by now, so it does not span these
        // waits.
        if (!answers) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        }
        ctx.Out(answers ? "Reply from " + target + ": bytes=32 time=3ms TTL=" + std::to_string(ttl)
                        : std::string("Request timed out."));
    }
    ctx.Out("");
    ctx.Out("Ping statistics for " + target + ":");
    const std::string sent = std::to_string(count);
    if (answers) {
        ctx.Out("    Packets: Sent = " + sent + ", Received = " + sent + ", Lost = 0 (0% loss),");
        ctx.Out("Approximate round trip times in milli-seconds:");
        ctx.Out("    Minimum = 3ms, Maximum = 3ms, Average = 3ms");
        return 0;
    }
    ctx.Out("    Packets: Sent = " + sent + ", Received = 0, Lost = " + sent + " (100% loss),");
    return 1;
}

}  // namespace skyvane::simhost
