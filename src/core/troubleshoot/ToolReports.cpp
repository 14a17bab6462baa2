/*
 * Turns the captured output of Windows command-line tools into enums, numbers and lists, without
 * running anything itself. The parsers walk the text line by line and share small helpers that
 * trim lines, match labels and decode names. Text that lacks the expected line gives Unknown,
 * nullopt or an empty list rather than an exception, and no state is kept between calls.
 */
#include "core/troubleshoot/ToolReports.h"

#include <cctype>
#include <sstream>

#include "core/clients/ArpTable.h"
#include "core/text/Utf16.h"

namespace skyvane {
namespace {

// Trailing CR and blanks go, so callers can compare a value whole, as ParseHostedMode does. Blank
// lines stay as empty strings, which keeps line positions intact for ParseRadioState's look at the
// following line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::string TrimLeft(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) {
        ++start;
    }
    return text.substr(start);
}

// The value of "LABEL<blanks>: value" when the line's label is exactly `label`.
std::optional<std::string> LabelValue(const std::string& line, const std::string& label) {
    const std::string trimmed = TrimLeft(line);
    if (trimmed.compare(0, label.size(), label) != 0) {
        return std::nullopt;
    }
    std::size_t at = label.size();
    while (at < trimmed.size() && trimmed[at] == ' ') {
        ++at;
    }
    // Only blanks may stand between label and colon. For the label "STATE", the line "  STATE   :
    // 4  RUNNING" gives "4  RUNNING", while "STATE_X : 1" is refused at the underscore.
    if (at >= trimmed.size() || trimmed[at] != ':') {
        return std::nullopt;
    }
    return TrimLeft(trimmed.substr(at + 1));
}

// "0045" per UTF-16 unit, as ics.vbs prints a name; nullopt for anything else.
std::optional<std::wstring> NameFromHexUnits(const std::string& hex) {
    if (hex.empty() || hex.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < hex.size(); at += 4) {
        unsigned unit = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            const char ch = hex[i];
            const int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                              : ch >= 'A' && ch <= 'F'                     ? ch - 'A' + 10
                              : ch >= 'a' && ch <= 'f'                     ? ch - 'a' + 10
                                                                           : -1;
            if (digit < 0) {
                return std::nullopt;
            }
            unit = unit * 16 + static_cast<unsigned>(digit);
        }
        // FromUtf16Le stops at the first NUL, so a zero unit let through would silently shorten
        // the name.
        if (unit == 0) {
            return std::nullopt;  // a name holds no NUL
        }
        // Low byte first, the order FromUtf16Le reads: "0045" is the unit 0x45 and becomes the
        // bytes 45 00.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return FromUtf16Le(bytes);
}

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

ServiceState ParseServiceState(const std::string& scQuery) {
    for (const auto& line : SplitLines(scQuery)) {
        if (const auto value = LabelValue(line, "STATE")) {
            // The value still starts with the state's number, as in "4  RUNNING", so the word is
            // searched for, not compared.
            if (Contains(*value, "RUNNING")) {
                return ServiceState::Running;
            }
            if (Contains(*value, "STOPPED")) {
                return ServiceState::Stopped;
            }
            return ServiceState::Changing;  // START_PENDING, STOP_PENDING, PAUSED, ...
        }
    }
    return ServiceState::Unknown;
}

ServiceStart ParseServiceStart(const std::string& scQc) {
    for (const auto& line : SplitLines(scQc)) {
        if (const auto value = LabelValue(line, "START_TYPE")) {
            if (Contains(*value, "DISABLED")) {
                return ServiceStart::Disabled;
            }
            // Boot and system starts count as Automatic, since Windows starts such services
            // without being asked.
            if (Contains(*value, "AUTO_START") || Contains(*value, "BOOT_START") ||
                Contains(*value, "SYSTEM_START")) {
                return ServiceStart::Automatic;
            }
            if (Contains(*value, "DEMAND_START")) {
                return ServiceStart::Manual;
            }
            return ServiceStart::Unknown;
        }
    }
    return ServiceStart::Unknown;
}

RadioState ParseRadioState(const std::string& showInterfaces) {
    const auto lines = SplitLines(showInterfaces);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Contains(lines[i], "There is no wireless interface on the system")) {
            return RadioState::NoInterface;
        }
        const auto value = LabelValue(lines[i], "Radio status");
        if (!value) {
            continue;
        }
        // The second switch sits alone on the next line, under the first.
        std::string both = *value;
        // A line with a colon is the next labelled field, not the second switch. "Hardware On"
        // followed by "Software Off" becomes "Hardware On Software Off", and because "Off" is
        // looked for before "On", one switch that is off outweighs the other.
        if (i + 1 < lines.size() && lines[i + 1].find(':') == std::string::npos) {
            both += " " + TrimLeft(lines[i + 1]);
        }
        if (Contains(both, "Off")) {
            return RadioState::Off;
        }
        return Contains(both, "On") ? RadioState::On : RadioState::Unknown;
    }
    return RadioState::Unknown;
}

HostedMode ParseHostedMode(const std::string& showHostedNetwork) {
    for (const auto& line : SplitLines(showHostedNetwork)) {
        // A Mode line with some other value does not end the search; later lines still get their
        // chance.
        if (const auto value = LabelValue(line, "Mode")) {
            if (*value == "Allowed") {
                return HostedMode::Allowed;
            }
            if (*value == "Disallowed") {
                return HostedMode::Disallowed;
            }
        }
    }
    return HostedMode::Unknown;
}

std::optional<std::uint32_t> ParseRegDword(const std::string& regQuery, const std::string& name) {
    for (const auto& line : SplitLines(regQuery)) {
        std::istringstream words(line);
        std::string valueName;
        std::string type;
        std::string data;
        // Words are split at blanks, so a value whose name contains a blank can never match. Words
        // after the third are ignored.
        if (!(words >> valueName >> type >> data) || valueName != name || type != "REG_DWORD") {
            continue;
        }
        try {
            std::size_t used = 0;
            // Base 0 lets the prefix decide: "0x1" is read as hexadecimal and "10" as decimal.
            // `used` must reach the end of the data, so "1x" is refused, and the upper bound
            // matters where unsigned long has 64 bits. A number that std::stoul rejects only skips
            // this line.
            const unsigned long value = std::stoul(data, &used, 0);
            if (used == data.size() && value <= 0xFFFFFFFFul) {
                return static_cast<std::uint32_t>(value);
            }
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

std::optional<SharedConnections> ParseSharedConnections(const std::string& listOutput) {
    SharedConnections shared;
    bool listed = false;
    std::istringstream stream(listOutput);
    for (std::string line; std::getline(stream, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        std::vector<std::wstring>* side = nullptr;
        std::string hex;
        // The 14 and 15 passed to substr are the lengths of the two labels, colon included, and
        // have to change with them.
        if (line.rfind("Shared_public:", 0) == 0) {
            side = &shared.publicSide;
            hex = line.substr(14);
        } else if (line.rfind("Shared_private:", 0) == 0) {
            side = &shared.privateSide;
            hex = line.substr(15);
        } else if (line == "Listed.") {
            listed = true;
            continue;
        } else {
            continue;
        }
        const auto name = NameFromHexUnits(hex);
        // One unreadable name discards the whole answer, because a list that lacks a connection
        // would look complete to JudgeSharedPair.
        if (!name) {
            return std::nullopt;
        }
        side->push_back(*name);
    }
    return listed ? std::optional<SharedConnections>(shared) : std::nullopt;
}

std::vector<std::string> MacsWithAddress(const std::string& arpOutput, const std::string& prefix) {
    std::vector<std::string> macs;
    for (const auto& line : SplitLines(arpOutput)) {
        std::istringstream words(line);
        std::string address;
        std::string mac;
        // A MAC is 17 characters long: six pairs of digits and five separators.
        if (!(words >> address >> mac) || !IsIPv4Address(address) ||
            address.compare(0, prefix.size(), prefix) != 0 || mac.size() != 17) {
            continue;
        }
        for (char& ch : mac) {
            // Turns "AA-BB-CC-DD-EE-FF" into "aa:bb:cc:dd:ee:ff", the form DevicesWithoutAddress
            // compares by plain equality.
            ch = ch == '-' ? ':' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        macs.push_back(mac);
    }
    return macs;
}

}  // namespace skyvane
