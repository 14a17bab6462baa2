#include "core/clients/PingName.h"

namespace skyvane {

std::string NameQueryCommand(const std::string& address) {
    // One echo, one-millisecond wait: the name comes from the lookup before the echo, so the
    // echo itself need not be waited for.
    return "cmd /d /c ping -a -n 1 -i 1 -w 1 " + address;
}

std::string NameFromPingOutput(const std::string& output, const std::string& address) {
    const std::string bracketed = "[" + address + "]";
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            end = output.size();
        }
        const std::string_view line(output.data() + start, end - start);
        start = end + 1;
        const std::size_t at = line.find(bracketed);
        if (at == std::string_view::npos || line.find(kSharingDomain) == std::string_view::npos) {
            continue;
        }
        // The word before " [address]". A carriage return also ends a word: a lone one inside
        // a garbled line must not end up in the name the clients grid shows.
        std::string_view before = line.substr(0, at);
        while (!before.empty() && (before.back() == ' ' || before.back() == '\t' || before.back() == '\r')) {
            before.remove_suffix(1);
        }
        const std::size_t space = before.find_last_of(" \t\r");
        std::string_view name = space == std::string_view::npos ? before : before.substr(space + 1);
        const std::size_t domain = name.find(kSharingDomain);
        if (domain == std::string_view::npos) {
            continue;  // ".mshome.net" was elsewhere on the line, not in the name
        }
        return std::string(name.substr(0, domain));
    }
    return {};
}

}  // namespace skyvane
