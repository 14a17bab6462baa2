#include "core/hotspot/NetshParser.h"

#include <climits>
#include <utility>

namespace skyvane {
namespace {

// Calls `visit` with each line that ends with a line feed (without it) until `visit` returns
// true; returns whether it did.
template <typename Visit>
bool AnyLine(const std::string& output, Visit visit) {
    std::size_t start = 0;
    for (std::size_t end = output.find('\n'); end != std::string::npos; end = output.find('\n', start)) {
        if (visit(std::string_view(output).substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// netsh pads some lines with blanks, and a capture may keep the carriage return.
std::string_view TrimEnd(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// The value of "Label : value": from two characters after the first colon to the end.
bool LabelValue(std::string_view line, std::string& value) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::size_t start = colon + 2;
    value = start < line.size() ? std::string(line.substr(start)) : std::string();
    return true;
}

// The SSID is printed in double quotes and may itself hold colons and spaces; the first colon
// is still the label's. Drops the opening quote and the line's last character.
bool QuotedValue(std::string_view line, std::string& value) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::size_t start = colon + 3;
    const std::size_t end = line.empty() ? 0 : line.size() - 1;
    value = start < end ? std::string(line.substr(start, end - start)) : std::string();
    return true;
}

// Leading decimal digits with an optional sign, like the C library's atoi but saturating;
// 0 when there are none.
long LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (number > (LONG_MAX - digit) / 10) {
            return negative ? LONG_MIN : LONG_MAX;
        }
        number = number * 10 + digit;
    }
    return negative ? -number : number;
}

bool IsHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Six two-digit hexadecimal groups separated by colons.
bool LooksLikeMac(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 3 == 2 ? text[i] != ':' : !IsHexDigit(text[i])) {
            return false;
        }
    }
    return true;
}

// The client's MAC: 17 characters starting two before the line's first colon.
bool ClientMacOf(std::string_view line, std::string& mac) {
    constexpr std::size_t kMacLength = 17;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon < 2 || colon - 2 + kMacLength > line.size()) {
        return false;
    }
    const std::string_view candidate = line.substr(colon - 2, kMacLength);
    if (!LooksLikeMac(candidate)) {
        return false;
    }
    mac = std::string(candidate);
    return true;
}

class StatusParse {
public:
    explicit StatusParse(HotspotStatus& status) : status_(status) {}

    void Line(std::string_view rawLine) {
        const std::string_view line = TrimEnd(rawLine);
        ApplyFirstLabel(line);
        if (Contains(line, "Authenticated") && report_.started && report_.clientsPresent) {
            AddClient(line);
        }
    }

    HostedNetworkReport Take() { return std::move(report_); }

private:
    // The order matters: "Max number of clients" before "Number of clients", and a line holding
    // the SSID is taken as the SSID whatever else the name contains.
    void ApplyFirstLabel(std::string_view line) {
        if (Contains(line, "SSID name")) {
            QuotedValue(line, status_.ssid);
        } else if (Contains(line, "Max number of clients")) {
            LabelValue(line, status_.maxClients);
        } else if (Contains(line, "Authentication")) {
            LabelValue(line, status_.authentication);
        } else if (Contains(line, "Cipher")) {
            LabelValue(line, status_.cipher);
        } else if (Contains(line, "Status")) {
            StatusLine(line);
        } else if (Contains(line, "BSSID")) {
            LabelValue(line, status_.bssid);
        } else if (Contains(line, "Channel")) {
            LabelValue(line, status_.channel);
        } else if (Contains(line, "Number of clients")) {
            ClientCountLine(line);
        }
    }

    void StatusLine(std::string_view line) {
        std::string value;
        if (!LabelValue(line, value)) {
            return;
        }
        const bool started = value == "Started";
        status_.started = started;
        report_.started = report_.started || started;
        report_.statusLines.push_back({started, status_.ssid});
    }

    void ClientCountLine(std::string_view line) {
        std::string value;
        if (!report_.started || !LabelValue(line, value)) {
            return;
        }
        status_.clientCount = value;
        if (LeadingNumber(value) > 0) {
            report_.clientsPresent = true;
        }
    }

    void AddClient(std::string_view line) {
        std::string mac;
        if (!ClientMacOf(line, mac)) {
            return;
        }
        if (report_.clients.size() >= kClientMacCapacity) {
            ++report_.clientsDropped;
            return;
        }
        report_.clients.push_back({std::move(mac), std::string()});
    }

    HotspotStatus& status_;
    HostedNetworkReport report_;
};

}  // namespace

HostedNetworkReport ParseHostedNetworkStatus(const std::string& output, HotspotStatus& status) {
    StatusParse parse(status);
    AnyLine(output, [&parse](std::string_view line) {
        parse.Line(line);
        return false;
    });
    return parse.Take();
}

void ParseSecuritySettings(const std::string& output, HotspotStatus& status) {
    AnyLine(output, [&status](std::string_view rawLine) {
        const std::string_view line = TrimEnd(rawLine);
        if (Contains(line, "System security key")) {
            LabelValue(line, status.systemKey);
        } else if (Contains(line, "User security key  ")) {
            LabelValue(line, status.userKey);
        }
        return false;
    });
}

bool OutputHasLine(const std::string& output, std::string_view text) {
    return AnyLine(output, [text](std::string_view line) { return Contains(line, text); });
}

bool OutputHasLineWithBoth(const std::string& output, std::string_view first, std::string_view second) {
    return AnyLine(output, [first, second](std::string_view line) {
        return Contains(line, first) && Contains(line, second);
    });
}

}  // namespace skyvane
