// What the mobile-hotspot helper needs of Windows' tethering API, as plain numbers and UTF-8:
// the helper's requests (core/mobilehelper/HelperSession) are written against this, the real
// helper implements it with the WinRT calls (src/helper/), the simulated host with its machine.
//
// Every call answers its value or a failure: the HRESULT Windows gave (with its message), or a
// time-out, after which the operation has been cancelled. What a build lacks (the interfaces of
// build 19041 or 26100) is reported by the Has... calls, found by asking for the interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skyvane {

struct TetheringFailure {
    bool timedOut = false;      // the operation outlived its bound and was cancelled
    std::uint32_t hresult = 0;  // otherwise Windows' error
    std::string messageUtf8;
};

template <typename T>
struct TetheringCall {
    std::optional<T> value;  // set on success
    TetheringFailure failure;

    static TetheringCall Ok(T v) { return TetheringCall{std::move(v), {}}; }
    static TetheringCall Fail(TetheringFailure f) { return TetheringCall{std::nullopt, std::move(f)}; }
    explicit operator bool() const { return value.has_value(); }
};

struct Done {};

// HRESULTs the helper tells apart.
inline constexpr std::uint32_t kHresultElementNotFound = 0x80070490;     // no Wi-Fi adapter
inline constexpr std::uint32_t kHresultDeviceNotAvailable = 0x8007139F;  // the adapter went away

// NetworkConnectivityLevel: None 0, LocalAccess 1, ConstrainedInternetAccess 2, InternetAccess 3.
inline constexpr int kConnectivityNone = 0;

struct ConnectionProfileFacts {
    std::size_t handle = 0;  // the implementation's own reference to the profile
    std::string nameUtf8;    // ConnectionProfile.ProfileName
    std::string adapterId;   // NetworkAdapter.NetworkAdapterId as "{...}" in lower case; empty: no adapter
    int connectivity = kConnectivityNone;
};

struct AccessPointFacts {
    std::string ssidUtf8;
    std::string passphraseUtf8;
    std::optional<int> band;                // TetheringWiFiBand; nullopt without build 19041's interface
    std::optional<int> authenticationKind;  // TetheringWiFiAuthenticationKind; nullopt before 26100
};

struct TetheringManagerFacts {
    int operationalState = 0;  // TetheringOperationalState
    unsigned clientCount = 0;
    unsigned maxClientCount = 0;
};

struct TetheringOperationResult {
    int status = 0;  // TetheringOperationStatus
    std::string additionalErrorMessageUtf8;
};

struct TetheringClientFacts {
    std::string mac;  // as Windows gives it
    std::vector<std::string> hostNamesUtf8;
};

class TetheringSystem {
public:
    virtual ~TetheringSystem() = default;

#define SKYVANE_TETHERING_CALL(Result, Name, Parameters) virtual Result Name Parameters = 0;
#include "core/mobilehelper/TetheringSystemCalls.def"
};

// An implementation overrides every call the same way:
//   #define SKYVANE_TETHERING_CALL(Result, Name, Parameters) Result Name Parameters override;
//   #include "core/mobilehelper/TetheringSystemCalls.def"

}  // namespace skyvane
