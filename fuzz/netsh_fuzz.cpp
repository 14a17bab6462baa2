// netsh's hosted-network status, security and driver reports.
#include "Check.h"
#include "core/hotspot/NetshParser.h"

using namespace skyvane;

// Parses the input as a status report and checks the limits the result keeps; the later calls,
// which reuse the same status, only have to return.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string output = fuzz::Text(data, size);
    HotspotStatus status;
    const HostedNetworkReport report = ParseHostedNetworkStatus(output, status);
    FUZZ_CHECK(report.clients.size() <= kClientMacCapacity);
    // Clients may be dropped only once the list is full.
    FUZZ_CHECK(report.clientsDropped == 0 || report.clients.size() == kClientMacCapacity);
    for (const ClientMac& client : report.clients) {
        // Six pairs of digits and five separators: 12 + 5.
        FUZZ_CHECK(client.mac.size() == 17);
    }
    FUZZ_CHECK(!report.started || !report.statusLines.empty());
    ParseSecuritySettings(output, status);
    OutputHasLine(output, "Hosted network supported  : Yes");
    OutputHasLineWithBoth(output, "Hosted network supported", "Yes");
    return 0;
}
