/*
 * Turns the text of the address table into addresses on the clients already listed. ParseArpOutput
 * cuts the text into lines, takes address and MAC from each, and hands the address to the clients
 * with that MAC. The address text of a client is both read and rewritten, so what it held before a
 * call affects the result. The address check also guards text that goes on command lines, so
 * loosening it reaches beyond parsing.
 */
#include "core/clients/ArpTable.h"

#include <algorithm>
#include <cctype>

namespace skyvane {
namespace {

bool IsBlank(char c) {
    // Lines are cut at the line feed, so a carriage return may remain at the end and must not
    // become part of a word.
    return c == ' ' || c == '\t' || c == '\r';
}

bool SameMac(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal would otherwise read past a shorter second
    // text.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The first two words of a line, the second only when a blank follows it.
bool AddressAndMac(std::string_view line, std::string& address, std::string& mac) {
    // Both calls of the lambda share this position, so the second continues where the first
    // stopped.
    std::size_t pos = 0;
    auto word = [&](std::string& into) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        const std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos])) {
            ++pos;
        }
        into.assign(line.substr(start, pos - start));
        return !into.empty();
    };
    if (!word(address) || !word(mac)) {
        return false;
    }
    return pos < line.size();  // a blank follows the MAC
}

void AddAddress(ClientMac& client, const std::string& address) {
    if (client.ips.size() <= 4) {
        client.ips = address;
        return;
    }
    const std::vector<std::string> held = SplitAddresses(client.ips);
    if (std::find(held.begin(), held.end(), address) != held.end()) {
        client.ips = address;
        return;
    }
    if (held.size() >= kMaxAddressesPerClient) {
        return;
    }
    client.ips += kAddressSeparator;
    client.ips += address;
}

}  // namespace

bool IsIPv4Address(std::string_view text) {
    int parts = 0;
    std::size_t pos = 0;
    while (true) {
        std::size_t digits = 0;
        int value = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) {
            value = value * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
            // Giving up at the fourth digit keeps the value at 9999 or below, so long input cannot
            // overflow it.
            if (digits > 3) {
                return false;
            }
        }
        if (digits == 0 || value > 255) {
            return false;
        }
        ++parts;
        if (pos == text.size()) {
            return parts == 4;
        }
        if (text[pos] != '.' || parts == 4) {
            return false;
        }
        ++pos;
    }
}

std::string ArpFilterPrefix(std::string_view hotspotAddress) {
    if (!IsIPv4Address(hotspotAddress)) {
        return "[*.*.*";
    }
    return std::string(hotspotAddress.substr(0, hotspotAddress.rfind('.')));
}

std::vector<std::string> SplitAddresses(const std::string& ips) {
    std::vector<std::string> addresses;
    std::size_t start = 0;
    while (start <= ips.size() && addresses.size() < kMaxAddressesPerClient) {
        const std::size_t end = ips.find(kAddressSeparator, start);
        std::string part = ips.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty parts are skipped, so an empty text gives an empty list.
        if (!part.empty()) {
            addresses.push_back(std::move(part));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + kAddressSeparator.size();
    }
    return addresses;
}

void ParseArpOutput(const std::string& output, std::vector<ClientMac>& clients) {
    std::size_t start = 0;
    std::string address;
    std::string mac;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            break;  // a piece after the last line feed is not a whole line
        }
        const std::string_view line(output.data() + start, end - start);
        start = end + 1;
        if (!AddressAndMac(line, address, mac) || !IsIPv4Address(address)) {
            continue;
        }
        std::replace(mac.begin(), mac.end(), '-', ':');
        for (ClientMac& client : clients) {
            if (SameMac(client.mac, mac)) {
                AddAddress(client, address);
            }
        }
    }
}

}  // namespace skyvane
