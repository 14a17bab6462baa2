/*
 * Turns the raw bytes of the adapter listing into entries and picks the best connected one. The
 * bytes become one wide string, which is cut at line feeds; each line is split into six items and
 * kept when its tag fits. Metrics stay text until BestConnectionName reads them, so a malformed
 * metric rules an entry out there but does not drop it from the list.
 */
#include "core/sharing/ConnectionList.h"

#include <array>
#include <climits>

#include "core/text/Utf16.h"

namespace skyvane {
namespace {

constexpr std::wstring_view kDelimiter = L"-%>";
constexpr std::size_t kItemCount = 6;
constexpr wchar_t kByteOrderMark = 0xFEFF;

// Splits at each delimiter; what follows the last one (the carriage return) is dropped. Pieces
// past the sixth land on the sixth. Fewer than six: nullopt.
std::optional<std::array<std::wstring, kItemCount>> SplitItems(std::wstring_view line) {
    std::array<std::wstring, kItemCount> items;
    std::size_t count = 0;
    // Two delimiters in a row give an empty item that still counts, so the items after it keep
    // their places.
    for (std::size_t at = line.find(kDelimiter); at != std::wstring_view::npos; at = line.find(kDelimiter)) {
        items.at(count < kItemCount ? count : kItemCount - 1) = std::wstring(line.substr(0, at));
        ++count;
        line.remove_prefix(at + kDelimiter.size());
    }
    if (count < kItemCount) {
        return std::nullopt;
    }
    return items;
}

std::optional<ConnectionEntry> ParseLine(std::wstring_view line) {
    auto items = SplitItems(line);
    if (!items) {
        return std::nullopt;
    }
    auto& it = *items;
    if (it[0].find(L"[NETCON]") == std::wstring::npos && it[0].find(L"[INTCON]") == std::wstring::npos) {
        return std::nullopt;
    }
    return ConnectionEntry{std::move(it[0]), std::move(it[1]), std::move(it[2]),
                           std::move(it[3]), std::move(it[4]), std::move(it[5])};
}

// A whole signed decimal number, or nullopt.
std::optional<long> WholeNumber(const std::wstring& text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == L'-';
    if (negative) {
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    long number = 0;
    for (; i < text.size(); ++i) {
        // Testing before the multiplication keeps the sum inside long. With a 32-bit long the
        // bound is 214748363, and 214748363 * 10 + 9 is 2147483639, which fits; the few larger
        // values up to LONG_MAX are refused as well.
        if (text[i] < L'0' || text[i] > L'9' || number > (LONG_MAX - 9) / 10) {
            return std::nullopt;
        }
        number = number * 10 + (text[i] - L'0');
    }
    return negative ? -number : number;
}

}  // namespace

bool ConnectionEntry::operator==(const ConnectionEntry& other) const {
    return tag == other.tag && name == other.name && product == other.product && status == other.status &&
           index == other.index && metric == other.metric;
}

std::optional<std::vector<ConnectionEntry>> ParseConnectionFile(const std::vector<std::uint8_t>& bytes) {
    std::wstring text = FromUtf16Le(bytes);
    // Text that is only a byte-order mark passes this test and ends as an empty list, not as
    // nullopt.
    if (text.empty()) {
        return std::nullopt;
    }
    if (text[0] == kByteOrderMark) {
        text.erase(0, 1);
    }
    std::vector<ConnectionEntry> connections;
    std::wstring_view rest = text;
    // The capacity counts kept entries, so skipped lines use none of it. The view points into
    // text, which must stay unchanged during the loop.
    for (std::size_t end = rest.find(L'\n');
         end != std::wstring_view::npos && connections.size() < kConnectionCapacity; end = rest.find(L'\n')) {
        if (auto entry = ParseLine(rest.substr(0, end))) {
            connections.push_back(std::move(*entry));
        }
        rest.remove_prefix(end + 1);
    }
    return connections;
}

std::wstring BestConnectionName(const std::vector<ConnectionEntry>& connections) {
    // Script metrics are 0..499, so any real one is below the starting bound.
    long bestMetric = 8000;
    std::wstring best;
    for (const ConnectionEntry& entry : connections) {
        if (!entry.IsConnected()) {
            continue;
        }
        const std::optional<long> metric = WholeNumber(entry.metric);
        // Metrics 25, 10, 10 select the second entry: 10 is below 25, and the third is not below
        // 10. A metric of 8000 or more cannot win.
        if (!metric || *metric >= bestMetric || entry.product == L"VirtualBox Host-Only Ethernet Adapter") {
            continue;
        }
        best = entry.name;
        bestMetric = *metric;
    }
    return best;
}

}  // namespace skyvane
