// The Connected clients page: the devices on the hotspot with name, address and MAC, kept
// current through the clients queue.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clients/ClientRecords.h"
#include "core/clients/JoinNotices.h"
#include "state/HotspotView.h"

namespace skyvane {

class ClientNameQueries;
class HotspotWays;
class ProcessLauncher;
class QueueRunner;
class Screen;
class Sharing;

class ClientsPage {
public:
    ClientsPage(Screen& screen, QueueRunner& clientsQueue, ProcessLauncher& launcher, const Sharing& sharing,
                const HotspotWays& ways);
    ~ClientsPage();
    ClientsPage(const ClientsPage&) = delete;
    ClientsPage& operator=(const ClientsPage&) = delete;

    // Queues the status query of the way in use (HotspotWay::RefreshGroups) and the address table
    // on the clients queue.
    void LoadClients();
    // The reaction to the address table (op::kLoadClients).
    void ClientsLoaded(const std::string& stdoutText, const std::string& stderrText, int exitCode);
    // Rebuilds the grid (and the client records) in the current language.
    void ShowClients();
    // ID_BUTTON4.
    void RefreshClients();
    // ID_NOTEBOOK1's page change.
    void ClientsPageChanged(int newPage);
    // The monitor's per-tick automatic refresh (called while auto-refresh or the join notice is on).
    void AutomaticRefresh(int elapsedSeconds, bool windowActive);

    // The notice when a device joins: after each refresh, `notify` gets "<device> joined
    // <hotspot>" for every device JoinNotices announces, while the notice's option is on.
    bool JoinNoticeOn() const;
    void SetJoinNoticeSink(std::function<void(const std::wstring&)> notify) { notify_ = std::move(notify); }

    bool ClientsRefreshRunning() const { return refreshRunning_; }
    // The clients queue has nothing more to run.
    void RefreshEnded();

    // Every client seen during the run.
    const std::vector<ClientRecord>& Records() const { return records_; }
    // Name queries started so far, and whether some are still running or waiting.
    std::size_t NameQueriesStarted() const;
    bool NameQueriesBusy() const;

    // The notebook page this page is on.
    static constexpr int kPageIndex = 1;

private:
    void DeleteArpEntry(const std::string& address);
    void ShowNoHotspot();
    void ShowCount(long count);
    void NameAnswered();
    int ElapsedSeconds() const;
    void AnnounceJoins(bool hotspotRunning);

    Screen& screen_;
    const HotspotWays& ways_;
    QueueRunner& clientsQueue_;
    ProcessLauncher& launcher_;
    const Sharing& sharing_;
    std::unique_ptr<ClientNameQueries> names_;
    std::vector<ClientRecord> records_;
    bool refreshRunning_ = false;
    int refreshDue_ = 0;
    int refreshInterval_ = 6;
    bool wasActive_ = false;
    bool redrawPending_ = false;
    std::vector<ClientGridRow> shownRows_;
    JoinNotices joins_;
    std::function<void(const std::wstring&)> notify_;
};

}  // namespace skyvane
