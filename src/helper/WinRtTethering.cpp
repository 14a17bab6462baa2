#include "helper/WinRtTethering.h"

#include "core/winrt/TetheringIids.h"
#include "helper/AsyncWait.h"
#include "helper/Iids.h"

namespace skyvane::winrt {
namespace {

constexpr const wchar_t* kNetworkInformationClass = L"Windows.Networking.Connectivity.NetworkInformation";
constexpr const wchar_t* kTetheringManagerClass =
    L"Windows.Networking.NetworkOperators.NetworkOperatorTetheringManager";
// Where Windows keeps each network adapter's connection name.
constexpr const wchar_t* kNetworkKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}";

template <typename T>
TetheringCall<T> Failure(HRESULT hr) {
    return TetheringCall<T>::Fail(
        TetheringFailure{false, static_cast<std::uint32_t>(hr), HresultMessage(hr)});
}

template <typename T>
TetheringCall<T> FromWait(const Waited& waited) {
    if (waited.result == WaitResult::TimedOut) {
        return TetheringCall<T>::Fail(TetheringFailure{true, 0, ""});
    }
    return Failure<T>(waited.error);
}

std::string AdapterIdText(const GUID& id) {
    wchar_t text[40] = {};
    StringFromGUID2(id, text, 40);
    std::string narrow;
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        narrow += static_cast<char>(*c >= L'A' && *c <= L'Z' ? *c - L'A' + L'a' : *c);
    }
    return narrow;
}

}  // namespace

std::string WinRtTethering::Unavailable() {
    if (checked_) {
        return unavailable_;
    }
    checked_ = true;
    if (!combase_.Loaded()) {
        unavailable_ = combase_.Error();
        return unavailable_;
    }
    HRESULT hr = combase_.GetActivationFactory(
        kNetworkInformationClass, Iid(winrt_iid::kNetworkInformationStatics), information_.PutVoid());
    if (SUCCEEDED(hr)) {
        hr = combase_.GetActivationFactory(kTetheringManagerClass, Iid(winrt_iid::kTetheringManagerStatics2),
                                           statics_.PutVoid());
        if (FAILED(hr)) {
            unavailable_ =
                "RoGetActivationFactory(Windows.Networking.NetworkOperators."
                "NetworkOperatorTetheringManager): ";
        }
    } else {
        unavailable_ = "RoGetActivationFactory(Windows.Networking.Connectivity.NetworkInformation): ";
    }
    if (FAILED(hr)) {
        char code[16];
        wsprintfA(code, " (0x%08lX)", static_cast<unsigned long>(hr));
        unavailable_ += HresultMessage(hr) + code;
        return unavailable_;
    }
    // Build 19041's statics: the idle switch-off.
    if (FAILED(statics_->QueryInterface(Iid(winrt_iid::kTetheringManagerStatics4), statics4_.PutVoid()))) {
        statics4_.Reset();
    }
    return unavailable_;
}

ConnectionProfileFacts WinRtTethering::Describe(ConnectionProfile* profile, std::size_t handle) {
    ConnectionProfileFacts facts;
    facts.handle = handle;
    HString name = nullptr;
    if (SUCCEEDED(profile->get_ProfileName(&name))) {
        facts.nameUtf8 = Utf8FromWide(combase_.Take(name));
    }
    int level = kConnectivityNone;
    if (SUCCEEDED(profile->GetNetworkConnectivityLevel(&level))) {
        facts.connectivity = level;
    }
    Ref<NetworkAdapter> adapter;
    GUID id{};
    if (SUCCEEDED(profile->get_NetworkAdapter(adapter.Put())) && adapter &&
        SUCCEEDED(adapter->get_NetworkAdapterId(&id))) {
        facts.adapterId = AdapterIdText(id);
    }
    return facts;
}

TetheringCall<std::vector<ConnectionProfileFacts>> WinRtTethering::Profiles() {
    profiles_.clear();
    Ref<VectorView<ConnectionProfile>> list;
    HRESULT hr = information_->GetConnectionProfiles(list.Put());
    if (FAILED(hr) || !list) {
        return Failure<std::vector<ConnectionProfileFacts>>(FAILED(hr) ? hr : E_POINTER);
    }
    UINT32 size = 0;
    hr = list->get_Size(&size);
    if (FAILED(hr)) {
        return Failure<std::vector<ConnectionProfileFacts>>(hr);
    }
    std::vector<ConnectionProfileFacts> facts;
    for (UINT32 i = 0; i < size; ++i) {
        Ref<ConnectionProfile> profile;
        if (SUCCEEDED(list->GetAt(i, profile.Put())) && profile) {
            facts.push_back(Describe(profile.Get(), profiles_.size()));
            profiles_.push_back(std::move(profile));
        }
    }
    return TetheringCall<std::vector<ConnectionProfileFacts>>::Ok(facts);
}

TetheringCall<std::optional<ConnectionProfileFacts>> WinRtTethering::InternetProfile() {
    Ref<ConnectionProfile> profile;
    const HRESULT hr = information_->GetInternetConnectionProfile(profile.Put());
    if (FAILED(hr)) {
        return Failure<std::optional<ConnectionProfileFacts>>(hr);
    }
    if (!profile) {
        return TetheringCall<std::optional<ConnectionProfileFacts>>::Ok(std::nullopt);
    }
    ConnectionProfileFacts facts = Describe(profile.Get(), profiles_.size());
    profiles_.push_back(std::move(profile));
    return TetheringCall<std::optional<ConnectionProfileFacts>>::Ok(facts);
}

std::string WinRtTethering::AdapterIdOfConnection(const std::string& connectionNameUtf8) {
    const std::wstring wanted = WideFromUtf8(connectionNameUtf8);
    HKEY network = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kNetworkKey, 0, KEY_READ, &network) != ERROR_SUCCESS) {
        return "";
    }
    std::string found;
    for (DWORD index = 0;; ++index) {
        wchar_t subkey[256];
        DWORD length = 256;
        if (RegEnumKeyExW(network, index, subkey, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        const std::wstring path = std::wstring(subkey) + L"\\Connection";
        wchar_t name[512] = {};
        DWORD bytes = sizeof name - sizeof(wchar_t);
        if (RegGetValueW(network, path.c_str(), L"Name", RRF_RT_REG_SZ, nullptr, name, &bytes) ==
                ERROR_SUCCESS &&
            wanted == name) {
            found = Utf8FromWide(subkey);
            for (char& c : found) {
                c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            break;
        }
    }
    RegCloseKey(network);
    return found;
}

TetheringCall<int> WinRtTethering::Capability(std::size_t profile) {
    int capability = 0;
    const HRESULT hr =
        statics_->GetTetheringCapabilityFromConnectionProfile(profiles_.at(profile).Get(), &capability);
    return FAILED(hr) ? Failure<int>(hr) : TetheringCall<int>::Ok(capability);
}

TetheringCall<Done> WinRtTethering::OpenManager(std::size_t profile) {
    configuration_.Reset();
    const HRESULT hr = statics_->CreateFromConnectionProfile(profiles_.at(profile).Get(), manager_.Put());
    if (FAILED(hr) || !manager_) {
        return Failure<Done>(FAILED(hr) ? hr : E_POINTER);
    }
    return TetheringCall<Done>::Ok({});
}

bool WinRtTethering::HasIdleSwitch() {
    return static_cast<bool>(statics4_);
}

TetheringCall<bool> WinRtTethering::IdleSwitchEnabled() {
    Boolean enabled = 0;
    const HRESULT hr = statics4_->IsNoConnectionsTimeoutEnabled(&enabled);
    return FAILED(hr) ? Failure<bool>(hr) : TetheringCall<bool>::Ok(enabled != 0);
}

TetheringCall<Done> WinRtTethering::SetIdleSwitch(bool enabled) {
    Ref<AsyncAction> action;
    const HRESULT hr = enabled ? statics4_->EnableNoConnectionsTimeoutAsync(action.Put())
                               : statics4_->DisableNoConnectionsTimeoutAsync(action.Put());
    if (FAILED(hr) || !action) {
        return Failure<Done>(FAILED(hr) ? hr : E_POINTER);
    }
    const Waited waited = WaitFor(action.Get());
    return waited.result == WaitResult::Completed ? TetheringCall<Done>::Ok({}) : FromWait<Done>(waited);
}

TetheringCall<TetheringManagerFacts> WinRtTethering::Manager() {
    TetheringManagerFacts facts;
    UINT32 clients = 0;
    UINT32 maxClients = 0;
    HRESULT hr = manager_->get_TetheringOperationalState(&facts.operationalState);
    if (SUCCEEDED(hr)) {
        hr = manager_->get_ClientCount(&clients);
    }
    if (SUCCEEDED(hr)) {
        hr = manager_->get_MaxClientCount(&maxClients);
    }
    if (FAILED(hr)) {
        return Failure<TetheringManagerFacts>(hr);
    }
    facts.clientCount = clients;
    facts.maxClientCount = maxClients;
    return TetheringCall<TetheringManagerFacts>::Ok(facts);
}

HRESULT WinRtTethering::CurrentConfiguration() {
    const HRESULT hr = manager_->GetCurrentAccessPointConfiguration(configuration_.Put());
    return SUCCEEDED(hr) && !configuration_ ? E_POINTER : hr;
}

TetheringCall<AccessPointFacts> WinRtTethering::AccessPoint() {
    HRESULT hr = CurrentConfiguration();
    if (FAILED(hr)) {
        return Failure<AccessPointFacts>(hr);
    }
    AccessPointFacts facts;
    HString text = nullptr;
    if (SUCCEEDED(hr = configuration_->get_Ssid(&text))) {
        facts.ssidUtf8 = Utf8FromWide(combase_.Take(text));
        text = nullptr;
        hr = configuration_->get_Passphrase(&text);
        facts.passphraseUtf8 = Utf8FromWide(combase_.Take(text));
    }
    if (FAILED(hr)) {
        return Failure<AccessPointFacts>(hr);
    }
    Ref<TetheringAccessPointConfiguration2> second;
    int value = 0;
    if (SUCCEEDED(
            configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration2), second.PutVoid())) &&
        SUCCEEDED(second->get_Band(&value))) {
        facts.band = value;
    }
    Ref<TetheringAccessPointConfiguration3> third;
    if (SUCCEEDED(
            configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration3), third.PutVoid())) &&
        SUCCEEDED(third->get_AuthenticationKind(&value))) {
        facts.authenticationKind = value;
    }
    return TetheringCall<AccessPointFacts>::Ok(facts);
}

bool WinRtTethering::HasBands() {
    if (!configuration_ && FAILED(CurrentConfiguration())) {
        return false;
    }
    Ref<TetheringAccessPointConfiguration2> second;
    return SUCCEEDED(
        configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration2), second.PutVoid()));
}

bool WinRtTethering::HasAuthentication() {
    if (!configuration_ && FAILED(CurrentConfiguration())) {
        return false;
    }
    Ref<TetheringAccessPointConfiguration3> third;
    return SUCCEEDED(
        configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration3), third.PutVoid()));
}

TetheringCall<bool> WinRtTethering::IsBandSupported(int band) {
    Ref<TetheringAccessPointConfiguration2> second;
    HRESULT hr = configuration_ ? configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration2),
                                                                 second.PutVoid())
                                : E_NOINTERFACE;
    Boolean supported = 0;
    if (SUCCEEDED(hr)) {
        hr = second->IsBandSupported(band, &supported);
    }
    return FAILED(hr) ? Failure<bool>(hr) : TetheringCall<bool>::Ok(supported != 0);
}

TetheringCall<bool> WinRtTethering::IsAuthenticationKindSupported(int kind) {
    Ref<TetheringAccessPointConfiguration3> third;
    HRESULT hr = configuration_ ? configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration3),
                                                                 third.PutVoid())
                                : E_NOINTERFACE;
    Boolean supported = 0;
    if (SUCCEEDED(hr)) {
        hr = third->IsAuthenticationKindSupported(kind, &supported);
    }
    return FAILED(hr) ? Failure<bool>(hr) : TetheringCall<bool>::Ok(supported != 0);
}

TetheringCall<Done> WinRtTethering::Configure(const AccessPointFacts& configuration) {
    // Windows' own configuration object, changed and handed back.
    HRESULT hr = CurrentConfiguration();
    if (SUCCEEDED(hr)) {
        HString ssid = combase_.Create(WideFromUtf8(configuration.ssidUtf8));
        hr = configuration_->put_Ssid(ssid);
        combase_.Delete(ssid);
    }
    if (SUCCEEDED(hr)) {
        HString passphrase = combase_.Create(WideFromUtf8(configuration.passphraseUtf8));
        hr = configuration_->put_Passphrase(passphrase);
        combase_.Delete(passphrase);
    }
    if (SUCCEEDED(hr) && configuration.band) {
        Ref<TetheringAccessPointConfiguration2> second;
        hr = configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration2), second.PutVoid());
        if (SUCCEEDED(hr)) {
            hr = second->put_Band(*configuration.band);
        }
    }
    if (SUCCEEDED(hr) && configuration.authenticationKind) {
        Ref<TetheringAccessPointConfiguration3> third;
        hr = configuration_->QueryInterface(Iid(winrt_iid::kAccessPointConfiguration3), third.PutVoid());
        if (SUCCEEDED(hr)) {
            hr = third->put_AuthenticationKind(*configuration.authenticationKind);
        }
    }
    Ref<AsyncAction> action;
    if (SUCCEEDED(hr)) {
        hr = manager_->ConfigureAccessPointAsync(configuration_.Get(), action.Put());
    }
    if (FAILED(hr) || !action) {
        return Failure<Done>(FAILED(hr) ? hr : E_POINTER);
    }
    const Waited waited = WaitFor(action.Get());
    return waited.result == WaitResult::Completed ? TetheringCall<Done>::Ok({}) : FromWait<Done>(waited);
}

TetheringCall<skyvane::TetheringOperationResult> WinRtTethering::Run(
    HRESULT (STDMETHODCALLTYPE TetheringManager::*begin)(TetheringOperation**)) {
    Ref<TetheringOperation> operation;
    const HRESULT hr = (manager_.Get()->*begin)(operation.Put());
    if (FAILED(hr) || !operation) {
        return Failure<skyvane::TetheringOperationResult>(FAILED(hr) ? hr : E_POINTER);
    }
    Ref<TetheringResult> result;
    const Waited waited = WaitFor(operation.Get(), result);
    if (waited.result != WaitResult::Completed) {
        return FromWait<skyvane::TetheringOperationResult>(waited);
    }
    skyvane::TetheringOperationResult facts;
    result->get_Status(&facts.status);
    HString message = nullptr;
    if (SUCCEEDED(result->get_AdditionalErrorMessage(&message))) {
        facts.additionalErrorMessageUtf8 = Utf8FromWide(combase_.Take(message));
    }
    return TetheringCall<skyvane::TetheringOperationResult>::Ok(facts);
}

TetheringCall<skyvane::TetheringOperationResult> WinRtTethering::Start() {
    return Run(&TetheringManager::StartTetheringAsync);
}

TetheringCall<skyvane::TetheringOperationResult> WinRtTethering::Stop() {
    return Run(&TetheringManager::StopTetheringAsync);
}

TetheringCall<std::vector<TetheringClientFacts>> WinRtTethering::Clients() {
    Ref<TetheringClientManager> clientManager;
    HRESULT hr = manager_->QueryInterface(Iid(winrt_iid::kTetheringClientManager), clientManager.PutVoid());
    Ref<VectorView<TetheringClient>> list;
    if (SUCCEEDED(hr)) {
        hr = clientManager->GetTetheringClients(list.Put());
    }
    UINT32 size = 0;
    if (SUCCEEDED(hr)) {
        hr = list ? list->get_Size(&size) : E_POINTER;
    }
    if (FAILED(hr)) {
        return Failure<std::vector<TetheringClientFacts>>(hr);
    }
    std::vector<TetheringClientFacts> clients;
    for (UINT32 i = 0; i < size; ++i) {
        Ref<TetheringClient> client;
        if (FAILED(list->GetAt(i, client.Put())) || !client) {
            continue;
        }
        TetheringClientFacts facts;
        HString mac = nullptr;
        if (SUCCEEDED(client->get_MacAddress(&mac))) {
            facts.mac = Utf8FromWide(combase_.Take(mac));
        }
        Ref<VectorView<HostName>> names;
        UINT32 count = 0;
        if (SUCCEEDED(client->get_HostNames(names.Put())) && names && SUCCEEDED(names->get_Size(&count))) {
            for (UINT32 n = 0; n < count; ++n) {
                Ref<HostName> name;
                HString display = nullptr;
                if (SUCCEEDED(names->GetAt(n, name.Put())) && name &&
                    SUCCEEDED(name->get_DisplayName(&display))) {
                    facts.hostNamesUtf8.push_back(Utf8FromWide(combase_.Take(display)));
                }
            }
        }
        clients.push_back(std::move(facts));
    }
    return TetheringCall<std::vector<TetheringClientFacts>>::Ok(clients);
}

}  // namespace skyvane::winrt
