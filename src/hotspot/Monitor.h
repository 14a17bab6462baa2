// The once-a-second monitor: the clients auto-refresh, the deferred start-up actions, the start/
// stop button and the lamp kept in step with the hotspot's state, and the automatic restart of
// a hotspot that stopped by itself.
#pragma once

#include <functional>

namespace skyvane {

class ClientsPage;
class HotspotControl;
class InternetSourcePicker;
class QueueRunner;
class Screen;
class Scripts;
class Sharing;

class Monitor {
public:
    // Ticks counted while a restart may be due; a restart is tried when it reaches the threshold.
    static constexpr int kRestartThreshold = 15;
    static constexpr int kRestartCountdownStart = 10;
    // How long the saved hotspot waits for the first inspection before it is given up.
    static constexpr int kAutostartPatienceTicks = 60;

    Monitor(Screen& screen, HotspotControl& hotspot, ClientsPage& clients, Sharing& sharing,
            InternetSourcePicker& internetSource, Scripts& scripts, QueueRunner& mainQueue)
        : screen_(screen),
          hotspot_(hotspot),
          clients_(clients),
          sharing_(sharing),
          internetSource_(internetSource),
          scripts_(scripts),
          mainQueue_(mainQueue) {}

    // Timer 11.
    void MonitorTick();
    // Runs once, at the first tick that finds the window shown (the update check).
    void SetFirstTickAction(std::function<void()> action) { firstTickAction_ = std::move(action); }
    // The system resumed from sleep: refresh now, and restart the hotspot five ticks later if it
    // did not survive.
    void OnPowerResume();

    int ElapsedSeconds() const;
    int RestartCountdown() const { return restartCountdown_; }

private:
    void StartUpActions();
    // Enables and labels the start/stop button and sets the lamp. False while a start or stop
    // is under way (the button then stays disabled whoever enabled it).
    bool UpkeepButtonAndLamp();
    void AutomaticRestart();
    // Selects the source the hotspot had; false when that connection is gone.
    bool ChooseRestartSource();

    Screen& screen_;
    HotspotControl& hotspot_;
    ClientsPage& clients_;
    Sharing& sharing_;
    InternetSourcePicker& internetSource_;
    Scripts& scripts_;
    QueueRunner& mainQueue_;
    unsigned tickCount_ = 0;
    bool firstTickSeen_ = false;
    std::function<void()> firstTickAction_;
    int autostartTicksLeft_ = kAutostartPatienceTicks;
    int restartCountdown_ = kRestartCountdownStart;
};

}  // namespace skyvane
