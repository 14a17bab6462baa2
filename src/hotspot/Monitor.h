// The once-a-second monitor: the clients auto-refresh, the deferred start-up actions, the start/
// stop button and the lamp kept in step with the hotspot's state, and the automatic restart of
// a hotspot that stopped by itself.
#pragma once

namespace skyvane {

class HotspotFrame;

class Monitor {
public:
    // Ticks counted while a restart may be due; a restart is tried when it reaches the threshold.
    static constexpr int kRestartThreshold = 15;
    static constexpr int kRestartCountdownStart = 10;

    explicit Monitor(HotspotFrame& frame) : frame_(frame) {}

    // Timer 11.
    void MonitorTick();
    // The system resumed from sleep: refresh now, and restart the hotspot five ticks later if it
    // did not survive.
    void OnPowerResume();

    int ElapsedSeconds() const { return elapsedSeconds_; }
    int RestartCountdown() const { return restartCountdown_; }

private:
    void StartUpActions();
    // Enables and labels the start/stop button and sets the lamp. False while a start or stop
    // is under way (the button then stays disabled whoever enabled it).
    bool UpkeepButtonAndLamp();
    void AutomaticRestart();
    // Selects the source the hotspot had; false when that connection is gone.
    bool ChooseRestartSource();

    HotspotFrame& frame_;
    unsigned tickCount_ = 0;
    int elapsedSeconds_ = 0;
    bool firstTick_ = true;
    int restartCountdown_ = kRestartCountdownStart;
};

}  // namespace skyvane
