// The device name that `ping -a` reports for an address.
#pragma once

#include <string>
#include <string_view>

namespace skyvane {

// The name sharing gives its clients ends with this; what comes before it is the device's name.
inline constexpr std::string_view kSharingDomain = ".mshome.net";

// The name query for one address (an IPv4 address, checked by the caller).
std::string NameQueryCommand(const std::string& address);

// Windows names the host in the first line, "Pinging phone.mshome.net [192.168.137.57] with 32
// bytes of data:", only when its name resolution knows one; otherwise that line holds the bare
// address. Returns the word before "[address]" on the first line that also carries
// ".mshome.net", cut at ".mshome.net", or empty text. Names outside the sharing domain (the
// computer's own, a DNS name) are not a hotspot client's and give empty text too.
std::string NameFromPingOutput(const std::string& output, const std::string& address);

}  // namespace skyvane
