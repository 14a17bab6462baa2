#include "clients/ClientsPage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include <wx/log.h>

#include "clients/ClientNameQueries.h"
#include "core/clients/ArpTable.h"
#include "core/engine/OperationNames.h"
#include "core/hotspot/MobileHotspotTexts.h"
#include "core/sharing/ConnectionLinks.h"
#include "engine/QueueRunner.h"
#include "hotspot/HotspotControl.h"
#include "hotspot/HotspotWay.h"
#include "platform/CodePage.h"
#include "sharing/Sharing.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

// Both intervals are in the seconds of the program's elapsed time, which the due time is also
// measured in.
constexpr int kIntervalElsewhere = 6;
constexpr int kIntervalOnPage = 2;

// The clients count is netsh's text; anything but a number counts as none.
long DecimalValue(const std::string& text) {
    // Parsing stops at the first character that is no digit: "3" gives 3, while "abc" or an empty
    // text gives 0.
    return std::strtol(text.c_str(), nullptr, 10);
}

// Widens byte by byte, which is right for ASCII such as addresses and MACs; device names go
// through the code page conversion instead.
std::wstring Widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char may hold.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether `address` is one of the addresses of `ips` ("a / b / c").
bool HoldsAddress(const std::string& ips, const std::string& address) {
    std::size_t start = 0;
    while (start <= ips.size()) {
        const std::size_t end = std::min(ips.find(" / ", start), ips.size());
        if (ips.compare(start, end - start, address) == 0) {
            return true;
        }
        start = end + 3;
    }
    return false;
}

}  // namespace

ClientsPage::ClientsPage(Screen& screen, QueueRunner& clientsQueue, ProcessLauncher& launcher,
                         const Sharing& sharing, const HotspotWays& ways)
    : screen_(screen),
      ways_(ways),
      clientsQueue_(clientsQueue),
      launcher_(launcher),
      sharing_(sharing),
      names_(std::make_unique<ClientNameQueries>(launcher, [this] { NameAnswered(); })) {}

// Defined here because the unique_ptr needs the complete ClientNameQueries to delete it, and the
// header only declares that class.
ClientsPage::~ClientsPage() = default;

void ClientsPage::RefreshEnded() {
    // Cleared however the load ended; left set, it would block both the button and the automatic
    // refresh.
    refreshRunning_ = false;
    if (redrawPending_) {
        // A name arrived while the load was under way and the load's own redraw did not come
        // (its command failed before the address table): show the name now.
        redrawPending_ = false;
        ShowClients();
    }
}

std::size_t ClientsPage::NameQueriesStarted() const {
    return names_->Started();
}

bool ClientsPage::NameQueriesBusy() const {
    return names_->Busy();
}

bool ClientsPage::JoinNoticeOn() const {
    return screen_.State().options.joinNotice;
}

int ClientsPage::ElapsedSeconds() const {
    return screen_.State().elapsedSeconds;
}

void ClientsPage::LoadClients() {
    const HotspotAdapter& adapter = screen_.State().adapter;
    // The hosted network hands out its own addresses unless a connection is shared with it;
    // Windows' mobile hotspot always shares, from the sharing service's scope. What counts is
    // whether Windows shares now, not which connection was last asked for.
    const bool ownAddresses = ways_.InUse().UsesSharingScript() && !sharing_.SharingApplied();
    const std::string& address = ownAddresses ? adapter.standaloneDhcpAddress : adapter.scopeAddress;
    const std::string addressTable = "cmd /d /c arp -a | findstr /C:\"" + ArpFilterPrefix(address) + "\"";
    std::vector<QueueEntry> groups = ways_.InUse().RefreshGroups();
    if (screen_.Presentation().lifecycle == LifecyclePhase::Running && ways_.InUse().UsesSharingScript() &&
        sharing_.SharingApplied() && !sharing_.SharedConnectionName().empty()) {
        // Whether the shared connection still has its link: Windows says nothing when a cable
        // is pulled, and the hotspot keeps running without a way out.
        groups.push_back({kInterfacesCommand, op::kInterfaces});
        groups.push_back({op::kInterfaces, kGroupMarkerId});
    }
    groups.push_back({addressTable, op::kLoadClients});
    groups.push_back({op::kLoadClients, kGroupMarkerId});
    if (!clientsQueue_.Enqueue(groups)) {
        return;  // the next refresh asks again
    }
    refreshRunning_ = true;
    clientsQueue_.StartNext();
}

void ClientsPage::ShowCount(long count) {
    ClientsHeader& header = screen_.Header();
    header.count = std::to_wstring(count);
    header.countBlue = count > 0;
    screen_.ShowHeader();
}

void ClientsPage::ShowNoHotspot() {
    ClientsHeader& header = screen_.Header();
    header.countBlue = false;
    header.count = L"-";
    header.countShown = false;
    header.noHotspotText = screen_.Text(text_entry::kNoHotspotCreated);
    screen_.ShowHeader();
}

void ClientsPage::ClientsLoaded(const std::string& stdoutText, const std::string& stderrText, int exitCode) {
    ClientsHeader& header = screen_.Header();
    HotspotPresentation& state = screen_.Presentation();
    // findstr finding nothing exits with 1 but says nothing: that is an empty table, no error.
    if (!stderrText.empty() && exitCode != 0) {
        if (state.hotspotState == kHotspotStarted) {
            if (!header.noHotspotText.empty()) {
                header.noHotspotText.clear();
                screen_.ShowClientsLabels();
            }
        } else {
            ShowNoHotspot();
        }
        screen_.ShowStatusEntry(text_entry::kHotspotNotCreated, kStatusError);
    } else if (state.hotspotState == kHotspotStarted) {
        if (header.count == L"-") {
            header.count = L"0";
        }
        header.noHotspotText.clear();
        screen_.ShowClientsLabels();
        const long count = DecimalValue(screen_.State().lastStatus.clientCount);
        if (count > 0) {
            ParseArpOutput(stdoutText, screen_.State().clientMacs);
        }
        ShowCount(count > 0 ? count : 0);
    } else {
        if (state.statusTextEntry == text_entry::kHotspotRunning ||
            state.statusTextEntry == text_entry::kSharingFailedHotspotRunning) {
            screen_.ShowStatusEntry(text_entry::kReadyToManage, kStatusInfo);
        }
        ShowNoHotspot();
    }
    ShowClients();
    AnnounceJoins(state.hotspotState == kHotspotStarted);
}

void ClientsPage::AnnounceJoins(bool hotspotRunning) {
    std::vector<std::string> macs;
    if (hotspotRunning) {
        for (const ClientGridRow& row : shownRows_) {
            macs.emplace_back(row.mac.begin(), row.mac.end());  // hex digits and ':' only
        }
    }
    const std::vector<std::string> joined =
        joins_.Observe(macs, ElapsedSeconds(), JoinNoticeOn() && static_cast<bool>(notify_));
    if (joined.empty()) {
        return;
    }
    const ProgramState& state = screen_.State();
    const std::wstring hotspot =
        platform::FromSystemCodePage(state.runningSsid.empty() ? state.lastStatus.ssid : state.runningSsid);
    for (const std::string& mac : joined) {
        for (const ClientGridRow& row : shownRows_) {
            if (row.mac == Widen(mac)) {
                const bool named =
                    !row.device.empty() && row.device != screen_.Text(text_entry::kUnknownDevice);
                const std::wstring& device = named ? row.device : row.mac;
                notify_(JoinNoticeText(screen_.Text(text_entry::kJoinNotice), device, hotspot));
                break;
            }
        }
    }
}

void ClientsPage::ShowClients() {
    redrawPending_ = false;
    std::vector<ClientMac>& clients = screen_.State().clientMacs;
    const std::map<std::string, std::string>& given = screen_.State().givenClientNames;
    // A client that Windows named (the mobile hotspot's list) needs no name query.
    const auto givenName = [&](const std::string& address) -> const std::string* {
        for (const ClientMac& client : clients) {
            const auto found = given.find(client.mac);
            if (found != given.end() && HoldsAddress(client.ips, address)) {
                return &found->second;
            }
        }
        return nullptr;
    };
    UpdateClientRecords(
        clients, records_,
        [this, &givenName](const std::string& address) -> std::optional<std::string> {
            if (const std::string* name = givenName(address)) {
                return *name;
            }
            return names_->NameOf(address);
        },
        [this](const std::string& address) { DeleteArpEntry(address); });

    std::vector<ClientGridRow> rows;
    for (ClientRow& r : ClientRows(clients, records_)) {
        // Before its address is known, a client Windows named shows that name.
        const auto found = given.find(LowerCase(r.mac));
        if (r.deviceUnknown && found != given.end()) {
            r.deviceUnknown = false;
            r.device = found->second;
        }
        rows.push_back({r.deviceUnknown ? screen_.Text(text_entry::kUnknownDevice)
                                        : platform::FromSystemCodePage(r.device),
                        r.authenticating ? screen_.Text(text_entry::kAuthenticating) : Widen(r.ip),
                        Widen(r.mac)});
    }
    screen_.View().ShowClientRows(rows);
    shownRows_ = std::move(rows);
}

void ClientsPage::DeleteArpEntry(const std::string& address) {
    const std::wstring& connection = screen_.State().adapter.connectionName;
    // Only an address, and a connection name that cannot close its quotes, go on the line.
    if (!IsIPv4Address(address) || connection.empty() || connection.find(L'"') != std::wstring::npos) {
        return;
    }
    // The next device at this address must not inherit the old name, so the stored answer goes
    // together with the cache entry.
    names_->Forget(address);
    ClearArpCache(launcher_, connection, address);
}

void ClientsPage::NameAnswered() {
    if (refreshRunning_) {
        redrawPending_ = true;  // the load under way redraws with it
        return;
    }
    ShowClients();
}

void ClientsPage::RefreshClients() {
    ClientsHeader& header = screen_.Header();
    if (screen_.Presentation().hotspotState == kHotspotStarted) {
        if (refreshRunning_) {
            return;
        }
        if (!header.noHotspotText.empty()) {
            header.noHotspotText.clear();
            screen_.ShowHeader();
        }
        LoadClients();
        // A manual refresh also puts off the automatic one: at second 100 with an interval of 6,
        // the next is due at 106.
        refreshDue_ = ElapsedSeconds() + refreshInterval_;
        return;
    }
    ShowNoHotspot();
    // The list is emptied before the redraw, so that the record update finds no client listed,
    // marks the remaining records departed and asks for their ARP entries to be deleted.
    screen_.State().clientMacs.clear();
    ShowClients();
}

void ClientsPage::ClientsPageChanged(int newPage) {
    if (newPage != kPageIndex) {
        refreshInterval_ = kIntervalElsewhere;
        return;
    }
    refreshInterval_ = kIntervalOnPage;
    ClientsHeader& header = screen_.Header();
    if (screen_.Presentation().hotspotState == kHotspotStarted) {
        if (refreshRunning_) {
            // Entering the page loads nothing itself but moves the due time. At second 100 it
            // becomes 102 while a load is under way, otherwise 100, so the next tick may load.
            refreshDue_ = ElapsedSeconds() + kIntervalOnPage;
        } else {
            refreshDue_ = ElapsedSeconds();
            if (!header.noHotspotText.empty()) {
                header.noHotspotText.clear();
                screen_.ShowHeader();
            }
        }
        return;
    }
    ShowNoHotspot();
    refreshInterval_ = kIntervalElsewhere;
    screen_.State().clientMacs.clear();
    ShowClients();
}

void ClientsPage::AutomaticRefresh(int elapsedSeconds, bool windowActive) {
    bool load = false;
    if (windowActive) {
        load = !refreshRunning_ && (!wasActive_ || refreshDue_ <= elapsedSeconds);
    } else {
        // In the background the list is refreshed for the page in front, and for the join notice,
        // whose use is to tell of a device while the window is hidden.
        load = (screen_.View().CurrentPage() == kPageIndex || JoinNoticeOn()) &&
               screen_.Presentation().hotspotState == kHotspotStarted && !refreshRunning_ &&
               refreshDue_ <= elapsedSeconds;
    }
    wasActive_ = windowActive;
    if (load) {
        LoadClients();
        refreshDue_ = elapsedSeconds + refreshInterval_;
    }
}

}  // namespace skyvane
