// The clients' records as refreshes bring them: whatever the MACs, addresses and names (and the
// answers still on their way), the records stay within their capacity, every client gets one
// row, and a refresh that finds nobody marks every record departed.
#include <string>
#include <vector>

#include "Check.h"
#include "core/clients/ClientRecords.h"

using namespace skyvane;

namespace {

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(at); end != std::string::npos; end = text.find(at, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 2048) {
        return 0;  // a refresh holds at most a hundred clients; longer inputs only take time
    }
    // Refreshes split by a blank line; each line "mac|ips|name", a name "?" still on its way.
    std::vector<ClientRecord> records;
    for (const std::string& refresh : Split(fuzz::Text(data, size), '\f')) {
        std::vector<ClientMac> clients;
        std::vector<std::pair<std::string, std::string>> names;
        for (const std::string& line : Split(refresh, '\n')) {
            const std::vector<std::string> fields = Split(line, '|');
            clients.push_back({fields[0], fields.size() > 1 ? fields[1] : ""});
            if (fields.size() > 2) {
                for (const std::string& ip : Split(clients.back().ips, '/')) {
                    names.emplace_back(ip, fields[2]);
                }
            }
        }
        const auto nameOf = [&](const std::string& address) -> std::optional<std::string> {
            for (const auto& [ip, name] : names) {
                if (ip == address) {
                    return name == "?" ? std::nullopt : std::optional<std::string>(name);
                }
            }
            return std::string();
        };
        UpdateClientRecords(clients, records, nameOf, [](const std::string&) {});
        FUZZ_CHECK(records.size() <= kClientRecordCapacity);
        FUZZ_CHECK(ClientRows(clients, records).size() == clients.size());
    }
    int deletions = 0;
    MarkDepartedClients({}, records, [&](const std::string&) { ++deletions; });
    for (const ClientRecord& record : records) {
        FUZZ_CHECK(record.departed);
    }
    // Departing twice deletes nothing more.
    MarkDepartedClients({}, records, [](const std::string&) { FUZZ_CHECK(false); });
    return 0;
}
