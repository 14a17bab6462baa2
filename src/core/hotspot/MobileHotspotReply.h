// The mobile-hotspot helper's answers (SkyvaneMobileHotspot.exe): one block of KEY=VALUE
// lines per request, from "PROTO=1" to "RESULT=OK" or "RESULT=ERROR", read strictly, and the typed
// readers of each verb's keys.
//
// The helper runs hidden on the user's machine and its output is the only thing the program
// learns about Windows' mobile hotspot, so anything that breaks the block's rules is refused
// whole rather than half-read: the caller then reports that Windows' answer could not be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hotspot/MobileHotspotTypes.h"

namespace skyvane {

// The helper's error classes (ERROR=<class>), and two of ours: a reply that could not be read,
// and a helper process that could not be started or died.
enum class MobileHotspotError {
    None,
    Usage,
    WinRtUnavailable,
    NoProfile,
    CapabilityNotEnabled,
    InvalidConfiguration,
    OperationFailed,
    Timeout,
    Exception,
    NoWifiAdapter,
    BadReply,
    HelperUnavailable,
};

inline constexpr std::size_t kMobileHotspotMaxLineBytes = 4096;  // without its line end
inline constexpr std::size_t kMobileHotspotMaxBlockLines = 512;

struct MobileHotspotReply {
    bool ok = false;                                      // RESULT=OK
    MobileHotspotError error = MobileHotspotError::None;  // from ERROR=; BadReply for a class we do not know
    std::vector<std::pair<std::string, std::string>>
        fields;  // every line in order, PROTO and RESULT included

    // The raw value of `key`, or nullptr.
    const std::string* Find(std::string_view key) const;
    // The decoded bytes (UTF-8 as the helper writes them) of `<key>_B64`; nullopt when absent.
    std::optional<std::string> Text(std::string_view keyWithoutB64) const;
};

// A reply of our own making, for a helper that could not answer at all.
MobileHotspotReply MobileHotspotFailure(MobileHotspotError error);

// One block (CR LF or LF line ends, the last line's end optional). nullopt for anything that
// breaks the contract: no PROTO=1 first, no RESULT last, anything after RESULT, a bad key or
// value, a duplicate key, a line over 4096 bytes, more than 512 lines, bad base64 in a _B64 key,
// RESULT=ERROR without ERROR or RESULT=OK with ERROR, and - when `exitCode` is given (a one-shot
// run) - an exit code other than 0 for OK and 1 for ERROR.
std::optional<MobileHotspotReply> ParseMobileHotspotReply(std::string_view block,
                                                          std::optional<int> exitCode = std::nullopt);

// The block's text as the helper writes it (CR LF after each line); parses back to `reply`
// when `reply` came from the parser.
std::string SerializeMobileHotspotReply(const MobileHotspotReply& reply);

// The name of an error class as ERROR= carries it ("NoProfile"); empty for None, BadReply and
// HelperUnavailable, which the helper never writes.
std::string_view MobileHotspotErrorName(MobileHotspotError error);

// Collects the serve process's standard output as it comes, in pieces of any size, and hands out
// whole blocks: from a PROTO=1 line up to and including the next RESULT= line, with their line
// ends. Blank lines between blocks are skipped. Broken() once the stream can never be read again
// (a line over the limit, a block over the limit, anything but PROTO=1 where a block must start);
// the owner then restarts the helper and drops this object.
class MobileHotspotReplyStream {
public:
    void Append(std::string_view bytes);
    // The next whole block, oldest first; nullopt while none is complete or once broken.
    std::optional<std::string> NextBlock();
    bool Broken() const { return broken_; }

private:
    void Scan();

    std::string pending_;  // bytes not yet split into lines
    std::string block_;    // the lines of the block under way
    std::size_t blockLines_ = 0;
    std::vector<std::string> ready_;
    std::size_t readyFront_ = 0;
    bool broken_ = false;
};

// --- typed readers of a parsed reply ---------------------------------------------------------

// capability (OK): CAPABILITY=Enabled, PROFILE_B64, BANDS.
struct MobileHotspotCapability {
    TetheringCapability capability = TetheringCapability::Enabled;
    std::string profileUtf8;               // the profile that would be shared
    std::vector<TetheringWiFiBand> bands;  // empty where Windows cannot tell (before build 19041)
    std::vector<TetheringWiFiAuthenticationKind> securities;  // empty before build 26100
};
std::optional<MobileHotspotCapability> ReadCapability(const MobileHotspotReply& reply);

inline constexpr unsigned kMobileHotspotMaxClientCount = 9999;  // CLIENTS and MAX_CLIENTS: at most 4 digits

// status (OK).
struct MobileHotspotStatus {
    TetheringOperationalState state = TetheringOperationalState::Unknown;
    std::string ssidUtf8;
    std::string passphraseUtf8;
    std::optional<TetheringWiFiBand> band;  // nullopt where Windows cannot tell (before build 19041)
    std::optional<TetheringWiFiAuthenticationKind> security;  // nullopt before build 26100
    unsigned clients = 0;
    unsigned maxClients = 0;
};
std::optional<MobileHotspotStatus> ReadStatus(const MobileHotspotReply& reply);

// clients (OK): every client's address as "aa:bb:cc:dd:ee:ff" and its host names (UTF-8).
struct MobileHotspotClient {
    std::string mac;
    std::vector<std::string> namesUtf8;
};
std::optional<std::vector<MobileHotspotClient>> ReadClients(const MobileHotspotReply& reply);

// Windows gives a client's address as it likes ("AA-BB-CC-DD-EE-FF", "aabbccddeeff", ...): six
// hex pairs with one separator (':' or '-') throughout, or none. Lower case with ':'; nullopt for
// anything else.
std::optional<std::string> NormaliseMacAddress(std::string_view text);

// STATUS of a start or stop (OK: Success or AlreadyOn; ERROR OperationFailed: the failure).
std::optional<TetheringOperationStatus> ReadOperationStatus(const MobileHotspotReply& reply);

// Keys of a failed answer; nullopt when the reply does not carry them as its class should.
std::optional<TetheringCapability> ReadRefusedCapability(
    const MobileHotspotReply& reply);  // CapabilityNotEnabled
enum class MobileHotspotField { Ssid, Passphrase, Band };
std::optional<MobileHotspotField> ReadInvalidField(const MobileHotspotReply& reply);  // InvalidConfiguration
std::optional<std::string> ReadErrorMessage(const MobileHotspotReply& reply);         // MESSAGE_B64, UTF-8
std::optional<std::uint32_t> ReadErrorHresult(
    const MobileHotspotReply& reply);  // Exception: HRESULT=0x........

}  // namespace skyvane
