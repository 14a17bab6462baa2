/*
 * Finds the running version's line in the published update text and reads the announcement from
 * it. ParseUpdateText picks the line by its marker, ParseLine cuts it into fields, and
 * LeadingNumber reads the status. Anything missing or malformed ends in an UpdateInfo whose
 * available flag is false.
 */
#include "core/update/UpdateText.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>

#include "core/update/WebAddress.h"

namespace skyvane {
namespace {

constexpr const char* kFieldEnd = "-->";
constexpr std::size_t kFieldEndLength = 3;
constexpr int kAnnouncingStatus = 5;

// Fields are kept as published, apart from the blanks a hand-edited file puts around them.
std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A field of blanks only becomes empty; find_last_not_of is then never reached without a
    // match.
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

UpdateInfo ParseLine(const std::string& line) {
    UpdateInfo info;
    int status = 0;
    std::string address;
    int field = 0;
    std::size_t start = 0;
    for (std::size_t end = line.find(kFieldEnd); end != std::string::npos;
         end = line.find(kFieldEnd, start)) {
        const std::string text = line.substr(start, end - start);
        start = end + kFieldEndLength;
        // Counted from 1; field 1 is the marker, already matched by the caller, and fields after
        // the fourth are skipped.
        switch (++field) {
            case 2:
                status = LeadingNumber(text);
                break;
            case 3:
                info.newVersion = TrimBlanks(text);
                break;
            case 4:
                address = TrimBlanks(text);
                break;
            default:
                break;
        }
    }
    // Tested after the loop because both fields are needed. A line without them leaves status 0
    // and an empty address, and newVersion may be filled even when nothing is announced.
    if (status >= kAnnouncingStatus && IsWebAddress(address)) {
        info.available = true;
        info.downloadAddress = address;
    }
    return info;
}

}  // namespace

std::string UpdateMarker(const std::string& productName, const std::string& version) {
    return "# " + productName + "_App" + version;
}

UpdateInfo ParseUpdateText(const std::string& text, const std::string& marker) {
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // The first match decides, even if its line announces nothing; later lines are not looked
        // at.
        if (line.find(marker) != std::string::npos) {
            return ParseLine(line);
        }
    }
    return UpdateInfo();
}

int LeadingNumber(const std::string& field) {
    std::size_t i = 0;
    while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    // The magnitude stops growing one past INT_MAX, so it fits a long long on every platform
    // (long is 32 bits on Windows) and still tells INT_MIN from an overflow.
    constexpr long long kCap = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
        // At the cap the product is about 21 thousand million, well within long long. "2147483648"
        // reaches kCap and then returns INT_MAX, or INT_MIN after a minus sign.
        magnitude = std::min(kCap, magnitude * 10 + (field[i] - '0'));
    }
    if (negative) {
        return static_cast<int>(-magnitude);  // -kCap is INT_MIN itself
    }
    return static_cast<int>(std::min<long long>(magnitude, INT_MAX));
}

}  // namespace skyvane
