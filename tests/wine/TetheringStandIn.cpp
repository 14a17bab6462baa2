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
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ListenerClient.h"
#include "core/text/Base64.h"
#include "core/text/Split.h"
#include "core/text/Utf8.h"
#include "core/winrt/TetheringIids.h"
#include "helper/ComObject.h"
#include "helper/Iids.h"
#include "helper/WinRtAbi.h"

// The objects implement COM interfaces, which are released, never deleted through a pointer.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

using namespace skyvane;
using namespace skyvane::winrt;

namespace {

// --- the simulated host ---------------------------------------------------------------------------

using Answer = std::multimap<std::string, std::string>;

// One call to the simulated machine: its KEY=VALUE lines; none when no one answered.
Answer Call(const std::string& call) {
    // A multimap, because keys such as PROFILE and CLIENT come once per item and all of their
    // lines must be kept.
    Answer answer;
    const wine_stage::ListenerAnswer reply =
        wine_stage::RunOnSimulatedHost("winrt-tethering " + call, "/", "");
    const std::string& out = reply.out;
    std::size_t at = 0;
    // After a failure the loop is not entered, so output that arrived only in part is never
    // parsed.
    while (reply.failure == wine_stage::ListenerFailure::None && at < out.size()) {
        // A last line without a line break gives npos here: it is taken to the end of the text,
        // and `at` then moves to the size, which ends the loop.
        std::size_t end = out.find('\n', at);
        std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? out.size() : end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Only the first '=' separates, so base64 padding stays in the value: "SSID_B64=YWI="
        // gives the key SSID_B64 and the value "YWI=".
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            answer.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return answer;
}

// Meant for keys that come once. A missing key and an empty value look the same to the caller;
// repeated keys are walked with equal_range instead.
std::string Value(const Answer& answer, const std::string& key) {
    const auto found = answer.find(key);
    return found == answer.end() ? std::string() : found->second;
}

// The HRESULT a failed call carries, or S_OK.
HRESULT FailureOf(const Answer& answer) {
    // The text is hexadecimal and read as unsigned, because failure codes have the top bit set:
    // "80070005" becomes 0x80070005, a negative HRESULT that FAILED recognises. A signed 32-bit
    // parse would stop at 0x7FFFFFFF.
    const std::string text = Value(answer, "HRESULT");
    return text.empty() ? S_OK : static_cast<HRESULT>(std::strtoul(text.c_str(), nullptr, 16));
}

// Text that is not valid base64 gives an empty string, whatever the decoder may have left in
// `text`.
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
        // GetModuleHandleW finds only a module that is already loaded and adds no reference to it.
        // That holds here because combase is what loads this library and calls its exports.
        const HMODULE combase = GetModuleHandleW(L"combase.dll");
        create =
            reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(combase, "WindowsCreateString")));
        raw = reinterpret_cast<Raw>(
            reinterpret_cast<void*>(GetProcAddress(combase, "WindowsGetStringRawBuffer")));
    }
};

// The lookup happens once, at the first string; initialising a local static is thread-safe, so
// calls from several threads can share it.
const Strings& Hstrings() {
    static const Strings strings;
    return strings;
}

// WinRT represents the empty string by a null HString, so empty text succeeds without creating
// anything. Text that cannot be decoded is treated as empty too. A string that is created belongs
// to the caller.
HRESULT NewString(const std::string& utf8, HString* out) {
    *out = nullptr;
    const std::wstring wide = DecodeUtf8KeepingLoneSurrogates(utf8).value_or(std::wstring());
    return wide.empty() ? S_OK : Hstrings().create(wide.c_str(), static_cast<UINT32>(wide.size()), out);
}

// A null handle is the empty string. The raw buffer still belongs to the HString, so its
// characters are copied out, by length rather than up to a terminator.
std::string TextOf(HString text) {
    if (text == nullptr) {
        return {};
    }
    UINT32 length = 0;
    const wchar_t* raw = Hstrings().raw(text, &length);
    return raw != nullptr ? EncodeUtf8(std::wstring(raw, length)) : std::string();
}

// --- objects ----------------------------------------------------------------------------------------

bool Is(REFIID iid, const char* text) {
    return IsEqualGUID(iid, Iid(text));
}

// What every object answers for: IUnknown, IInspectable and IAgileObject (calls come from any
// thread); an activation factory also IActivationFactory.
bool IsBase(REFIID iid) {
    static const GUID inspectable = Iid("af86e2e0-b12d-4c6a-9c5a-d7aa65101e90");
    return IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, inspectable) ||
           Is(iid, winrt_iid::kAgileObject);
}

bool IsFactory(REFIID iid) {
    static const GUID factory = Iid("00000035-0000-0000-c000-000000000046");
    return IsBase(iid) || IsEqualGUID(iid, factory);
}

// IUnknown (its count in ComObject) and IInspectable, once for all the interfaces an object
// implements (the first of them stands for IUnknown). By default it answers for the first interface's IID,
// given at construction; an object of more interfaces gives each of theirs in its own `Find`.
template <typename First, typename... More>
class Implements : public ComObject<First, More...> {
public:
    explicit Implements(const GUID& iid = GUID{}) : iid_(iid) {}

    // `Find` decides which interface pointer fits and takes no reference; the one the caller
    // receives is added here, after the pointer is known not to be null. Objects with further
    // interfaces therefore override `Find` and leave this method alone.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = Find(iid);
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        this->AddRef();
        return S_OK;
    }
    // Reports an empty list, so a caller learns of interfaces only through QueryInterface.
    HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, GUID** iids) override {
        *count = 0;
        *iids = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HString* name) override {
        *name = nullptr;
        return E_NOTIMPL;
    }
    // Level 0 is WinRT's BaseTrust.
    HRESULT STDMETHODCALLTYPE GetTrustLevel(int* level) override {
        *level = 0;
        return S_OK;
    }

protected:
    // The cast has to happen before the pointer becomes a void*: an object with several interfaces
    // holds each at its own address, and a plain `this` need not be that of the first.
    First* Self() { return static_cast<First*>(this); }
    // Overrides end by calling this version, so the base IIDs and the IID given at construction
    // stay answered by the first interface.
    virtual void* Find(REFIID iid) { return IsBase(iid) || IsEqualGUID(iid, iid_) ? Self() : nullptr; }

private:
    GUID iid_;
};

// A slot of Windows' interface that the helper never calls.
HRESULT NotCalled() {
    return E_NOTIMPL;
}

// What the simulated build has, asked once per activation.
struct Build {
    // Each flag opens one optional interface in a `Find`: `idle` TetheringManagerStatics4, `bands`
    // TetheringAccessPointConfiguration2 and `security` TetheringAccessPointConfiguration3.
    bool idle = false;
    bool bands = false;
    bool security = false;
};

// Only "1" switches a feature on, so with no answer from the machine all three stay off and just
// the basic interfaces are offered.
Build AskBuild() {
    const Answer answer = Call("build");
    return Build{Value(answer, "IDLE") == "1", Value(answer, "BANDS") == "1",
                 Value(answer, "SECURITY") == "1"};
}

// Comma-separated fields; a missing one reads as empty.
std::vector<std::string> Fields(const std::string& line, std::size_t count) {
    // The resize makes indexing up to `count` valid for a short line and drops surplus fields.
    // With a count of 4, "7,4" gives "7", "4" and two empty strings.
    std::vector<std::string> parts = SplitAt(line, ',');
    parts.resize(count);
    return parts;
}

// A read-only snapshot of pointers. It takes over one reference to each item without adding its
// own, and gives it back in the destructor, so whoever builds the vector must not release the
// items.
template <typename T>
class List : public Implements<VectorView<T>> {
public:
    List(const GUID& iid, std::vector<T*> items) : Implements<VectorView<T>>(iid), items_(std::move(items)) {}
    ~List() override {
        for (T* item : items_) {
            item->Release();
        }
    }
    // The caller gets a reference of its own, so an item may outlive the list. With two items,
    // indexes 0 and 1 succeed and 2 is out of bounds; an empty list refuses any index.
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

private:
    std::vector<T*> items_;
};

// IUnknown and IInspectable fill slots 0 to 5 of a WinRT interface, so its own methods begin at 6.
// The unused methods carry their slot numbers and only keep the class complete; the adapter id is
// the one value served.
class Adapter : public Implements<NetworkAdapter> {
public:
    explicit Adapter(const GUID& id) : Implements(Iid(winrt_iid::kNetworkAdapter)), id_(id) {}
    HRESULT STDMETHODCALLTYPE Unused6() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused8() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused9() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE get_NetworkAdapterId(GUID* value) override {
        *value = id_;
        return S_OK;
    }

private:
    GUID id_;
};

// "PROFILE=<handle>,<connectivity>,<adapter id>,<name base64>"
class Profile : public Implements<ConnectionProfile> {
public:
    // The line is parsed once and the getters answer from the copy. "2,3,,V2lGaQ==" gives handle
    // 2, connectivity level 3, no adapter and the name "WiFi".
    explicit Profile(const std::string& line) : Implements(Iid(winrt_iid::kConnectionProfile)) {
        const std::vector<std::string> parts = Fields(line, 4);
        handle = std::atoi(parts[0].c_str());
        connectivity_ = std::atoi(parts[1].c_str());
        adapterId_ = parts[2].empty() ? std::optional<Guid>() : ParseGuid(parts[2]);
        name_ = Decoded(parts[3]);
    }
    HRESULT STDMETHODCALLTYPE get_ProfileName(HString* value) override { return NewString(name_, value); }
    HRESULT STDMETHODCALLTYPE GetNetworkConnectivityLevel(int* value) override {
        *value = connectivity_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Unused8() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused9() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused10() override { return NotCalled(); }
    // A profile without an adapter id succeeds with a null adapter, so the caller has to check the
    // pointer as well as the HRESULT.
    HRESULT STDMETHODCALLTYPE get_NetworkAdapter(NetworkAdapter** value) override {
        *value = adapterId_ ? new Adapter(ToGuid(*adapterId_)) : nullptr;
        return S_OK;
    }

    // The machine's own number for this profile. It is public for `HandleOf`, which reads it when
    // a profile comes back as an argument.
    int handle = 0;

private:
    int connectivity_ = 0;
    std::optional<Guid> adapterId_;
    std::string name_;
};

// The number goes back to the machine in the `capability` and `open` calls, which is how it learns
// which profile is meant.
int HandleOf(ConnectionProfile* profile) {
    // Only our own profiles reach us.
    return static_cast<Profile*>(profile)->handle;
}

class InformationFactory : public Implements<NetworkInformationStatics> {
public:
    InformationFactory() : Implements(Iid(winrt_iid::kNetworkInformationStatics)) {}
    // Asks the machine anew at each call and builds fresh objects, so a list handed out earlier
    // does not change.
    HRESULT STDMETHODCALLTYPE GetConnectionProfiles(VectorView<ConnectionProfile>** value) override {
        std::vector<ConnectionProfile*> profiles;
        const Answer answer = Call("profiles");
        // Equal keys keep the order in which they were inserted, so the profiles appear in the
        // order the machine listed them.
        for (auto [it, end] = answer.equal_range("PROFILE"); it != end; ++it) {
            profiles.push_back(new Profile(it->second));
        }
        *value = new List<ConnectionProfile>(ToGuid(winrt_iid::VectorViewOfProfiles()), std::move(profiles));
        return S_OK;
    }
    // No PROFILE line means there is no internet connection, which is reported as success with a
    // null profile.
    HRESULT STDMETHODCALLTYPE GetInternetConnectionProfile(ConnectionProfile** value) override {
        const std::string line = Value(Call("internet"), "PROFILE");
        *value = line.empty() ? nullptr : new Profile(line);
        return S_OK;
    }

protected:
    // A factory must also answer for IActivationFactory, which the inherited `Find` does not know.
    void* Find(REFIID iid) override { return IsFactory(iid) ? Self() : Implements::Find(iid); }
};

// --- asynchronous operations ------------------------------------------------------------------------

// Completes from a thread of its own once its handler is set, unless it never completes.
template <typename Base, typename Handler>
class Operation : public Implements<Base, AsyncInfo> {
public:
    // `never` keeps the completion thread from being started; `error` decides whether a completion
    // ends as Completed or as Error.
    Operation(const GUID& iid, bool never, HRESULT error)
        : Implements<Base, AsyncInfo>(iid), never_(never), error_(error) {}
    HRESULT STDMETHODCALLTYPE put_Completed(Handler* handler) override {
        // An operation takes one handler in its life; a second assignment is refused, so the
        // completion thread never sees the pointer change.
        if (handler_ != nullptr) {
            return static_cast<HRESULT>(0x80000018L);  // E_ILLEGAL_DELEGATE_ASSIGNMENT
        }
        // Stored and referenced before the thread is created, because the thread may call the
        // handler at once.
        handler_ = handler;
        handler_->AddRef();
        if (!never_) {
            // Added before CreateThread, since the thread can finish and release its reference
            // before that call returns, and the caller may let go of the operation while it runs.
            this->AddRef();  // the thread's reference
            const HANDLE thread = CreateThread(nullptr, 0, Complete, this, 0, nullptr);
            if (thread != nullptr) {
                // Closing the handle does not stop the thread; it only gives up a handle nobody
                // waits on.
                CloseHandle(thread);
            } else {
                // No thread exists to give the reference back, so it is released here.
                this->Release();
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
    // The status is atomic because the completion thread writes it while callers on other threads
    // may read it.
    HRESULT STDMETHODCALLTYPE get_Status(int* status) override {
        *status = status_;
        return S_OK;
    }
    // The stored error shows only once the status is Error; an operation still running, completed
    // or cancelled reports S_OK.
    HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT* code) override {
        *code = status_ == kAsyncError ? error_ : S_OK;
        return S_OK;
    }
    // The exchange succeeds only while the operation is still Started, so cancelling one that has
    // already completed or failed leaves its status alone. The handler is not called from here.
    HRESULT STDMETHODCALLTYPE Cancel() override {
        int started = kAsyncStarted;
        status_.compare_exchange_strong(started, kAsyncCanceled);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }

protected:
    // Gives back the reference taken in put_Completed; an operation that was never given a handler
    // has nothing to release.
    ~Operation() override {
        if (handler_ != nullptr) {
            handler_->Release();
        }
    }
    // AsyncInfo is the second interface and lies at its own address, so it needs its own cast;
    // other IIDs go to the inherited version.
    void* Find(REFIID iid) override {
        return Is(iid, winrt_iid::kAsyncInfo) ? static_cast<AsyncInfo*>(this)
                                              : Implements<Base, AsyncInfo>::Find(iid);
    }

private:
    static constexpr int kAsyncError = 3;

    // The status is set before the handler is called, so a handler that asks for it sees the final
    // value. The thread's reference goes last, since that release may destroy the operation.
    static DWORD WINAPI Complete(void* self) {
        auto* operation = static_cast<Operation*>(self);
        operation->status_ = FAILED(operation->error_) ? kAsyncError : kAsyncCompleted;
        operation->handler_->Invoke(operation, operation->status_);
        operation->Release();
        return 0;
    }

    bool never_;
    HRESULT error_;
    Handler* handler_ = nullptr;
    std::atomic<int> status_{kAsyncStarted};
};

// The work is already done when one of these is created: the methods that return it call the
// machine first. It only brings the completion, always as a success.
class Action : public Operation<AsyncAction, AsyncActionCompletedHandler> {
public:
    Action() : Operation(Iid(winrt_iid::kAsyncAction), false, S_OK) {}
    HRESULT STDMETHODCALLTYPE GetResults() override { return S_OK; }
};

// Carries the machine's own verdict on a start or stop. This is separate from the operation's
// HRESULT: an operation can complete normally and still hold a status and message that tell of a
// refusal.
class Result : public Implements<TetheringResult> {
public:
    Result(int status, std::string message)
        : Implements(Iid(winrt_iid::kOperationResult)), status_(status), message_(std::move(message)) {}
    HRESULT STDMETHODCALLTYPE get_Status(int* value) override {
        *value = status_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_AdditionalErrorMessage(HString* value) override {
        return NewString(message_, value);
    }

private:
    int status_;
    std::string message_;
};

// `never` and `error` steer the asynchronous part in the base class, while the status and message
// wait here for GetResults, which makes a new Result for the caller at each call.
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

class Configuration : public Implements<TetheringAccessPointConfiguration, TetheringAccessPointConfiguration2,
                                        TetheringAccessPointConfiguration3> {
public:
    // Takes a snapshot of the machine's settings. The setters change only this object; nothing
    // reaches the machine until the object is passed to ConfigureAccessPointAsync.
    explicit Configuration(const Build& build)
        : Implements(Iid(winrt_iid::kAccessPointConfiguration)), build_(build) {
        const Answer answer = Call("configuration");
        ssid = Decoded(Value(answer, "SSID_B64"));
        passphrase = Decoded(Value(answer, "PASSPHRASE_B64"));
        // Band and security stay text, so that a value the machine did not give remains empty and
        // can be told from 0 when the settings are sent back.
        band = Value(answer, "BAND");
        security = Value(answer, "SECURITY");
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
    HRESULT STDMETHODCALLTYPE get_Band(int* value) override { return Number(band, value); }
    HRESULT STDMETHODCALLTYPE put_Band(int value) override { return SetNumber(band, value); }
    HRESULT STDMETHODCALLTYPE IsAuthenticationKindSupported(int value, Boolean* result) override {
        return Supported("security " + std::to_string(value), result);
    }
    HRESULT STDMETHODCALLTYPE get_AuthenticationKind(int* value) override { return Number(security, value); }
    HRESULT STDMETHODCALLTYPE put_AuthenticationKind(int value) override {
        return SetNumber(security, value);
    }
    // Two interfaces declare a slot 7 that the helper never calls.
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }

    // Public because Manager reads them directly when it applies the configuration.
    std::string ssid, passphrase, band, security;

protected:
    // The class implements all three interfaces whatever the build, so this is where a missing
    // feature becomes E_NOINTERFACE. The two optional ones are separate bases and each needs its
    // own cast.
    void* Find(REFIID iid) override {
        if (build_.bands && Is(iid, winrt_iid::kAccessPointConfiguration2)) {
            return static_cast<TetheringAccessPointConfiguration2*>(this);
        }
        if (build_.security && Is(iid, winrt_iid::kAccessPointConfiguration3)) {
            return static_cast<TetheringAccessPointConfiguration3*>(this);
        }
        return Implements::Find(iid);
    }

private:
    // The value and the HRESULT come from the same answer. "VALUE=1" gives 1 and S_OK; an answer
    // with only "HRESULT=80070057" gives 0 and that failure.
    static HRESULT Supported(const std::string& call, Boolean* result) {
        const Answer answer = Call(call);
        *result = Value(answer, "VALUE") == "1" ? 1 : 0;
        return FailureOf(answer);
    }
    // Empty text reads as 0, so a value the machine did not give still succeeds.
    static HRESULT Number(const std::string& text, int* value) {
        *value = std::atoi(text.c_str());
        return S_OK;
    }
    static HRESULT SetNumber(std::string& text, int value) {
        text = std::to_string(value);
        return S_OK;
    }

    Build build_;
};

class HostEntry : public Implements<HostName> {
public:
    explicit HostEntry(std::string name) : Implements(Iid(winrt_iid::kHostName)), name_(std::move(name)) {}
    HRESULT STDMETHODCALLTYPE Unused6() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE get_DisplayName(HString* value) override { return NewString(name_, value); }

private:
    std::string name_;
};

// "CLIENT=<mac>,<host names base64, one a line>"
class Client : public Implements<TetheringClient> {
public:
    // The decoded names are split at line breaks. "phone\nphone.lan" gives two names, a break at
    // the very end adds none, and an empty field leaves the client without names.
    explicit Client(const std::string& line) : Implements(Iid(winrt_iid::kTetheringClient)) {
        const std::vector<std::string> parts = Fields(line, 2);
        mac_ = parts[0];
        const std::string names = Decoded(parts[1]);
        std::size_t at = 0;
        while (at < names.size()) {
            std::size_t end = names.find('\n', at);
            names_.push_back(names.substr(at, end == std::string::npos ? std::string::npos : end - at));
            at = end == std::string::npos ? names.size() : end + 1;
        }
    }
    HRESULT STDMETHODCALLTYPE get_MacAddress(HString* value) override { return NewString(mac_, value); }
    // Builds new entries for each call; the list takes over their references.
    HRESULT STDMETHODCALLTYPE get_HostNames(VectorView<HostName>** value) override {
        std::vector<HostName*> names;
        for (const std::string& name : names_) {
            names.push_back(new HostEntry(name));
        }
        *value = new List<HostName>(ToGuid(winrt_iid::VectorViewOfHostNames()), std::move(names));
        return S_OK;
    }

private:
    std::string mac_;
    std::vector<std::string> names_;
};

// Keeps nothing but the build's features. State, counts and clients are asked of the machine at
// each call, so a change there shows at the next question.
class Manager : public Implements<TetheringManager, TetheringClientManager> {
public:
    explicit Manager(const Build& build) : Implements(Iid(winrt_iid::kTetheringManager)), build_(build) {}
    HRESULT STDMETHODCALLTYPE get_MaxClientCount(UINT32* value) override { return Count("MAX", value); }
    HRESULT STDMETHODCALLTYPE get_ClientCount(UINT32* value) override { return Count("CLIENTS", value); }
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
        // The cast is unchecked and relies on the configuration having come from
        // GetCurrentAccessPointConfiguration.
        const auto* c = static_cast<Configuration*>(configuration);
        // Base64 keeps spaces in a name or passphrase from splitting the command line. A "-" holds
        // the place of a value that is empty or that the build lacks: "ab" and "12345678" with
        // band 1 and no security become "configure YWI= MTIzNDU2Nzg= 1 -".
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
    // An answer without CLIENT lines gives an empty list, not a null one.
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
    // Unlike the optional interfaces of the configuration, the client list is offered on any
    // build.
    void* Find(REFIID iid) override {
        return Is(iid, winrt_iid::kTetheringClientManager) ? static_cast<TetheringClientManager*>(this)
                                                           : Implements::Find(iid);
    }

private:
    // Both counts come from the same `manager` answer under different keys; a missing key counts
    // as 0.
    static HRESULT Count(const char* key, UINT32* value) {
        *value = static_cast<UINT32>(std::atoi(Value(Call("manager"), key).c_str()));
        return S_OK;
    }
    // The machine acts during this call, and the operation returned only delivers the outcome.
    // "NEVER=1" leaves it Started, a failing HRESULT ends it as Error, and otherwise it completes
    // with STATUS and the decoded message. The call itself succeeds in all three cases.
    static HRESULT Begin(const std::string& call, TetheringOperation** operation) {
        const Answer answer = Call(call);
        *operation =
            new StartStop(Value(answer, "NEVER") == "1", FailureOf(answer),
                          std::atoi(Value(answer, "STATUS").c_str()), Decoded(Value(answer, "MESSAGE_B64")));
        return S_OK;
    }

    Build build_;
};

// Asks for the build once, when it is created, and passes the same answer on to its managers and
// their configurations, so that the features seen through one factory agree with each other.
class TetheringFactory : public Implements<TetheringManagerStatics2, TetheringManagerStatics4> {
public:
    TetheringFactory() : Implements(Iid(winrt_iid::kTetheringManagerStatics2)), build_(AskBuild()) {}
    HRESULT STDMETHODCALLTYPE GetTetheringCapabilityFromConnectionProfile(ConnectionProfile* profile,
                                                                          int* capability) override {
        *capability =
            std::atoi(Value(Call("capability " + std::to_string(HandleOf(profile))), "VALUE").c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CreateFromConnectionProfile(ConnectionProfile* profile,
                                                          TetheringManager** manager) override {
        *manager = nullptr;
        // The machine decides whether the profile can be shared. Its failure code goes straight to
        // the caller, with the manager already set to null.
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
        return SetIdleSwitch(true, action);
    }
    HRESULT STDMETHODCALLTYPE DisableNoConnectionsTimeoutAsync(AsyncAction** action) override {
        return SetIdleSwitch(false, action);
    }
    HRESULT STDMETHODCALLTYPE Unused7() override { return NotCalled(); }
    HRESULT STDMETHODCALLTYPE Unused9() override { return NotCalled(); }

protected:
    // IActivationFactory and the base IIDs lead to the first interface. TetheringManagerStatics4
    // is the second base, hence the separate cast, and is offered only when the machine reports
    // `idle`.
    void* Find(REFIID iid) override {
        if (IsFactory(iid)) {
            return Self();
        }
        // Build 19041's statics exist only from that build on.
        return build_.idle && Is(iid, winrt_iid::kTetheringManagerStatics4)
                   ? static_cast<TetheringManagerStatics4*>(this)
                   : Implements::Find(iid);
    }

private:
    // The switch is set before the action exists, so its completion only confirms a change already
    // made.
    static HRESULT SetIdleSwitch(bool enabled, AsyncAction** action) {
        Call(enabled ? "idle-set 1" : "idle-set 0");
        *action = new Action();
        return S_OK;
    }

    Build build_;
};

}  // namespace

// Wine's combase asks this for a class's factory, then the factory for the IID the caller wants.
extern "C" __declspec(dllexport) HRESULT WINAPI DllGetActivationFactory(HString classId, IUnknown** factory) {
    // The name is copied out first, then the machine is asked whether it has WinRT at all. A
    // machine that does not answer counts as one without it.
    const std::string name = TextOf(classId);
    *factory = nullptr;
    // A machine without WinRT (an old Windows) has neither class.
    if (Value(Call("build"), "WINRT") != "1") {
        return REGDB_E_CLASSNOTREG;
    }
    // The cast names one interface because TetheringFactory implements two, which makes a direct
    // conversion to IUnknown ambiguous. The new object's first reference passes to the caller.
    if (name == "Windows.Networking.Connectivity.NetworkInformation") {
        *factory = static_cast<NetworkInformationStatics*>(new InformationFactory());
    } else if (name == "Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager") {
        *factory = static_cast<TetheringManagerStatics2*>(new TetheringFactory());
    } else {
        // A class this library does not implement is told apart from a machine without WinRT by
        // its own code.
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return S_OK;
}

// S_FALSE asks the caller to keep the library loaded. Completion threads run code in it and
// objects may still be held, and nothing here counts either of them.
extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() {
    return S_FALSE;
}
