// Our own declarations of the few WinRT interfaces the mobile-hotspot helper calls, at the ABI:
// each a C++ interface whose virtual functions sit in Windows' vtable order (slots 0-2 IUnknown,
// 3-5 IInspectable, then the interface's own in metadata order). A slot the helper never calls is
// declared as Unused<N> to keep the ones after it in place. IIDs: core/winrt/TetheringIids.h.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <cstdint>

// COM interfaces are released, never deleted through a pointer: they have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

namespace skyvane::winrt {

struct HStringHeader;
using HString = HStringHeader*;
using Boolean = unsigned char;  // WinRT's boolean is one byte

struct Inspectable : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, GUID** iids) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HString* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTrustLevel(int* level) = 0;
};

template <typename T>
struct VectorView : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE GetAt(UINT32 index, T** item) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE get_Size(UINT32* size) = 0;         // 7
};

// Windows.Foundation
struct AsyncInfo : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE get_Id(UINT32* id) = 0;            // 6
    virtual HRESULT STDMETHODCALLTYPE get_Status(int* status) = 0;       // 7
    virtual HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT* code) = 0;  // 8
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;                      // 9
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;                       // 10
};
inline constexpr int kAsyncStarted = 0;
inline constexpr int kAsyncCompleted = 1;
inline constexpr int kAsyncCanceled = 2;

struct AsyncAction;
struct AsyncActionCompletedHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(AsyncAction* action, int status) = 0;  // 3
};
struct AsyncAction : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE put_Completed(AsyncActionCompletedHandler* handler) = 0;   // 6
    virtual HRESULT STDMETHODCALLTYPE get_Completed(AsyncActionCompletedHandler** handler) = 0;  // 7
    virtual HRESULT STDMETHODCALLTYPE GetResults() = 0;                                          // 8
};

template <typename T>
struct AsyncOperation;
template <typename T>
struct AsyncOperationCompletedHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(AsyncOperation<T>* operation, int status) = 0;  // 3
};
template <typename T>
struct AsyncOperation : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE put_Completed(AsyncOperationCompletedHandler<T>* handler) = 0;   // 6
    virtual HRESULT STDMETHODCALLTYPE get_Completed(AsyncOperationCompletedHandler<T>** handler) = 0;  // 7
    virtual HRESULT STDMETHODCALLTYPE GetResults(T** result) = 0;                                      // 8
};

// Windows.Networking
struct HostName : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE Unused6() = 0;                        // get_IPInformation
    virtual HRESULT STDMETHODCALLTYPE Unused7() = 0;                        // get_RawName
    virtual HRESULT STDMETHODCALLTYPE get_DisplayName(HString* value) = 0;  // 8
};

// Windows.Networking.Connectivity
struct NetworkAdapter : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE Unused6() = 0;                          // get_OutboundMaxBitsPerSecond
    virtual HRESULT STDMETHODCALLTYPE Unused7() = 0;                          // get_InboundMaxBitsPerSecond
    virtual HRESULT STDMETHODCALLTYPE Unused8() = 0;                          // get_IanaInterfaceType
    virtual HRESULT STDMETHODCALLTYPE Unused9() = 0;                          // get_NetworkItem
    virtual HRESULT STDMETHODCALLTYPE get_NetworkAdapterId(GUID* value) = 0;  // 10
};

struct ConnectionProfile : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE get_ProfileName(HString* value) = 0;             // 6
    virtual HRESULT STDMETHODCALLTYPE GetNetworkConnectivityLevel(int* value) = 0;     // 7
    virtual HRESULT STDMETHODCALLTYPE Unused8() = 0;                                   // GetNetworkNames
    virtual HRESULT STDMETHODCALLTYPE Unused9() = 0;                                   // GetConnectionCost
    virtual HRESULT STDMETHODCALLTYPE Unused10() = 0;                                  // GetDataPlanStatus
    virtual HRESULT STDMETHODCALLTYPE get_NetworkAdapter(NetworkAdapter** value) = 0;  // 11
};

struct NetworkInformationStatics : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE GetConnectionProfiles(VectorView<ConnectionProfile>** value) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE GetInternetConnectionProfile(ConnectionProfile** value) = 0;       // 7
};

// Windows.Networking.NetworkOperators
struct TetheringResult : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE get_Status(int* value) = 0;                      // 6
    virtual HRESULT STDMETHODCALLTYPE get_AdditionalErrorMessage(HString* value) = 0;  // 7
};

struct TetheringAccessPointConfiguration : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE get_Ssid(HString* value) = 0;        // 6
    virtual HRESULT STDMETHODCALLTYPE put_Ssid(HString value) = 0;         // 7
    virtual HRESULT STDMETHODCALLTYPE get_Passphrase(HString* value) = 0;  // 8
    virtual HRESULT STDMETHODCALLTYPE put_Passphrase(HString value) = 0;   // 9
};

struct TetheringAccessPointConfiguration2 : Inspectable {                              // build 19041
    virtual HRESULT STDMETHODCALLTYPE IsBandSupported(int band, Boolean* result) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE Unused7() = 0;                                   // IsBandSupportedAsync
    virtual HRESULT STDMETHODCALLTYPE get_Band(int* value) = 0;                        // 8
    virtual HRESULT STDMETHODCALLTYPE put_Band(int value) = 0;                         // 9
};

struct TetheringAccessPointConfiguration3 : Inspectable {  // build 26100
    virtual HRESULT STDMETHODCALLTYPE IsAuthenticationKindSupported(int kind, Boolean* result) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE Unused7() = 0;  // IsAuthenticationKindSupportedAsync
    virtual HRESULT STDMETHODCALLTYPE get_AuthenticationKind(int* value) = 0;  // 8
    virtual HRESULT STDMETHODCALLTYPE put_AuthenticationKind(int value) = 0;   // 9
};

struct TetheringClient : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE get_MacAddress(HString* value) = 0;               // 6
    virtual HRESULT STDMETHODCALLTYPE get_HostNames(VectorView<HostName>** value) = 0;  // 7
};

struct TetheringClientManager : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE GetTetheringClients(VectorView<TetheringClient>** value) = 0;  // 6
};

using TetheringOperation = AsyncOperation<TetheringResult>;

struct TetheringManager : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE get_MaxClientCount(UINT32* value) = 0;          // 6
    virtual HRESULT STDMETHODCALLTYPE get_ClientCount(UINT32* value) = 0;             // 7
    virtual HRESULT STDMETHODCALLTYPE get_TetheringOperationalState(int* value) = 0;  // 8
    virtual HRESULT STDMETHODCALLTYPE
    GetCurrentAccessPointConfiguration(TetheringAccessPointConfiguration** configuration) = 0;  // 9
    virtual HRESULT STDMETHODCALLTYPE
    ConfigureAccessPointAsync(TetheringAccessPointConfiguration* configuration,
                              AsyncAction** action) = 0;                                        // 10
    virtual HRESULT STDMETHODCALLTYPE StartTetheringAsync(TetheringOperation** operation) = 0;  // 11
    virtual HRESULT STDMETHODCALLTYPE StopTetheringAsync(TetheringOperation** operation) = 0;   // 12
};

struct TetheringManagerStatics2 : Inspectable {
    virtual HRESULT STDMETHODCALLTYPE GetTetheringCapabilityFromConnectionProfile(ConnectionProfile* profile,
                                                                                  int* capability) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE CreateFromConnectionProfile(ConnectionProfile* profile,
                                                                  TetheringManager** manager) = 0;  // 7
};

struct TetheringManagerStatics4 : Inspectable {                                            // build 19041
    virtual HRESULT STDMETHODCALLTYPE IsNoConnectionsTimeoutEnabled(Boolean* result) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE Unused7() = 0;  // EnableNoConnectionsTimeout
    virtual HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeoutAsync(AsyncAction** action) = 0;  // 8
    virtual HRESULT STDMETHODCALLTYPE Unused9() = 0;  // DisableNoConnectionsTimeout
    virtual HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeoutAsync(AsyncAction** action) = 0;  // 10
};

#pragma GCC diagnostic pop

// An owned reference.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Reset();
            p_ = other.p_;
            other.p_ = nullptr;
        }
        return *this;
    }
    ~Ref() { Reset(); }

    void Reset() {
        if (p_ != nullptr) {
            p_->Release();
            p_ = nullptr;
        }
    }
    T** Put() {
        Reset();
        return &p_;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace skyvane::winrt
