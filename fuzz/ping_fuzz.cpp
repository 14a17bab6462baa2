// `ping -a`'s first line, naming a client of the hotspot.
#include "Check.h"
#include "core/clients/PingName.h"

using namespace skyvane;

// Looks for a name under two fixed addresses and an empty one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::Text(data, size);
    for (const std::string address : {"192.168.137.57", "192.168.137.1", ""}) {
        const std::string name = NameFromPingOutput(input, address);
        if (!name.empty()) {
            // The name must stand in the input directly before the domain, so it cannot be made up
            // or altered.
            FUZZ_CHECK(input.find(name + std::string(kSharingDomain)) != std::string::npos);
            FUZZ_CHECK(name.find_first_of("\r\n") == std::string::npos);
        }
    }
    return 0;
}
