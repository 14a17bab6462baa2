/*
 * Answers each tethering call from the simulated machine's store and keeps nothing between calls
 * except the reference to that store. Build() turns the stored Windows version into a number, and
 * the Has... methods, the 6 GHz check and the status filter compare it with the two build limits
 * below. Settings go back into the store through Configure and SetIdleSwitch, so a later
 * AccessPoint or IdleSwitchEnabled reads them there. Start and Stop first use up a forced failure
 * and only then touch the hotspot. An operation that Windows refuses is still a successful call
 * carrying a status; Failed is for calls that break down themselves.
 */
#include "StoreTethering.h"

#include <cstdlib>

#include "core/hotspot/MobileHotspotTypes.h"
#include "core/text/Split.h"
#include "store/MachineKeys.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

constexpr int kBandsBuild = 19041;     // Statics4, Configuration2
constexpr int kSecurityBuild = 26100;  // Configuration3, 6 GHz, the statuses from AlreadyOn on
constexpr int kStatusUnknown = 1;
constexpr int kStatusWiFiDeviceOff = 3;
constexpr int kFirst24H2Status = 9;  // AlreadyOn
constexpr int kStateOn = 1;
constexpr int kStateOff = 2;

// Used when the store has no list of its own. The names are separated by bare commas, because
// Contains compares whole items exactly and a space would become part of a name.
constexpr const char* kDefaultSecurityKinds = "Wpa2,Wpa3TransitionMode,Wpa3";

template <typename T>
TetheringCall<T> Ok(T value) {
    return TetheringCall<T>::Ok(std::move(value));
}

// The leading false marks an answer that did arrive, with an error code; only a forced "Timeout"
// sets that flag to true.
template <typename T>
TetheringCall<T> Failed(std::uint32_t hresult, const char* message) {
    return TetheringCall<T>::Fail(TetheringFailure{false, hresult, message});
}

// Empty text gives a list without items, so nothing is supported then.
std::vector<std::string> SplitList(const std::string& text) {
    return text.empty() ? std::vector<std::string>() : SplitAt(text, ',');
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
    for (const auto& each : items) {
        if (each == item) {
            return true;
        }
    }
    return false;
}

// A connection profile for each adapter: connected ones with their connectivity, the rest as
// Windows keeps remembered networks (no connectivity).
ConnectionProfileFacts ProfileOf(const Adapter& adapter, std::size_t handle) {
    ConnectionProfileFacts facts;
    // The handle is the adapter's position in the store's list, so it identifies the same adapter
    // only while that list keeps its order.
    facts.handle = handle;
    facts.nameUtf8 = adapter.name;
    // Lower case here and in AdapterIdOfConnection, so that ids from both can be compared as plain
    // strings.
    facts.adapterId = AsciiLower(adapter.guid);
    // Status 2 counts as connected: with internet it gives 3, without it 1. With another status
    // the result is 0, even if the internet flag is set.
    facts.connectivity = adapter.status != 2 ? 0 : adapter.internet ? 3 : 1;
    return facts;
}

}  // namespace

// Reads the major version up to the first dot and the build after the last one: "10.0.19041" gives
// 19041, "6.1.7601" gives 0. The build must therefore be the last part of the text, and a version
// without a dot also gives 0.
int StoreTethering::Build() const {
    const std::string version = store_.OsVersion();
    if (std::atoi(version.c_str()) < 10) {
        return 0;
    }
    const std::size_t dot = version.rfind('.');
    return dot == std::string::npos ? 0 : std::atoi(version.c_str() + dot + 1);
}

// An empty string means the API is there; other text is the reason it is not. The store can switch
// it off even on a build that would have it.
std::string StoreTethering::Unavailable() {
    if (store_.Fact("winrt.available", "yes") != "yes" || Build() == 0) {
        return "RoGetActivationFactory(Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager): "
               "Class not registered (0x80040154)";
    }
    return "";
}

TetheringCall<std::vector<ConnectionProfileFacts>> StoreTethering::Profiles() {
    std::vector<ConnectionProfileFacts> profiles;
    const std::vector<Adapter> adapters = store_.Adapters();
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        profiles.push_back(ProfileOf(adapters[i], i));
    }
    return Ok(profiles);
}

// The first adapter in store order that is both connected and has internet wins. Finding none is a
// success with an empty optional, not a failure.
TetheringCall<std::optional<ConnectionProfileFacts>> StoreTethering::InternetProfile() {
    const std::vector<Adapter> adapters = store_.Adapters();
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        if (adapters[i].internet && adapters[i].status == 2) {
            return Ok(std::optional<ConnectionProfileFacts>(ProfileOf(adapters[i], i)));
        }
    }
    return Ok(std::optional<ConnectionProfileFacts>());
}

// Matches the connection name kept in the registry, not adapter.name. The value holds UTF-16LE
// bytes and is converted before comparing; an adapter whose value is missing or empty is passed
// over, and no match gives an empty id.
std::string StoreTethering::AdapterIdOfConnection(const std::string& connectionNameUtf8) {
    for (const Adapter& adapter : store_.Adapters()) {
        const auto name =
            store_.RegGetValue(std::string(kNetNetworkKey) + "\\" + adapter.guid + "\\Connection", "Name");
        if (name && !name->bytes.empty() &&
            Utf16LeToUtf8(name->bytes.data(), name->bytes.size()) == connectionNameUtf8) {
            return AsciiLower(adapter.guid);
        }
    }
    return "";
}

TetheringCall<int> StoreTethering::Capability(std::size_t) {
    // The machine's capability, the same for every profile.
    const auto capability = TetheringCapabilityFromName(store_.GetMobileHotspot().capability);
    // A capability name that is not recognised is answered as 6.
    return Ok(capability ? static_cast<int>(*capability) : 6);
}

TetheringCall<Done> StoreTethering::OpenManager(std::size_t) {
    if (!store_.WirelessPresent()) {
        return Failed<Done>(kHresultElementNotFound, "Element not found.");
    }
    return Ok(Done{});
}

bool StoreTethering::HasIdleSwitch() {
    return Build() >= kBandsBuild;
}

TetheringCall<bool> StoreTethering::IdleSwitchEnabled() {
    return Ok(store_.GetMobileHotspot().noConnectionsTimeout);
}

TetheringCall<Done> StoreTethering::SetIdleSwitch(bool enabled) {
    store_.SetMobileHotspotFact("idletimeout", enabled ? "yes" : "no");
    return Ok(Done{});
}

TetheringCall<TetheringManagerFacts> StoreTethering::Manager() {
    const MobileHotspot hotspot = store_.GetMobileHotspot();
    TetheringManagerFacts facts;
    facts.operationalState = hotspot.on ? kStateOn : kStateOff;
    facts.clientCount = static_cast<unsigned>(hotspot.clients.size());
    facts.maxClientCount = static_cast<unsigned>(hotspot.maxClients);
    return Ok(facts);
}

TetheringCall<AccessPointFacts> StoreTethering::AccessPoint() {
    const MobileHotspot hotspot = store_.GetMobileHotspot();
    AccessPointFacts facts;
    facts.ssidUtf8 = hotspot.ssid;
    facts.passphraseUtf8 = hotspot.passphrase;
    // Below the build limit the optional field stays unset, which callers can tell from 0, the
    // answer for an unrecognised name. Build 19041, for example, fills in the band but leaves the
    // authentication kind unset.
    if (HasBands()) {
        const auto band = TetheringWiFiBandFromName(hotspot.band);
        facts.band = band ? static_cast<int>(*band) : 0;
    }
    if (HasAuthentication()) {
        const auto kind =
            TetheringWiFiAuthenticationKindFromName(store_.Fact("mobilehotspot.security", "Wpa2"));
        facts.authenticationKind = kind ? static_cast<int>(*kind) : 0;
    }
    return Ok(facts);
}

bool StoreTethering::HasBands() {
    return Build() >= kBandsBuild;
}

bool StoreTethering::HasAuthentication() {
    return Build() >= kSecurityBuild;
}

TetheringCall<bool> StoreTethering::IsBandSupported(int band) {
    // Windows' own sample catches this: the adapter went away under the call.
    if (!store_.WirelessPresent()) {
        return Failed<bool>(kHresultDeviceNotAvailable, "The device is not ready for use.");
    }
    if (band == static_cast<int>(TetheringWiFiBand::SixGigahertz) && Build() < kSecurityBuild) {
        return Ok(false);  // no such band before 24H2
    }
    return Ok(Contains(store_.GetMobileHotspot().bands, TetheringWiFiBandText(band)));
}

// Only the list decides here; the build is not consulted, since HasAuthentication answers for
// that.
TetheringCall<bool> StoreTethering::IsAuthenticationKindSupported(int kind) {
    const auto kinds = SplitList(store_.Fact("mobilehotspot.securitykinds", kDefaultSecurityKinds));
    return Ok(Contains(kinds, TetheringWiFiAuthenticationKindText(kind)));
}

TetheringCall<Done> StoreTethering::Configure(const AccessPointFacts& configuration) {
    const MobileHotspot hotspot = store_.GetMobileHotspot();
    // The store takes name, passphrase and band together, so a band left unset must be filled with
    // the current one to stay unchanged. An unset authentication kind needs no such step, because
    // its fact is simply not written.
    const std::string band = configuration.band ? TetheringWiFiBandText(*configuration.band) : hotspot.band;
    store_.SetMobileHotspotConfiguration(configuration.ssidUtf8, configuration.passphraseUtf8, band);
    if (configuration.authenticationKind) {
        store_.SetFact("mobilehotspot.security",
                       TetheringWiFiAuthenticationKindText(*configuration.authenticationKind));
    }
    return Ok(Done{});
}

// Status 9 becomes 1 on build 22631 and stays 9 on 26100; status 3 passes through on both.
int StoreTethering::StatusOnThisBuild(int status) const {
    // The statuses of 24H2 do not exist before it: Windows answers Unknown there.
    return status >= kFirst24H2Status && Build() < kSecurityBuild ? kStatusUnknown : status;
}

// An empty optional tells Start and Stop to carry on normally; otherwise they return the contained
// answer and change nothing more.
std::optional<TetheringCall<TetheringOperationResult>> StoreTethering::TakeForcedFailure() {
    const std::string failNext = store_.GetMobileHotspot().failNext;
    if (failNext.empty()) {
        return std::nullopt;
    }
    // Cleared before the kind of failure is chosen, so every path below uses it up and the next
    // start or stop runs normally.
    store_.SetMobileHotspotFact("failnext", "");
    if (failNext == "Timeout") {
        return TetheringCall<TetheringOperationResult>::Fail(TetheringFailure{true, 0, ""});
    }
    if (failNext == "Exception") {
        return Failed<TetheringOperationResult>(0x8007001F,
                                                "A device attached to the system is not functioning.");
    }
    // Other text is taken as a status name. One that is not recognised gives Unknown, and a 24H2
    // status is also reduced to Unknown on older builds.
    const auto status = TetheringOperationStatusFromName(failNext);
    const int number = status ? static_cast<int>(*status) : kStatusUnknown;
    return Ok(TetheringOperationResult{StatusOnThisBuild(number), ""});
}

TetheringCall<TetheringOperationResult> StoreTethering::Start() {
    if (auto failure = TakeForcedFailure()) {
        return *failure;
    }
    if (!store_.WlanSvcRunning() || !store_.WifiRadioOn()) {
        return Ok(TetheringOperationResult{kStatusWiFiDeviceOff, ""});
    }
    // The tethering manager hands the start to the mobile hotspot service; a disabled one never
    // answers it.
    if (const auto service = store_.GetService("icssvc"); service && service->startType == "disabled") {
        return Ok(TetheringOperationResult{kStatusUnknown, ""});
    }
    // Marked as running before the band is checked, so a start refused for its band still leaves
    // the service started.
    store_.SetServiceRunning("icssvc", true);
    const MobileHotspot hotspot = store_.GetMobileHotspot();
    // An empty refusedBand means that no band is refused; without the first test it would match a
    // hotspot whose band is empty too.
    if (!hotspot.refusedBand.empty() && hotspot.refusedBand == hotspot.band) {
        const auto status = TetheringOperationStatusFromName(hotspot.refusal);
        return Ok(TetheringOperationResult{
            StatusOnThisBuild(status ? static_cast<int>(*status) : kStatusUnknown), ""});
    }
    // With startIgnored set the call still reports status 0 while the hotspot is not switched on,
    // so the status alone does not prove the state; Manager() does.
    if (!hotspot.startIgnored) {
        store_.SetMobileHotspotOn(true);
    }
    return Ok(TetheringOperationResult{0, ""});
}

// Needs neither the radio nor the services, and stopping a hotspot that is already off succeeds as
// well.
TetheringCall<TetheringOperationResult> StoreTethering::Stop() {
    if (auto failure = TakeForcedFailure()) {
        return *failure;
    }
    store_.SetMobileHotspotOn(false);
    return Ok(TetheringOperationResult{0, ""});
}

TetheringCall<std::vector<TetheringClientFacts>> StoreTethering::Clients() {
    std::vector<TetheringClientFacts> clients;
    for (const Client& client : store_.GetMobileHotspot().clients) {
        TetheringClientFacts facts;
        facts.mac = client.mac;
        // A client without a name gets an empty list of host names, not a list with one empty
        // name.
        if (!client.name.empty()) {
            facts.hostNamesUtf8.push_back(client.name);
        }
        clients.push_back(facts);
    }
    return Ok(clients);
}

}  // namespace skyvane::simhost
