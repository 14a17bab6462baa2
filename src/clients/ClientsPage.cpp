#include "clients/ClientsPage.h"

#include <cstdlib>

#include <wx/grid.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

#include "clients/ClientNameQueries.h"
#include "core/clients/ArpTable.h"
#include "engine/CapturedCommand.h"
#include "platform/CodePage.h"
#include "ui/HotspotFrame.h"

namespace skyvane {
namespace {

constexpr int kIntervalElsewhere = 6;
constexpr int kIntervalOnPage = 2;

// Grid columns.
constexpr int kDeviceColumn = 0;
constexpr int kIpColumn = 1;
constexpr int kMacColumn = 2;

// The clients count is netsh's text; anything but a number counts as none.
long DecimalValue(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

ClientsPage::ClientsPage(HotspotFrame& frame)
    : frame_(frame), names_(std::make_unique<ClientNameQueries>(&frame, [this] { NameAnswered(); })) {}

ClientsPage::~ClientsPage() = default;

bool ClientsPage::ClientsRefreshRunning() const {
    return refreshRunning_;
}

void ClientsPage::SetClientsRefreshRunning(bool running) {
    refreshRunning_ = running;
    if (!running && redrawPending_) {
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

int ClientsPage::ElapsedSeconds() const {
    return frame_.HotspotMonitor().ElapsedSeconds();
}

void ClientsPage::LoadClients() {
    const HotspotAdapter& adapter = frame_.Adapter();
    const std::string& address = frame_.SharingState().SharedConnectionName().empty()
                                     ? adapter.standaloneDhcpAddress
                                     : adapter.scopeAddress;
    const std::string addressTable = "cmd /c arp -a | findstr /C:\"" + ArpFilterPrefix(address) + "\"";
    QueueRunner& queue = frame_.ClientsQueue();
    queue.Enqueue({{"cmd /c netsh wlan show hostednetwork", "WLAN_STATUS"},
                   {"WLAN_STATUS", kGroupMarkerId},
                   {addressTable, "LOAD_CLIENTS"},
                   {"LOAD_CLIENTS", kGroupMarkerId}});
    queue.ClearOutput();
    refreshRunning_ = true;
    queue.StartNext();
}

void ClientsPage::ShowCount(long count) {
    wxStaticText* label = frame_.Controls().clientCount;
    label->SetLabel(wxString::Format("%ld", count));
    label->SetForegroundColour(count > 0 ? *wxBLUE : *wxRED);
    label->Refresh();
}

void ClientsPage::ShowNoHotspot() {
    MainControls& c = frame_.Controls();
    c.clientCount->SetForegroundColour(*wxRED);
    c.clientCount->SetLabel("-");
    c.clientsLabel->Hide();
    c.clientCount->Hide();
    c.noHotspot->SetLabel(frame_.Text(106));
    c.noHotspot->Show();
}

void ClientsPage::ClientsLoaded(const std::string& stdoutText, const std::string& stderrText, int exitCode) {
    MainControls& c = frame_.Controls();
    HotspotPresentation& state = frame_.Presentation();
    // findstr finding nothing exits with 1 but says nothing: that is an empty table, no error.
    if (!stderrText.empty() && exitCode != 0) {
        if (state.hotspotState == kHotspotStarted) {
            if (!c.noHotspot->GetLabel().empty()) {
                c.noHotspot->SetLabel("");
                frame_.ShowClientsLabels();
            }
        } else {
            ShowNoHotspot();
        }
        frame_.ShowStatusEntry(63, kStatusError);
    } else if (state.hotspotState == kHotspotStarted) {
        if (c.clientCount->GetLabel() == "-") {
            c.clientCount->SetLabel("0");
        }
        c.noHotspot->SetLabel("");
        frame_.ShowClientsLabels();
        const long count = DecimalValue(frame_.LastStatus().clientCount);
        if (count > 0) {
            ParseArpOutput(stdoutText, frame_.ClientMacs());
        }
        ShowCount(count > 0 ? count : 0);
    } else {
        if (state.statusTextEntry == 56) {
            frame_.ShowStatusEntry(41, kStatusInfo);
        }
        ShowNoHotspot();
    }
    ShowClients();
}

void ClientsPage::ShowClients() {
    redrawPending_ = false;
    wxGrid* grid = frame_.Controls().clientsGrid;
    wxString selectedMac;
    const wxArrayInt selected = grid->GetSelectedRows();
    if (!selected.empty()) {
        selectedMac = grid->GetCellValue(selected[0], kMacColumn);
    }

    std::vector<ClientMac>& clients = frame_.ClientMacs();
    UpdateClientRecords(
        clients, records_, [this](const std::string& address) { return names_->NameOf(address); },
        [this](const std::string& address) { DeleteArpEntry(address); });
    const std::vector<ClientRow> rows = ClientRows(clients, records_);

    grid->BeginBatch();
    if (grid->GetNumberRows() > 0) {
        grid->DeleteRows(0, grid->GetNumberRows());
    }
    grid->AppendRows(static_cast<int>(rows.size()));
    int rowOfSelected = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        const ClientRow& r = rows[i];
        grid->SetCellValue(
            row, kDeviceColumn,
            r.deviceUnknown ? frame_.Text(124) : wxString(platform::FromSystemCodePage(r.device)));
        grid->SetCellValue(row, kIpColumn, r.authenticating ? frame_.Text(95) : wxString(r.ip));
        grid->SetCellValue(row, kMacColumn, wxString(r.mac));
        for (int col : {kDeviceColumn, kIpColumn, kMacColumn}) {
            grid->SetCellAlignment(row, col, wxALIGN_CENTRE, wxALIGN_CENTRE);
        }
        if (rowOfSelected < 0 && !selectedMac.empty() && wxString(r.mac) == selectedMac) {
            rowOfSelected = row;
        }
    }
    if (!selectedMac.empty() && grid->GetNumberRows() > 0) {
        const int row = rowOfSelected >= 0 ? rowOfSelected : 0;
        grid->SetGridCursor(row, kIpColumn);
        grid->SelectRow(row, false);
    }
    grid->EndBatch();
}

void ClientsPage::DeleteArpEntry(const std::string& address) {
    const std::wstring& connection = frame_.Adapter().connectionName;
    // Only an address, and a connection name that cannot close its quotes, go on the line.
    if (!IsIPv4Address(address) || connection.empty() || connection.find(L'"') != std::wstring::npos) {
        return;
    }
    names_->Forget(address);
    RunCommandCaptured("netsh interface ip delete arpcache name=\"" + platform::ToSystemCodePage(connection) +
                       "\" address=" + address);
}

void ClientsPage::NameAnswered() {
    if (refreshRunning_) {
        redrawPending_ = true;  // the load under way redraws with it
        return;
    }
    ShowClients();
}

void ClientsPage::RefreshClients() {
    if (frame_.Presentation().hotspotState == kHotspotStarted) {
        if (refreshRunning_) {
            return;
        }
        if (!frame_.Controls().noHotspot->GetLabel().empty()) {
            frame_.Controls().noHotspot->SetLabel("");
        }
        LoadClients();
        refreshDue_ = ElapsedSeconds() + refreshInterval_;
        return;
    }
    ShowNoHotspot();
    frame_.ClientMacs().clear();
    ShowClients();
}

void ClientsPage::ClientsPageChanged(int newPage) {
    if (newPage != kPageIndex) {
        refreshInterval_ = kIntervalElsewhere;
        return;
    }
    refreshInterval_ = kIntervalOnPage;
    if (frame_.Presentation().hotspotState == kHotspotStarted) {
        if (refreshRunning_) {
            refreshDue_ = ElapsedSeconds() + kIntervalOnPage;
        } else {
            refreshDue_ = ElapsedSeconds();
            if (!frame_.Controls().noHotspot->GetLabel().empty()) {
                frame_.Controls().noHotspot->SetLabel("");
            }
        }
        return;
    }
    ShowNoHotspot();
    refreshInterval_ = kIntervalElsewhere;
    frame_.ClientMacs().clear();
    ShowClients();
}

void ClientsPage::AutomaticRefresh(int elapsedSeconds, bool windowActive) {
    bool load = false;
    if (windowActive) {
        load = !refreshRunning_ && (!wasActive_ || refreshDue_ <= elapsedSeconds);
    } else {
        load = frame_.Controls().notebook->GetSelection() == kPageIndex &&
               frame_.Presentation().hotspotState == kHotspotStarted && !refreshRunning_ &&
               refreshDue_ <= elapsedSeconds;
    }
    wasActive_ = windowActive;
    if (load) {
        LoadClients();
        refreshDue_ = elapsedSeconds + refreshInterval_;
    }
}

}  // namespace skyvane
