// `arp -a` as findstr leaves it, matched against the clients netsh listed.
#include <algorithm>

#include "Check.h"
#include "core/clients/ArpTable.h"

using namespace skyvane;

// Matches the input, taken as arp output, against four fixed clients and checks the addresses
// stored for them, then gives the same text to ArpFilterPrefix as if it were one address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string output = fuzz::Text(data, size);
    // The MACs of the captured tables, in netsh's form and case.
    std::vector<ClientMac> clients = {{"3c:a6:f6:11:22:33", ""},
                                      {"a4:2b:b0:c1:d2:e3", ""},
                                      {"5e:51:4f:3a:8e:21", ""},
                                      {"00:1a:2b:3c:4d:5e", ""}};
    ParseArpOutput(output, clients);
    for (const ClientMac& client : clients) {
        const std::vector<std::string> addresses = SplitAddresses(client.ips);
        FUZZ_CHECK(addresses.size() <= kMaxAddressesPerClient);
        for (const std::string& address : addresses) {
            FUZZ_CHECK(IsIPv4Address(address));
        }
    }
    const std::string prefix = ArpFilterPrefix(output);
    if (IsIPv4Address(output)) {
        FUZZ_CHECK(output.compare(0, prefix.size(), prefix) == 0);
        FUZZ_CHECK(std::count(prefix.begin(), prefix.end(), '.') == 2);
    }
    // Outside the if, so it also covers input that is no address; an empty prefix passes.
    FUZZ_CHECK(prefix.find_first_not_of("0123456789.[*") == std::string::npos);
    return 0;
}
