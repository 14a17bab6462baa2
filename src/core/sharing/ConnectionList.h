// The computer's connections as the connection-listing script writes them to conn.txt.
//
// conn.txt is UTF-16LE with a byte-order mark and CRLF line ends, one line per network adapter.
// Each line is a tag and five values, every item followed by "-%>":
//   [INTCON]-%>Ethernet-%>Intel(R) Ethernet Connection-%>2-%>7-%>25-%>\r\n
// The tag is "[INTCON]" when an IP configuration with a usable metric matched the adapter (the
// last item is that metric), else "[NETCON]" (the last item is "-1"). Status "2" means connected.
//
// Choices where the script's promises run out:
// - Only the first kConnectionCapacity connection lines are kept; later lines are ignored (a
//   machine with more adapters still gets a usable list, in the system's order).
// - A line with fewer than six delimited items is skipped, as is one whose first item holds
//   neither tag. A seventh or later item replaces the sixth, like a metric written twice.
// - A piece after the last line feed (a file cut short) is ignored.
// - A leading byte-order mark is dropped from the first tag; the bytes are otherwise taken as
//   UTF-16 units as they are, up to the first NUL unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skyvane {

inline constexpr std::size_t kConnectionCapacity = 20;

struct ConnectionEntry {
    std::wstring tag;
    std::wstring name;     // NetConnectionID, as in the system's network connections list
    std::wstring product;  // ProductName
    std::wstring status;   // NetConnectionStatus; "2" is connected
    std::wstring index;    // Index
    std::wstring metric;   // IPConnectionMetric, or "-1" for a [NETCON] line

    [[nodiscard]] bool IsConnected() const { return status == L"2"; }
    bool operator==(const ConnectionEntry& other) const;
};

// nullopt when the file holds no text at all (the script may stop after creating it): the
// caller then keeps the list it had. Otherwise the connections in file order, possibly none.
std::optional<std::vector<ConnectionEntry>> ParseConnectionFile(const std::vector<std::uint8_t>& bytes);

// The connected entry with the lowest metric (the first of equals); a connected [NETCON] entry
// (metric -1) beats every [INTCON] one. VirtualBox's host-only adapter is never the best: it
// looks connected and has a low metric but leads nowhere. An entry whose metric is not a whole
// number is passed over. Empty when no entry qualifies.
std::wstring BestConnectionName(const std::vector<ConnectionEntry>& connections);

}  // namespace skyvane
