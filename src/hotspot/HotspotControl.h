// The user's intent turned into queued commands: start (after checking the name, password and
// internet source), stop, and the first inspection of the drivers and the hosted network. The
// address-resolution cache is cleared outside the queues (ClearArpCache), as nothing waits for it.
#pragma once

#include <string>

namespace skyvane {

class HotspotWays;
class InternetSourcePicker;
class ProcessLauncher;
class QueueRunner;
class Scheduler;
class Screen;

class HotspotControl {
public:
    HotspotControl(Screen& screen, QueueRunner& mainQueue, ProcessLauncher& launcher, Scheduler& scheduler,
                   HotspotWays& ways, InternetSourcePicker& internetSource)
        : screen_(screen),
          mainQueue_(mainQueue),
          launcher_(launcher),
          scheduler_(scheduler),
          ways_(ways),
          internetSource_(internetSource) {}

    // The first inspection at start: drivers, status, security.
    void InspectHotspot();
    // ID_BUTTON7.
    void StartStopClicked();
    // Validation, sharing preparation, then create-and-start. Also used by the monitor and the
    // tray menu. False when the inputs were refused (nothing started).
    bool StartHotspot();
    void StopHotspot();
    // Forgets the hotspot connection's address-resolution cache.
    void ClearHotspotArpCache();

    // A click or a restart is waiting out its pause before the start or stop: a second one is
    // not taken meanwhile.
    bool StartPending() const { return pending_; }
    // A start or a stop after the pause the adapter is given once the cache is cleared.
    void StartAfterPause();
    void StopAfterPause();

private:
    void StartRefused();

    Screen& screen_;
    QueueRunner& mainQueue_;
    ProcessLauncher& launcher_;
    Scheduler& scheduler_;
    HotspotWays& ways_;
    InternetSourcePicker& internetSource_;
    bool pending_ = false;
};

// Forgets the address-resolution cache of the hotspot's connection, or one address of it.
// Nothing reads netsh's answer, so the window does not wait for it.
void ClearArpCache(ProcessLauncher& launcher, const std::wstring& connectionName,
                   const std::string& address = {});

}  // namespace skyvane
