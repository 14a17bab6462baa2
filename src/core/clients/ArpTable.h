// Reading `arp -a` (already filtered by findstr to the hotspot's address prefix) into the client
// list that netsh gave, and the prefix that filter uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/hotspot/NetshParser.h"

namespace skyvane {

// A client is given at most this many addresses; further ones in the table are ignored. A
// station rarely holds more than two (an old lease and a new one); a longer list would make
// every refresh ask for names up to that many times.
inline constexpr std::size_t kMaxAddressesPerClient = 10;

// Joins and separates the addresses of one client in ClientMac::ips.
inline constexpr std::string_view kAddressSeparator = " / ";

// Four dotted decimal numbers of 0 to 255, nothing else (no spaces, quotes or signs).
bool IsIPv4Address(std::string_view text);

// The first three octets of the hotspot's address ("192.168.137.1" gives "192.168.137"), the
// text findstr looks for in the address table. An address that is not an IPv4 address (the
// "[*.*.*.*]" placeholder when the registry had none) gives "[*.*.*", which matches no line, so
// nothing read from the registry can reach the command line but digits and dots.
std::string ArpFilterPrefix(std::string_view hotspotAddress);

// The addresses held in `ips`, in order, at most kMaxAddressesPerClient.
std::vector<std::string> SplitAddresses(const std::string& ips);

// For every line "<address> <mac> <type>": the MAC (dashes turned into netsh's colons) is looked
// up in `clients`, and the address is added to the `ips` of every entry with that MAC. Header,
// interface and broadcast lines match no client. The first word must be an IPv4 address and the
// MAC must be followed by a blank, else the line is ignored. MACs compare without regard to case
// (both tools print lower case; a different build printing upper case must not lose clients).
// An address already held by the entry makes it the entry's only address again, as a repeated
// table line means the earlier ones were stale.
void ParseArpOutput(const std::string& output, std::vector<ClientMac>& clients);

}  // namespace skyvane
