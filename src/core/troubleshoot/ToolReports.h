// Reading what the tools the troubleshooter runs print: `sc query` and `sc qc` for a service,
// `netsh wlan show interfaces` for the radio, the hosted network's mode, a DWORD from
// `reg query`, the shared connections `ics.vbs list` names, and the addresses `arp -a` holds.
//
// Input is captured standard output in the system code page; lines may end in CR LF, carry
// leading indentation and trailing blanks. Labels are the tools' English ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skyvane {

enum class ServiceState { Running, Stopped, Changing, Unknown };
enum class ServiceStart { Automatic, Manual, Disabled, Unknown };

// "STATE : 4  RUNNING" and its kin; Unknown without a STATE line (an unknown service, an error).
ServiceState ParseServiceState(const std::string& scQuery);
// "START_TYPE : 2   AUTO_START" (also "AUTO_START  (DELAYED)"), "3   DEMAND_START", "4   DISABLED".
ServiceStart ParseServiceStart(const std::string& scQc);

enum class RadioState { On, Off, NoInterface, Unknown };
// The "Radio status" line and the line after it ("Hardware On" / "Software Off"): off when
// either switch is off.
RadioState ParseRadioState(const std::string& showInterfaces);

enum class HostedMode { Allowed, Disallowed, Unknown };
// The "Mode" line of `netsh wlan show hostednetwork`.
HostedMode ParseHostedMode(const std::string& showHostedNetwork);

// The value `name` of a `reg query KEY /v NAME` output when it is a REG_DWORD ("0x1" or decimal).
std::optional<std::uint32_t> ParseRegDword(const std::string& regQuery, const std::string& name);

// What `ics.vbs list` printed: the connections Windows shares, by side. Each name comes as its
// UTF-16 units in four hex digits apiece ("Shared_public:00450074..."), which no console code
// page can garble. Nullopt without the closing "Listed." (the script failed, sharing is not
// available) or with a name that is not such hex.
struct SharedConnections {
    std::vector<std::wstring> publicSide;
    std::vector<std::wstring> privateSide;
};
std::optional<SharedConnections> ParseSharedConnections(const std::string& listOutput);

// The MACs ("aa:bb:...", lower case) that `arp -a` lists with an address starting with `prefix`
// ("192.168.137."): the devices the sharing service has given an address.
std::vector<std::string> MacsWithAddress(const std::string& arpOutput, const std::string& prefix);

}  // namespace skyvane
