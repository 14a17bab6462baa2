// The verbs of the mobile-hotspot script against the simulated machine's hotspot.
#include "MobileHotspotScript.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "Base64.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kBands[] = {"Auto", "TwoPointFourGigahertz", "FiveGigahertz", "SixGigahertz"};

// What PowerShell says when the WinRT projection cannot be loaded (no WinRT, an old Windows).
constexpr const char* kNoWinRt =
    "Unable to find type [Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager,"
    "Windows.Networking.NetworkOperators,ContentType=WindowsRuntime].";

ScriptAnswer Answer(bool ok, const Keys& keys) {
    ScriptAnswer answer;
    answer.ok = ok;
    answer.block = "PROTO=1\r\n";
    for (const auto& [key, value] : keys) {
        answer.block += key + "=" + value + "\r\n";
    }
    answer.block += ok ? "RESULT=OK\r\n" : "RESULT=ERROR\r\n";
    return answer;
}

ScriptAnswer Error(const std::string& errorClass, Keys keys = {}) {
    keys.insert(keys.begin(), {"ERROR", errorClass});
    return Answer(false, keys);
}

ScriptAnswer OperationFailed(const std::string& status) {
    // AdditionalErrorMessage is empty for everything but operator-specific refusals.
    return Error("OperationFailed", {{"STATUS", status}, {"MESSAGE_B64", ""}});
}

bool IsValidUtf8(const std::string& bytes) {
    return CodePointsToUtf8(Utf8ToCodePoints(bytes)) == bytes;
}

// A base64 argument as text; nullopt unless it is the canonical base64 of UTF-8 (the form
// Windows' own encoder writes back).
std::optional<std::string> DecodeText(const std::string& argument) {
    auto text = Base64Decode(argument);
    if (!text || !IsValidUtf8(*text) || Base64Encode(*text) != argument) {
        return std::nullopt;
    }
    return text;
}

bool IsBand(const std::string& name) {
    for (const char* band : kBands) {
        if (name == band) {
            return true;
        }
    }
    return false;
}

// TetheringWiFiBand and the Band property came with build 19041.
bool HasBands(const HostStore& store) {
    const std::string version = store.OsVersion();
    const std::size_t dot = version.rfind('.');
    return dot != std::string::npos && std::atoi(version.c_str() + dot + 1) >= 19041 &&
           std::atoi(version.c_str()) >= 10;
}

bool HasWinRt(const HostStore& store, const MobileHotspot& hotspot) {
    return hotspot.winRtAvailable && std::atoi(store.OsVersion().c_str()) >= 10;
}

std::string JoinBands(const std::vector<std::string>& bands) {
    std::string text;
    for (const auto& band : bands) {
        text += (text.empty() ? "" : ",") + band;
    }
    return text;
}

// The connection profiles Windows lists: the connected adapters, by their connection names.
std::optional<Adapter> ConnectedAdapter(HostStore& store, const std::string& name) {
    for (const auto& adapter : store.Adapters()) {
        if (adapter.name == name && adapter.status == 2) {
            return adapter;
        }
    }
    return std::nullopt;
}

// The profile to share and its tethering manager, as the script opens them: the named profile,
// else the internet connection's; with `anyCapable` (stop, status, clients, configure) any
// profile that can share stands in when there is no internet connection. The capability is the
// machine's, the same for every profile. Gives the failure answer, or nullopt and the profile.
std::optional<ScriptAnswer> OpenManager(HostStore& store, const MobileHotspot& hotspot,
                                        const std::string& name, bool anyCapable,
                                        std::optional<Adapter>& profile) {
    profile = name.empty() ? store.InternetAdapter() : ConnectedAdapter(store, name);
    if (!profile && name.empty() && anyCapable && hotspot.capability == "Enabled") {
        for (const auto& adapter : store.Adapters()) {
            if (adapter.status == 2) {
                profile = adapter;
                break;
            }
        }
    }
    if (!profile) {
        return Error("NoProfile");
    }
    if (hotspot.capability != "Enabled") {
        return Error("CapabilityNotEnabled", {{"CAPABILITY", hotspot.capability}});
    }
    return std::nullopt;
}

// A word that may be absent or "-" (none: empty text), else the canonical base64 of UTF-8.
bool ReadWord(const std::vector<std::string>& words, std::size_t index, std::string& text) {
    text.clear();
    if (index >= words.size() || words[index] == "-") {
        return true;
    }
    const auto decoded = DecodeText(words[index]);
    if (!decoded || words[index].empty()) {
        return false;
    }
    text = *decoded;
    return true;
}

// The words before Windows is asked: the verb, how many arguments it takes, their form.
std::optional<ScriptAnswer> CheckWords(const std::vector<std::string>& words) {
    const std::string verb = words.empty() ? "" : words[0];
    const std::size_t limit = verb == "capability" || verb == "start" ? 1 : verb == "configure" ? 3 : 0;
    if (verb != "capability" && verb != "configure" && verb != "start" && verb != "stop" &&
        verb != "status" && verb != "clients") {
        return UsageAnswer("unknown verb '" + verb + "'");
    }
    if (words.size() - 1 > limit) {
        return UsageAnswer("too many arguments for " + verb);
    }
    std::string ignored;
    if (verb == "configure") {
        if (words.size() < 3 || !ReadWord(words, 1, ignored) || !ReadWord(words, 2, ignored)) {
            return UsageAnswer("configure needs the base64 of a name and of a passphrase");
        }
        if (words.size() == 4 && words[3] != "-" && !IsBand(words[3])) {
            return UsageAnswer("unknown band '" + words[3] + "'");
        }
    } else if (!ReadWord(words, 1, ignored)) {
        return UsageAnswer("a profile name must be base64");
    }
    return std::nullopt;
}

// A forced failure of the next start or stop, used up by that call. A start that Windows answers
// with AlreadyOn counts as started, as the script reads it.
std::optional<ScriptAnswer> TakeForcedFailure(HostStore& store, const MobileHotspot& hotspot, bool starting) {
    if (hotspot.failNext.empty()) {
        return std::nullopt;
    }
    store.SetMobileHotspotFact("failnext", "");
    if (hotspot.failNext == "Timeout") {
        return Error("Timeout");
    }
    if (hotspot.failNext == "Exception") {
        return Error("Exception",
                     {{"HRESULT", "0x8007001F"},
                      {"MESSAGE_B64", Base64Encode("A device attached to the system is not functioning.")}});
    }
    if (starting && hotspot.failNext == "AlreadyOn") {
        return Answer(true, {{"STATUS", "AlreadyOn"}});
    }
    return OperationFailed(hotspot.failNext);
}

ScriptAnswer Capability(HostStore& store, const MobileHotspot& hotspot,
                        const std::vector<std::string>& words) {
    std::string name;
    ReadWord(words, 1, name);
    std::optional<Adapter> profile;
    if (auto failure = OpenManager(store, hotspot, name, false, profile)) {
        return *failure;
    }
    return Answer(true, {{"CAPABILITY", "Enabled"},
                         {"PROFILE_B64", Base64Encode(profile->name)},
                         {"BANDS", HasBands(store) ? JoinBands(hotspot.bands) : ""}});
}

ScriptAnswer Configure(HostStore& store, const MobileHotspot& hotspot,
                       const std::vector<std::string>& words) {
    std::string ssid, passphrase;
    ReadWord(words, 1, ssid);
    ReadWord(words, 2, passphrase);
    const std::string band = words.size() == 4 ? words[3] : "-";
    // Windows' own limits, checked before Windows is asked.
    if (ssid.empty() || Utf8ToCp1252(ssid).size() > 32) {
        return Error("InvalidConfiguration", {{"FIELD", "Ssid"}});
    }
    bool printable = passphrase.size() >= 8 && passphrase.size() <= 63;
    for (const char ch : passphrase) {
        printable = printable && ch >= 0x20 && ch <= 0x7E;
    }
    if (!printable) {
        return Error("InvalidConfiguration", {{"FIELD", "Passphrase"}});
    }
    std::optional<Adapter> profile;
    if (auto failure = OpenManager(store, hotspot, "", true, profile)) {
        return *failure;
    }
    std::string newBand = hotspot.band;
    if (band != "-") {
        bool supported = false;
        for (const auto& known : hotspot.bands) {
            supported = supported || known == band;
        }
        // Before build 19041 the band is Windows' own choice: only Auto can be asked for.
        if (HasBands(store) ? !supported : band != "Auto") {
            return Error("InvalidConfiguration", {{"FIELD", "Band"}});
        }
        newBand = HasBands(store) ? band : hotspot.band;
    }
    store.SetMobileHotspotConfiguration(ssid, passphrase, newBand);
    return Answer(true, {});
}

ScriptAnswer Start(HostStore& store, const MobileHotspot& hotspot, const std::vector<std::string>& words) {
    std::string name;
    ReadWord(words, 1, name);
    std::optional<Adapter> profile;
    if (auto failure = OpenManager(store, hotspot, name, false, profile)) {
        return *failure;
    }
    if (hotspot.on) {
        return Answer(true, {{"STATUS", "AlreadyOn"}});
    }
    // The idle switch-off can be turned off since build 19041; the script does so before starting.
    if (HasBands(store)) {
        store.SetMobileHotspotFact("idletimeout", "no");
    }
    if (auto failure = TakeForcedFailure(store, hotspot, true)) {
        return *failure;
    }
    if (!store.WirelessPresent() || !store.WlanSvcRunning() || !store.WifiRadioOn()) {
        return OperationFailed("WiFiDeviceOff");
    }
    // The tethering manager hands the start to the mobile hotspot service; a disabled one never
    // answers it.
    if (const auto service = store.GetService("icssvc"); service && service->startType == "disabled") {
        return OperationFailed("Unknown");
    }
    store.SetServiceRunning("icssvc", true);
    if (!hotspot.refusedBand.empty() && hotspot.refusedBand == hotspot.band) {
        return OperationFailed(hotspot.refusal);
    }
    if (!hotspot.startIgnored) {
        store.SetMobileHotspotOn(true);
    }
    return Answer(true, {{"STATUS", "Success"}});
}

ScriptAnswer Stop(HostStore& store, const MobileHotspot& hotspot) {
    std::optional<Adapter> profile;
    if (auto failure = OpenManager(store, hotspot, "", true, profile)) {
        return *failure;
    }
    if (auto failure = TakeForcedFailure(store, hotspot, false)) {
        return *failure;
    }
    store.SetMobileHotspotOn(false);
    return Answer(true, {{"STATUS", "Success"}});
}

ScriptAnswer Status(HostStore& store, const MobileHotspot& hotspot) {
    std::optional<Adapter> profile;
    if (auto failure = OpenManager(store, hotspot, "", true, profile)) {
        return *failure;
    }
    return Answer(true, {{"STATE", hotspot.on ? "On" : "Off"},
                         {"SSID_B64", Base64Encode(hotspot.ssid)},
                         {"PASSPHRASE_B64", Base64Encode(hotspot.passphrase)},
                         {"BAND", HasBands(store) ? hotspot.band : ""},
                         {"CLIENTS", std::to_string(hotspot.clients.size())},
                         {"MAX_CLIENTS", std::to_string(hotspot.maxClients)}});
}

ScriptAnswer Clients(HostStore& store, const MobileHotspot& hotspot) {
    std::optional<Adapter> profile;
    if (auto failure = OpenManager(store, hotspot, "", true, profile)) {
        return *failure;
    }
    Keys keys = {{"CLIENTS", std::to_string(hotspot.clients.size())}};
    for (std::size_t i = 0; i < hotspot.clients.size(); ++i) {
        const std::string prefix = "CLIENT_" + std::to_string(i + 1);
        const Client& client = hotspot.clients[i];
        keys.emplace_back(prefix + "_MAC", client.mac);
        keys.emplace_back(prefix + "_NAMES_B64", Base64Encode(client.name));
    }
    return Answer(true, keys);
}

}  // namespace

ScriptAnswer UsageAnswer(const std::string& message) {
    return Error("Usage", {{"MESSAGE_B64", Base64Encode(message)}});
}

ScriptAnswer RunMobileHotspotRequest(HostStore& store, const std::vector<std::string>& words,
                                     bool insideServe) {
    const std::string verb = words.empty() ? "" : words[0];
    if (verb == "serve") {
        return UsageAnswer(insideServe ? "serve cannot run within serve" : "serve takes no arguments");
    }
    if (auto usage = CheckWords(words)) {
        return *usage;
    }
    ScriptAnswer answer;
    store.Transaction([&] {
        const MobileHotspot hotspot = store.GetMobileHotspot();
        if (!HasWinRt(store, hotspot)) {
            answer = Error("WinRtUnavailable", {{"MESSAGE_B64", Base64Encode(kNoWinRt)}});
        } else if (verb == "capability") {
            answer = Capability(store, hotspot, words);
        } else if (verb == "configure") {
            answer = Configure(store, hotspot, words);
        } else if (verb == "start") {
            answer = Start(store, hotspot, words);
        } else if (verb == "stop") {
            answer = Stop(store, hotspot);
        } else if (verb == "status") {
            answer = Status(store, hotspot);
        } else {
            answer = Clients(store, hotspot);
        }
    });
    return answer;
}

}  // namespace skyvane::simhost
