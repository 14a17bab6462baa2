// Stands in for Windows' two tethering classes inside the Windows stage's Wine prefix:
// Windows.Networking.Connectivity.NetworkInformation and
// Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager. Registered under
// HKLM\Software\Microsoft\WindowsRuntime\ActivatableClassId\<class>\DllPath, it is loaded by
// Wine's combase when the helper (SkyvaneMobileHotspot.exe) asks for their activation factories,
// and answers the helper's real ABI calls from the simulated machine: every call is one
// `winrt-tethering ...` command line sent to the stage's listener (tests/wine/simhost-listener),
// as the console tools' stand-in does. What the simulated build lacks (Statics4, Configuration2
// and 3) is refused by QueryInterface, as Windows does; an operation the machine says never
// completes stays Started until it is cancelled. Completions come from another thread.
#include <winsock2.h>

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/text/Base64.h"
#include "core/winrt/TetheringIids.h"
#include "helper/Iids.h"
#include "helper/WinRtAbi.h"

// The objects implement COM interfaces, which are released, never deleted through a pointer.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

using namespace skyvane;
using namespace skyvane::winrt;

namespace {

// --- the simulated host ---------------------------------------------------------------------------

bool SendAll(SOCKET s, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const int n = send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReceiveAll(SOCKET s, std::string& bytes, std::size_t size) {
    bytes.assign(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const int n = recv(s, bytes.data() + got, static_cast<int>(size - got), 0);
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Framed(const std::string& bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    return std::string(reinterpret_cast<const char*>(&size), 4) + bytes;
}

bool ReceiveFramed(SOCKET s, std::string& bytes) {
    std::string size;
    std::uint32_t length = 0;
    if (!ReceiveAll(s, size, 4)) {
        return false;
    }
    std::memcpy(&length, size.data(), 4);
    return ReceiveAll(s, bytes, length);
}

using Answer = std::multimap<std::string, std::string>;

// One call to the simulated machine: its KEY=VALUE lines. `reached` false when no one answered.
Answer Call(const std::string& call, bool* reached = nullptr) {
    Answer answer;
    const char* port = std::getenv("SKYVANE_SIMHOST_PORT");
    WSADATA wsa;
    bool ok = port != nullptr && WSAStartup(MAKEWORD(2, 2), &wsa) == 0;
    SOCKET s = ok ? socket(AF_INET, SOCK_STREAM, IPPROTO_TCP) : INVALID_SOCKET;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port != nullptr ? std::atoi(port) : 0));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string code, out, err;
    ok = ok && s != INVALID_SOCKET &&
         connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
         SendAll(s, Framed("run") + Framed("winrt-tethering " + call) + Framed("/") + Framed("")) &&
         ReceiveAll(s, code, 4) && ReceiveFramed(s, out) && ReceiveFramed(s, err);
    if (s != INVALID_SOCKET) {
        closesocket(s);
    }
    if (reached != nullptr) {
        *reached = ok;
    }
    std::size_t at = 0;
    while (ok && at < out.size()) {
        std::size_t end = out.find('\n', at);
        std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? out.size() : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            answer.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return answer;
}

std::string Value(const Answer& answer, const std::string& key) {
    const auto found = answer.find(key);
    return found == answer.end() ? std::string() : found->second;
}

// The HRESULT a failed call carries, or S_OK.
HRESULT FailureOf(const Answer& answer) {
    const std::string text = Value(answer, "HRESULT");
    return text.empty() ? S_OK : static_cast<HRESULT>(std::strtoul(text.c_str(), nullptr, 16));
}

std::string Decoded(const std::string& base64) {
    std::string text;
    return DecodeBase64(base64, text) ? text : std::string();
}

// --- strings ----------------------------------------------------------------------------------------

struct Strings {
    using Create = HRESULT(WINAPI*)(const wchar_t*, UINT32, HString*);
    using Raw = const wchar_t*(WINAPI*)(HString, UINT32*);
    Create create = nullptr;
    Raw raw = nullptr;
    Strings() {
        const HMODULE combase = GetModuleHandleW(L"combase.dll");
        create =
            reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(combase, "WindowsCreateString")));
        raw = reinterpret_cast<Raw>(
            reinterpret_cast<void*>(GetProcAddress(combase, "WindowsGetStringRawBuffer")));
    }
};

const Strings& Hstrings() {
    static const Strings strings;
    return strings;
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

HRESULT NewString(const std::string& utf8, HString* out) {
    *out = nullptr;
    const std::wstring wide = Wide(utf8);
    return wide.empty() ? S_OK : Hstrings().create(wide.c_str(), static_cast<UINT32>(wide.size()), out);
}

std::string TextOf(HString text) {
    if (text == nullptr) {
        return {};
    }
    UINT32 length = 0;
    const wchar_t* raw = Hstrings().raw(text, &length);
    return raw != nullptr ? Utf8(std::wstring(raw, length)) : std::string();
}

// --- objects ----------------------------------------------------------------------------------------

// IUnknown and IInspectable for an object whose interfaces are listed by IID; `Find` gives the
// pointer to hand out for an IID.
class Object {
public:
    virtual ~Object() = default;
    ULONG Add() { return ++references_; }
    ULONG Drop() {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    HRESULT Query(REFIID iid, void** object) {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = Find(iid);
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        Add();
        return S_OK;
    }

protected:
    virtual void* Find(REFIID iid) = 0;

private:
    std::atomic<ULONG> references_{1};
};

#define SKYVANE_OBJECT_BODY                                                        \
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override { \
        return Query(iid, object);                                                 \
    }                                                                              \
    ULONG STDMETHODCALLTYPE AddRef() override {                                    \
        return Add();                                                              \
    }                                                                              \
    ULONG STDMETHODCALLTYPE Release() override {                                   \
        return Drop();                                                             \
    }                                                                              \
    HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, GUID** iids) override {        \
        *count = 0;                                                                \
        *iids = nullptr;                                                           \
        return S_OK;                                                               \
    }                                                                              \
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HString* name) override {        \
        *name = nullptr;                                                           \
        return E_NOTIMPL;                                                          \
    }                                                                              \
    HRESULT STDMETHODCALLTYPE GetTrustLevel(int* level) override {                 \
        *level = 0;                                                                \
        return S_OK;                                                               \
    }

bool Is(REFIID iid, const char* text) {
    return IsEqualGUID(iid, Iid(text));
}

bool IsBase(REFIID iid) {
    static const GUID inspectable = Iid("af86e2e0-b12d-4c6a-9c5a-d7aa65101e90");
    return IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, inspectable) ||
           Is(iid, winrt_iid::kAgileObject);
}

HRESULT NotCalled() {
    return E_NOTIMPL;
}

// What the simulated build has, asked once per activation.
struct Build {
    bool idle = false;
    bool bands = false;
    bool security = false;
};

Build AskBuild() {
    const Answer answer = Call("build");
    return Build{Value(answer, "IDLE") == "1", Value(answer, "BANDS") == "1",
                 Value(answer, "SECURITY") == "1"};
}

template <typename T>
class List : public VectorView<T>, public Object {
public:
    List(const GUID& iid, std::vector<T*> items) : iid_(iid), items_(std::move(items)) {}
    ~List() override {
        for (T* item : items_) {
            item->Release();
        }
    }
    SKYVANE_OBJECT_BODY
    HRESULT STDMETHODCALLTYPE GetAt(UINT32 index, T** item) override {
        if (index >= items_.size()) {
            return static_cast<HRESULT>(0x8000000BL);  // E_BOUNDS
        }
        *item = items_[index];
        (*item)->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Size(UINT32* size) override {
        *size = static_cast<UINT32>(items_.size());
        return S_OK;
    }

protected:
    void* Find(REFIID iid) override {
        return IsBase(iid) || IsEqualGUID(iid, iid_) ? static_cast<VectorView<T>*>(this) : nullptr;
    }

private:
    GUID iid_;
    std::vector<T*> items_;
};

class Adapter : public NetworkAdapter, public Object {
public:
    explicit Adapter(const GUID& id) : id_(id) {}
    SKYVANE_OBJECT_BODY
    HRESULT STDMETHODCALLTYPE Unused6() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused8() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused9() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE get_NetworkAdapterId(GUID* value) override {
        *value = id_;
        return S_OK;
    }

protected:
    void* Find(REFIID iid) override {
        return IsBase(iid) || Is(iid, winrt_iid::kNetworkAdapter) ? static_cast<NetworkAdapter*>(this)
                                                                  : nullptr;
    }

private:
    GUID id_;
};

// "PROFILE=<handle>,<connectivity>,<adapter id>,<name base64>"
class Profile : public ConnectionProfile, public Object {
public:
    explicit Profile(const std::string& line) {
        std::vector<std::string> parts;
        std::size_t at = 0;
        for (;;) {
            const std::size_t comma = line.find(',', at);
            parts.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos) {
                break;
            }
            at = comma + 1;
        }
        parts.resize(4);
        handle = std::atoi(parts[0].c_str());
        connectivity_ = std::atoi(parts[1].c_str());
        adapterId_ = parts[2].empty() ? std::optional<Guid>() : ParseGuid(parts[2]);
        name_ = Decoded(parts[3]);
    }
    SKYVANE_OBJECT_BODY
    HRESULT STDMETHODCALLTYPE get_ProfileName(HString* value) override { return NewString(name_, value); }
    HRESULT STDMETHODCALLTYPE GetNetworkConnectivityLevel(int* value) override {
        *value = connectivity_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unused8() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused9() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused10() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE get_NetworkAdapter(NetworkAdapter** value) override {
        *value = adapterId_ ? new Adapter(ToGuid(*adapterId_)) : nullptr;
        return S_OK;
    }

    int handle = 0;

protected:
    void* Find(REFIID iid) override {
        return IsBase(iid) || Is(iid, winrt_iid::kConnectionProfile) ? static_cast<ConnectionProfile*>(this)
                                                                     : nullptr;
    }

private:
    int connectivity_ = 0;
    std::optional<Guid> adapterId_;
    std::string name_;
};

int HandleOf(ConnectionProfile* profile) {
    // Only our own profiles reach us.
    return static_cast<Profile*>(profile)->handle;
}

class InformationFactory : public NetworkInformationStatics, public Object {
public:
    SKYVANE_OBJECT_BODY
    HRESULT STDMETHODCALLTYPE GetConnectionProfiles(VectorView<ConnectionProfile>** value) override {
        std::vector<ConnectionProfile*> profiles;
        const Answer answer = Call("profiles");
        for (auto [it, end] = answer.equal_range("PROFILE"); it != end; ++it) {
            profiles.push_back(new Profile(it->second));
        }
        *value = new List<ConnectionProfile>(ToGuid(winrt_iid::VectorViewOfProfiles()), std::move(profiles));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetInternetConnectionProfile(ConnectionProfile** value) override {
        const std::string line = Value(Call("internet"), "PROFILE");
        *value = line.empty() ? nullptr : new Profile(line);
        return S_OK;
    }

protected:
    void* Find(REFIID iid) override {
        static const GUID factory = Iid("00000035-0000-0000-c000-000000000046");
        return IsBase(iid) || IsEqualGUID(iid, factory) || Is(iid, winrt_iid::kNetworkInformationStatics)
                   ? static_cast<NetworkInformationStatics*>(this)
                   : nullptr;
    }
};

// --- asynchronous operations ------------------------------------------------------------------------

// Completes from a thread of its own once its handler is set, unless it never completes.
template <typename Base, typename Handler>
class Operation : public Base, public AsyncInfo, public Object {
public:
    Operation(const GUID& iid, bool never, HRESULT error) : iid_(iid), never_(never), error_(error) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        return Query(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
    ULONG STDMETHODCALLTYPE Release() override { return Drop(); }
    HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, GUID** iids) override {
        *count = 0;
        *iids = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HString* name) override {
        *name = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetTrustLevel(int* level) override {
        *level = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Completed(Handler* handler) override {
        if (handler_ != nullptr) {
            return static_cast<HRESULT>(0x80000018L);  // E_ILLEGAL_DELEGATE_ASSIGNMENT
        }
        handler_ = handler;
        handler_->AddRef();
        if (!never_) {
            Add();  // the thread's reference
            const HANDLE thread = CreateThread(nullptr, 0, Complete, this, 0, nullptr);
            if (thread != nullptr) {
                CloseHandle(thread);
            } else {
                Drop();
            }
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Completed(Handler** handler) override {
        *handler = handler_;
        if (handler_ != nullptr) {
            handler_->AddRef();
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Id(UINT32* id) override {
        *id = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Status(int* status) override {
        *status = status_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT* code) override {
        *code = status_ == 3 ? error_ : S_OK;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Cancel() override {
        if (status_ == kAsyncStarted) {
            status_ = kAsyncCanceled;
            canceled = true;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }

    std::atomic<bool> canceled{false};

protected:
    ~Operation() override {
        if (handler_ != nullptr) {
            handler_->Release();
        }
    }
    void* Find(REFIID iid) override {
        if (IsBase(iid) || IsEqualGUID(iid, iid_)) {
            return static_cast<Base*>(this);
        }
        return Is(iid, winrt_iid::kAsyncInfo) ? static_cast<AsyncInfo*>(this) : nullptr;
    }

private:
    static DWORD WINAPI Complete(void* self) {
        auto* operation = static_cast<Operation*>(self);
        operation->status_ = FAILED(operation->error_) ? 3 : kAsyncCompleted;
        operation->handler_->Invoke(operation, operation->status_);
        operation->Drop();
        return 0;
    }

    GUID iid_;
    bool never_;
    HRESULT error_;
    Handler* handler_ = nullptr;
    std::atomic<int> status_{kAsyncStarted};
};

class Action : public Operation<AsyncAction, AsyncActionCompletedHandler> {
public:
    explicit Action(HRESULT error = S_OK) : Operation(Iid(winrt_iid::kAsyncAction), false, error) {}
    HRESULT STDMETHODCALLTYPE GetResults() override { return S_OK; }
};

class Result : public TetheringResult, public Object {
public:
    Result(int status, std::string message) : status_(status), message_(std::move(message)) {}
    SKYVANE_OBJECT_BODY
    HRESULT STDMETHODCALLTYPE get_Status(int* value) override {
        *value = status_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_AdditionalErrorMessage(HString* value) override {
        return NewString(message_, value);
    }

protected:
    void* Find(REFIID iid) override {
        return IsBase(iid) || Is(iid, winrt_iid::kOperationResult) ? static_cast<TetheringResult*>(this)
                                                                   : nullptr;
    }

private:
    int status_;
    std::string message_;
};

class StartStop : public Operation<TetheringOperation, AsyncOperationCompletedHandler<TetheringResult>> {
public:
    StartStop(bool never, HRESULT error, int status, std::string message)
        : Operation(ToGuid(winrt_iid::AsyncOperationOfResult()), never, error),
          status_(status),
          message_(std::move(message)) {}
    HRESULT STDMETHODCALLTYPE GetResults(TetheringResult** result) override {
        *result = new Result(status_, message_);
        return S_OK;
    }

private:
    int status_;
    std::string message_;
};

// --- the tethering manager --------------------------------------------------------------------------

class Configuration : public TetheringAccessPointConfiguration,
                      public TetheringAccessPointConfiguration2,
                      public TetheringAccessPointConfiguration3,
                      public Object {
public:
    explicit Configuration(const Build& build) : build_(build) {
        const Answer answer = Call("configuration");
        ssid = Decoded(Value(answer, "SSID_B64"));
        passphrase = Decoded(Value(answer, "PASSPHRASE_B64"));
        band = Value(answer, "BAND");
        security = Value(answer, "SECURITY");
    }
    // The three interfaces share IUnknown and IInspectable.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        return Query(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
    ULONG STDMETHODCALLTYPE Release() override { return Drop(); }
    HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, GUID** iids) override {
        *count = 0;
        *iids = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HString* name) override {
        *name = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetTrustLevel(int* level) override {
        *level = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Ssid(HString* value) override { return NewString(ssid, value); }
    HRESULT STDMETHODCALLTYPE put_Ssid(HString value) override {
        ssid = TextOf(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Passphrase(HString* value) override { return NewString(passphrase, value); }
    HRESULT STDMETHODCALLTYPE put_Passphrase(HString value) override {
        passphrase = TextOf(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsBandSupported(int value, Boolean* result) override {
        return Supported("band " + std::to_string(value), result);
    }
    HRESULT STDMETHODCALLTYPE get_Band(int* value) override {
        *value = std::atoi(band.c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Band(int value) override {
        band = std::to_string(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsAuthenticationKindSupported(int value, Boolean* result) override {
        return Supported("security " + std::to_string(value), result);
    }
    HRESULT STDMETHODCALLTYPE get_AuthenticationKind(int* value) override {
        *value = std::atoi(security.c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_AuthenticationKind(int value) override {
        security = std::to_string(value);
        return S_OK;
    }
    // Two interfaces declare a slot 7 that the helper never calls.
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }

    std::string ssid, passphrase, band, security;

protected:
    void* Find(REFIID iid) override {
        if (IsBase(iid) || Is(iid, winrt_iid::kAccessPointConfiguration)) {
            return static_cast<TetheringAccessPointConfiguration*>(this);
        }
        if (build_.bands && Is(iid, winrt_iid::kAccessPointConfiguration2)) {
            return static_cast<TetheringAccessPointConfiguration2*>(this);
        }
        if (build_.security && Is(iid, winrt_iid::kAccessPointConfiguration3)) {
            return static_cast<TetheringAccessPointConfiguration3*>(this);
        }
        return nullptr;
    }

private:
    static HRESULT Supported(const std::string& call, Boolean* result) {
        const Answer answer = Call(call);
        *result = Value(answer, "VALUE") == "1" ? 1 : 0;
        return FailureOf(answer);
    }

    Build build_;
};

class HostEntry : public HostName, public Object {
public:
    explicit HostEntry(std::string name) : name_(std::move(name)) {}
    SKYVANE_OBJECT_BODY
    HRESULT STDMETHODCALLTYPE Unused6() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE get_DisplayName(HString* value) override { return NewString(name_, value); }

protected:
    void* Find(REFIID iid) override {
        return IsBase(iid) || Is(iid, winrt_iid::kHostName) ? static_cast<HostName*>(this) : nullptr;
    }

private:
    std::string name_;
};

class Client : public TetheringClient, public Object {
public:
    explicit Client(const std::string& line) {
        const std::size_t comma = line.find(',');
        mac_ = line.substr(0, comma);
        const std::string names =
            comma == std::string::npos ? std::string() : Decoded(line.substr(comma + 1));
        std::size_t at = 0;
        while (at < names.size()) {
            std::size_t end = names.find('\n', at);
            names_.push_back(names.substr(at, end == std::string::npos ? std::string::npos : end - at));
            at = end == std::string::npos ? names.size() : end + 1;
        }
    }
    SKYVANE_OBJECT_BODY
    HRESULT STDMETHODCALLTYPE get_MacAddress(HString* value) override { return NewString(mac_, value); }
    HRESULT STDMETHODCALLTYPE get_HostNames(VectorView<HostName>** value) override {
        std::vector<HostName*> names;
        for (const std::string& name : names_) {
            names.push_back(new HostEntry(name));
        }
        *value = new List<HostName>(ToGuid(winrt_iid::VectorViewOfHostNames()), std::move(names));
        return S_OK;
    }

protected:
    void* Find(REFIID iid) override {
        return IsBase(iid) || Is(iid, winrt_iid::kTetheringClient) ? static_cast<TetheringClient*>(this)
                                                                   : nullptr;
    }

private:
    std::string mac_;
    std::vector<std::string> names_;
};

class Manager : public TetheringManager, public TetheringClientManager, public Object {
public:
    explicit Manager(const Build& build) : build_(build) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        return Query(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
    ULONG STDMETHODCALLTYPE Release() override { return Drop(); }
    HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, GUID** iids) override {
        *count = 0;
        *iids = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HString* name) override {
        *name = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetTrustLevel(int* level) override {
        *level = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_MaxClientCount(UINT32* value) override {
        *value = static_cast<UINT32>(std::atoi(Value(Call("manager"), "MAX").c_str()));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ClientCount(UINT32* value) override {
        *value = static_cast<UINT32>(std::atoi(Value(Call("manager"), "CLIENTS").c_str()));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_TetheringOperationalState(int* value) override {
        *value = std::atoi(Value(Call("manager"), "STATE").c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    GetCurrentAccessPointConfiguration(TetheringAccessPointConfiguration** value) override {
        *value = new Configuration(build_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ConfigureAccessPointAsync(TetheringAccessPointConfiguration* configuration,
                                                        AsyncAction** action) override {
        const auto* c = static_cast<Configuration*>(configuration);
        Call("configure " + EncodeBase64(c->ssid) + " " + EncodeBase64(c->passphrase) + " " +
             (build_.bands && !c->band.empty() ? c->band : "-") + " " +
             (build_.security && !c->security.empty() ? c->security : "-"));
        *action = new Action();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE StartTetheringAsync(TetheringOperation** operation) override {
        return Begin("start", operation);
    }
    HRESULT STDMETHODCALLTYPE StopTetheringAsync(TetheringOperation** operation) override {
        return Begin("stop", operation);
    }
    HRESULT STDMETHODCALLTYPE GetTetheringClients(VectorView<TetheringClient>** value) override {
        std::vector<TetheringClient*> clients;
        const Answer answer = Call("clients");
        for (auto [it, end] = answer.equal_range("CLIENT"); it != end; ++it) {
            clients.push_back(new Client(it->second));
        }
        *value = new List<TetheringClient>(ToGuid(winrt_iid::VectorViewOfClients()), std::move(clients));
        return S_OK;
    }

protected:
    void* Find(REFIID iid) override {
        if (IsBase(iid) || Is(iid, winrt_iid::kTetheringManager)) {
            return static_cast<TetheringManager*>(this);
        }
        return Is(iid, winrt_iid::kTetheringClientManager) ? static_cast<TetheringClientManager*>(this)
                                                           : nullptr;
    }

private:
    static HRESULT Begin(const std::string& call, TetheringOperation** operation) {
        const Answer answer = Call(call);
        *operation =
            new StartStop(Value(answer, "NEVER") == "1", FailureOf(answer),
                          std::atoi(Value(answer, "STATUS").c_str()), Decoded(Value(answer, "MESSAGE_B64")));
        return S_OK;
    }

    Build build_;
};

class TetheringFactory : public TetheringManagerStatics2, public TetheringManagerStatics4, public Object {
public:
    TetheringFactory() : build_(AskBuild()) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        return Query(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return Add(); }
    ULONG STDMETHODCALLTYPE Release() override { return Drop(); }
    HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, GUID** iids) override {
        *count = 0;
        *iids = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HString* name) override {
        *name = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetTrustLevel(int* level) override {
        *level = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTetheringCapabilityFromConnectionProfile(ConnectionProfile* profile,
                                                                          int* capability) override {
        *capability =
            std::atoi(Value(Call("capability " + std::to_string(HandleOf(profile))), "VALUE").c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CreateFromConnectionProfile(ConnectionProfile* profile,
                                                          TetheringManager** manager) override {
        *manager = nullptr;
        const HRESULT failed = FailureOf(Call("open " + std::to_string(HandleOf(profile))));
        if (FAILED(failed)) {
            return failed;
        }
        *manager = new Manager(build_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsNoConnectionsTimeoutEnabled(Boolean* result) override {
        *result = Value(Call("idle"), "VALUE") == "1" ? 1 : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnableNoConnectionsTimeoutAsync(AsyncAction** action) override {
        Call("idle-set 1");
        *action = new Action();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeoutAsync(AsyncAction** action) override {
        Call("idle-set 0");
        *action = new Action();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused9() override { return NotCalled(); }

protected:
    void* Find(REFIID iid) override {
        static const GUID factory = Iid("00000035-0000-0000-c000-000000000046");
        if (IsBase(iid) || IsEqualGUID(iid, factory) || Is(iid, winrt_iid::kTetheringManagerStatics2)) {
            return static_cast<TetheringManagerStatics2*>(this);
        }
        // Build 19041's statics exist only from that build on.
        return build_.idle && Is(iid, winrt_iid::kTetheringManagerStatics4)
                   ? static_cast<TetheringManagerStatics4*>(this)
                   : nullptr;
    }

private:
    Build build_;
};

}  // namespace

// Wine's combase asks this for a class's factory, then the factory for the IID the caller wants.
extern "C" __declspec(dllexport) HRESULT WINAPI DllGetActivationFactory(HString classId, IUnknown** factory) {
    const std::string name = TextOf(classId);
    *factory = nullptr;
    // A machine without WinRT (an old Windows) has neither class.
    if (Value(Call("build"), "WINRT") != "1") {
        return REGDB_E_CLASSNOTREG;
    }
    if (name == "Windows.Networking.Connectivity.NetworkInformation") {
        *factory = static_cast<NetworkInformationStatics*>(new InformationFactory());
    } else if (name == "Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager") {
        *factory = static_cast<TetheringManagerStatics2*>(new TetheringFactory());
    } else {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() {
    return S_FALSE;
}
