// conn.txt, the connection-listing script's UTF-16 file.
#include "Check.h"
#include "core/sharing/ConnectionList.h"
#include "core/sharing/InternetSource.h"

using namespace skyvane;

// Parses the input as a connection file, then checks the size of the list and the two results
// derived from it; input the parser refuses ends the run early.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::vector<ConnectionEntry>> connections =
        ParseConnectionFile(fuzz::Bytes(data, size));
    if (!connections) {
        return 0;
    }
    FUZZ_CHECK(connections->size() <= kConnectionCapacity);
    const std::wstring best = BestConnectionName(*connections);
    // An empty name means none was chosen, so there is nothing to look up.
    if (!best.empty()) {
        bool listed = false;
        for (const ConnectionEntry& entry : *connections) {
            listed = listed || entry.name == best;
        }
        FUZZ_CHECK(listed);
    }
    const std::vector<InternetSourceItem> items = InternetSourceItems(*connections);
    // Holds even for an empty connection list.
    FUZZ_CHECK(!items.empty() && items.back().textEntry == text_entry::kWithoutInternet);
    return 0;
}
