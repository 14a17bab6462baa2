// The Connected clients page: the devices on the hotspot with name, address and MAC, kept
// current through the clients queue.
#pragma once

#include <string>

namespace skyvane {

class HotspotFrame;

class ClientsPage {
public:
    explicit ClientsPage(HotspotFrame& frame);
    ~ClientsPage();

    // Queues the status and address-table queries on the clients queue.
    void LoadClients();
    // The reaction to LOAD_CLIENTS.
    void ClientsLoaded(const std::string& stdoutText, const std::string& stderrText, int exitCode);
    // Rebuilds the grid (and the client records) in the current language.
    void ShowClients();
    // ID_BUTTON4.
    void RefreshClients();
    // ID_NOTEBOOK1's page change.
    void ClientsPageChanged(int newPage);
    // The monitor's per-tick automatic refresh (only called while auto-refresh is on).
    void AutomaticRefresh(int elapsedSeconds, bool windowActive);

    bool ClientsRefreshRunning() const;
    void SetClientsRefreshRunning(bool running);

private:
    HotspotFrame& frame_;
};

}  // namespace skyvane
