#include "core/mobilehelper/HelperSession.h"

#include <cstdio>
#include <utility>

#include "core/hotspot/MobileHotspotTypes.h"
#include "core/mobilehelper/ProfileChoice.h"
#include "core/text/Base64.h"
#include "core/text/Split.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr std::size_t kMaxSsidBytes = 32;
constexpr std::size_t kMinPassphrase = 8;
constexpr std::size_t kMaxPassphrase = 63;
constexpr int kStatusSuccess = 0;
constexpr int kStatusAlreadyOn = 9;
constexpr int kStateOn = 1;
constexpr int kCapabilityEnabled = 0;

MobileHotspotReply Block(bool ok, MobileHotspotError error, const Fields& fields) {
    MobileHotspotReply reply;
    reply.ok = ok;
    reply.error = error;
    reply.fields.emplace_back("PROTO", "1");
    if (!ok) {
        reply.fields.emplace_back("ERROR", std::string(MobileHotspotErrorName(error)));
    }
    reply.fields.insert(reply.fields.end(), fields.begin(), fields.end());
    reply.fields.emplace_back("RESULT", ok ? "OK" : "ERROR");
    return reply;
}

MobileHotspotReply Ok(const Fields& fields = {}) {
    return Block(true, MobileHotspotError::None, fields);
}

MobileHotspotReply Error(MobileHotspotError error, const Fields& fields = {}) {
    return Block(false, error, fields);
}

std::string Hresult(std::uint32_t value) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// A failed call: a time-out, no Wi-Fi adapter where a manager is opened, or Windows' error.
MobileHotspotReply FromFailure(const TetheringFailure& failure, bool openingManager = false) {
    if (failure.timedOut) {
        return Error(MobileHotspotError::Timeout);
    }
    if (openingManager && failure.hresult == kHresultElementNotFound) {
        return Error(MobileHotspotError::NoWifiAdapter);
    }
    return Error(MobileHotspotError::Exception,
                 {{"HRESULT", Hresult(failure.hresult)}, {"MESSAGE_B64", EncodeBase64(failure.messageUtf8)}});
}

MobileHotspotReply OperationFailed(const TetheringOperationResult& result) {
    return Error(MobileHotspotError::OperationFailed,
                 {{"STATUS", TetheringOperationStatusText(result.status)},
                  {"MESSAGE_B64", EncodeBase64(result.additionalErrorMessageUtf8)}});
}

MobileHotspotReply InvalidField(const char* field) {
    return Error(MobileHotspotError::InvalidConfiguration, {{"FIELD", field}});
}

// A word that may be absent or "-" (empty text), else the canonical base64 of UTF-8.
bool ReadText(const std::vector<std::string>& words, std::size_t index, std::string& text) {
    text.clear();
    if (index >= words.size() || words[index] == "-") {
        return true;
    }
    return !words[index].empty() && DecodeBase64(words[index], text) && DecodeUtf8(text).has_value();
}

bool Present(const std::vector<std::string>& words, std::size_t index) {
    return index < words.size() && words[index] != "-";
}

bool PrintableAscii(const std::string& text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : "\n") + name;
    }
    return text;
}

}  // namespace

MobileHotspotReply HelperUsage(const std::string& message) {
    return Error(MobileHotspotError::Usage, {{"MESSAGE_B64", EncodeBase64(message)}});
}

std::vector<std::string> SplitHelperRequest(const std::string& line) {
    return SplitAt(line, ' ');
}

MobileHotspotReply HelperSession::Handle(const std::vector<std::string>& words) {
    const std::string verb = words.empty() ? std::string() : words[0];
    const std::size_t arguments = words.empty() ? 0 : words.size() - 1;
    std::size_t limit = 0;
    if (verb == "capability" || verb == "start") {
        limit = 1;
    } else if (verb == "configure") {
        limit = 4;
    } else if (verb == "serve") {
        return HelperUsage(serving_ ? "serve cannot run within serve" : "serve takes no arguments");
    } else if (verb != "stop" && verb != "status" && verb != "clients") {
        return HelperUsage("unknown verb '" + verb + "'");
    }
    if (arguments > limit) {
        return HelperUsage("too many arguments for " + verb);
    }
    std::string ignored;
    if (verb == "configure") {
        if (arguments < 2 || !ReadText(words, 1, ignored) || !ReadText(words, 2, ignored)) {
            return HelperUsage("configure needs the base64 of a name and of a passphrase");
        }
        if (Present(words, 3) && !TetheringWiFiBandFromName(words[3])) {
            return HelperUsage("unknown band '" + words[3] + "'");
        }
        if (Present(words, 4) && !TetheringWiFiAuthenticationKindFromName(words[4])) {
            return HelperUsage("unknown authentication kind '" + words[4] + "'");
        }
    } else if (!ReadText(words, 1, ignored)) {
        return HelperUsage("a profile name must be base64");
    }

    const std::string unavailable = system_.Unavailable();
    if (!unavailable.empty()) {
        return Error(MobileHotspotError::WinRtUnavailable, {{"MESSAGE_B64", EncodeBase64(unavailable)}});
    }
    if (verb == "capability") {
        return Capability(words);
    }
    if (verb == "configure") {
        return Configure(words);
    }
    if (verb == "start") {
        return Start(words);
    }
    if (verb == "stop") {
        return Stop();
    }
    return verb == "status" ? Status() : Clients();
}

bool HelperSession::Open(bool share, const std::string& nameUtf8, MobileHotspotReply& failed) {
    const auto profiles = system_.Profiles();
    if (!profiles) {
        failed = FromFailure(profiles.failure);
        return false;
    }
    const auto internet = system_.InternetProfile();
    if (!internet) {
        failed = FromFailure(internet.failure);
        return false;
    }
    const std::string adapterId = nameUtf8.empty() ? std::string() : system_.AdapterIdOfConnection(nameUtf8);
    const auto canTether = [this](const ConnectionProfileFacts& profile) {
        const auto capability = system_.Capability(profile.handle);
        return capability && *capability.value == kCapabilityEnabled;
    };
    const std::optional<ConnectionProfileFacts> chosen =
        ChooseProfile(*profiles.value, *internet.value, nameUtf8, adapterId,
                      share ? ProfilePurpose::Share : ProfilePurpose::Manage, canTether);
    if (!chosen) {
        failed = Error(MobileHotspotError::NoProfile);
        return false;
    }
    const auto capability = system_.Capability(chosen->handle);
    if (!capability) {
        failed = FromFailure(capability.failure);
        return false;
    }
    if (*capability.value != kCapabilityEnabled) {
        failed = Error(MobileHotspotError::CapabilityNotEnabled,
                       {{"CAPABILITY", TetheringCapabilityText(*capability.value)}});
        return false;
    }
    const auto opened = system_.OpenManager(chosen->handle);
    if (!opened) {
        failed = FromFailure(opened.failure, true);
        return false;
    }
    profileName_ = chosen->nameUtf8;
    return true;
}

MobileHotspotReply HelperSession::Capability(const std::vector<std::string>& words) {
    std::string name;
    ReadText(words, 1, name);
    MobileHotspotReply failed;
    if (!Open(true, name, failed)) {
        return failed;
    }
    // Auto is always supported; a band Windows cannot answer for (the adapter went away) is not.
    std::string bands;
    if (system_.HasBands()) {
        bands = TetheringWiFiBandText(0);
        for (int band = 1; band < kTetheringWiFiBandCount; ++band) {
            const auto supported = system_.IsBandSupported(band);
            if (supported && *supported.value) {
                bands += "," + TetheringWiFiBandText(band);
            }
        }
    }
    std::string kinds;
    if (system_.HasAuthentication()) {
        for (int kind = 0; kind < kTetheringWiFiAuthenticationKindCount; ++kind) {
            const auto supported = system_.IsAuthenticationKindSupported(kind);
            if (supported && *supported.value) {
                kinds += (kinds.empty() ? "" : ",") + TetheringWiFiAuthenticationKindText(kind);
            }
        }
    }
    return Ok({{"CAPABILITY", TetheringCapabilityText(kCapabilityEnabled)},
               {"PROFILE_B64", EncodeBase64(profileName_)},
               {"BANDS", bands},
               {"AUTHENTICATION_KINDS", kinds}});
}

MobileHotspotReply HelperSession::Configure(const std::vector<std::string>& words) {
    AccessPointFacts wanted;
    ReadText(words, 1, wanted.ssidUtf8);
    ReadText(words, 2, wanted.passphraseUtf8);
    // As Windows checks them: 1 to 32 bytes of UTF-8 (blanks are fine: the name never reaches a
    // command line), 8 to 63 printable ASCII characters.
    if (wanted.ssidUtf8.empty() || wanted.ssidUtf8.size() > kMaxSsidBytes) {
        return InvalidField("Ssid");
    }
    if (wanted.passphraseUtf8.size() < kMinPassphrase || wanted.passphraseUtf8.size() > kMaxPassphrase ||
        !PrintableAscii(wanted.passphraseUtf8)) {
        return InvalidField("Passphrase");
    }
    MobileHotspotReply failed;
    if (!Open(false, std::string(), failed)) {
        return failed;
    }
    const auto current = system_.AccessPoint();
    if (!current) {
        return FromFailure(current.failure);
    }
    wanted.band = current.value->band;
    if (Present(words, 3)) {
        const int band = static_cast<int>(*TetheringWiFiBandFromName(words[3]));
        if (band != 0) {
            const auto supported =
                system_.HasBands() ? system_.IsBandSupported(band) : TetheringCall<bool>::Ok(false);
            if (!supported || !*supported.value) {
                return InvalidField("Band");
            }
        }
        // Before build 19041 Windows picks the band itself, which is what Auto asks for.
        if (system_.HasBands()) {
            wanted.band = band;
        }
    }
    wanted.authenticationKind = current.value->authenticationKind;
    if (Present(words, 4)) {
        const int kind = static_cast<int>(*TetheringWiFiAuthenticationKindFromName(words[4]));
        const auto supported = system_.HasAuthentication() ? system_.IsAuthenticationKindSupported(kind)
                                                           : TetheringCall<bool>::Ok(false);
        if (!supported || !*supported.value) {
            return InvalidField("Authentication");
        }
        wanted.authenticationKind = kind;
    }
    const bool changed = wanted.ssidUtf8 != current.value->ssidUtf8 ||
                         wanted.passphraseUtf8 != current.value->passphraseUtf8 ||
                         wanted.band != current.value->band ||
                         wanted.authenticationKind != current.value->authenticationKind;
    // A running hotspot takes a new configuration only at its next start: it is stopped first,
    // and the start that follows brings it up with the new one.
    const auto manager = system_.Manager();
    if (!manager) {
        return FromFailure(manager.failure);
    }
    if (changed && manager.value->operationalState == kStateOn) {
        const auto stopped = system_.Stop();
        if (!stopped) {
            return FromFailure(stopped.failure);
        }
        if (stopped.value->status != kStatusSuccess) {
            return OperationFailed(*stopped.value);
        }
    }
    const auto configured = system_.Configure(wanted);
    if (!configured) {
        return FromFailure(configured.failure);
    }
    return Ok();
}

bool HelperSession::TurnIdleSwitchOff() {
    if (restoreIdleSwitch_ || !system_.HasIdleSwitch()) {
        return false;
    }
    const auto enabled = system_.IdleSwitchEnabled();
    // Left alone when the user had it off, or when Windows cannot tell.
    if (enabled && *enabled.value && system_.SetIdleSwitch(false)) {
        restoreIdleSwitch_ = serving_;
        return true;
    }
    return false;
}

void HelperSession::RestoreIdleSwitch() {
    if (restoreIdleSwitch_) {
        system_.SetIdleSwitch(true);
        restoreIdleSwitch_ = false;
    }
}

MobileHotspotReply HelperSession::Start(const std::vector<std::string>& words) {
    std::string name;
    ReadText(words, 1, name);
    MobileHotspotReply failed;
    if (!Open(true, name, failed)) {
        return failed;
    }
    const auto manager = system_.Manager();
    if (!manager) {
        return FromFailure(manager.failure);
    }
    if (manager.value->operationalState == kStateOn) {
        return Ok({{"STATUS", TetheringOperationStatusText(kStatusAlreadyOn)}});
    }
    const bool switchedOff = TurnIdleSwitchOff();
    const auto result = system_.Start();
    if (result && (result.value->status == kStatusSuccess || result.value->status == kStatusAlreadyOn)) {
        return Ok({{"STATUS", TetheringOperationStatusText(result.value->status)}});
    }
    // Nothing runs, so nothing needs the switch-off held off.
    if (switchedOff) {
        system_.SetIdleSwitch(true);
        restoreIdleSwitch_ = false;
    }
    return result ? OperationFailed(*result.value) : FromFailure(result.failure);
}

MobileHotspotReply HelperSession::Stop() {
    MobileHotspotReply failed;
    if (!Open(false, std::string(), failed)) {
        return failed;
    }
    const auto result = system_.Stop();
    if (!result) {
        return FromFailure(result.failure);
    }
    if (result.value->status != kStatusSuccess) {
        return OperationFailed(*result.value);
    }
    RestoreIdleSwitch();
    return Ok({{"STATUS", TetheringOperationStatusText(kStatusSuccess)}});
}

MobileHotspotReply HelperSession::Status() {
    MobileHotspotReply failed;
    if (!Open(false, std::string(), failed)) {
        return failed;
    }
    const auto manager = system_.Manager();
    if (!manager) {
        return FromFailure(manager.failure);
    }
    const auto accessPoint = system_.AccessPoint();
    if (!accessPoint) {
        return FromFailure(accessPoint.failure);
    }
    const AccessPointFacts& ap = *accessPoint.value;
    return Ok({{"STATE", TetheringOperationalStateText(manager.value->operationalState)},
               {"SSID_B64", EncodeBase64(ap.ssidUtf8)},
               {"PASSPHRASE_B64", EncodeBase64(ap.passphraseUtf8)},
               {"BAND", ap.band ? TetheringWiFiBandText(*ap.band) : std::string()},
               {"AUTHENTICATION_KIND", ap.authenticationKind
                                           ? TetheringWiFiAuthenticationKindText(*ap.authenticationKind)
                                           : std::string()},
               {"CLIENTS", std::to_string(manager.value->clientCount)},
               {"MAX_CLIENTS", std::to_string(manager.value->maxClientCount)}});
}

MobileHotspotReply HelperSession::Clients() {
    MobileHotspotReply failed;
    if (!Open(false, std::string(), failed)) {
        return failed;
    }
    const auto clients = system_.Clients();
    if (!clients) {
        return FromFailure(clients.failure);
    }
    Fields fields = {{"CLIENTS", std::to_string(clients.value->size())}};
    for (std::size_t i = 0; i < clients.value->size(); ++i) {
        const std::string prefix = "CLIENT_" + std::to_string(i + 1);
        fields.emplace_back(prefix + "_MAC", (*clients.value)[i].mac);
        fields.emplace_back(prefix + "_NAMES_B64",
                            EncodeBase64(JoinedNames((*clients.value)[i].hostNamesUtf8)));
    }
    return Ok(fields);
}

void HelperSession::Finish() {
    RestoreIdleSwitch();
}

int RunHelper(TetheringSystem& system, const std::vector<std::string>& args,
              const std::function<bool(std::string&)>& readLine,
              const std::function<void(const std::string&)>& write) {
    if (args.size() != 1 || args[0] != "serve") {
        HelperSession session(system, false);
        const MobileHotspotReply reply = session.Handle(args);
        write(SerializeMobileHotspotReply(reply));
        return reply.ok ? 0 : 1;
    }
    HelperSession session(system, true);
    std::string line;
    while (readLine(line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line == "quit") {
            break;
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        write(SerializeMobileHotspotReply(session.Handle(SplitHelperRequest(line))));
    }
    session.Finish();
    return 0;
}

}  // namespace skyvane
