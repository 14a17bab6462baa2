// The once-a-second monitor: keeps the start/stop button and the lamp in step with the hotspot's
// state, and runs what is periodic.
#pragma once

namespace skyvane {

class HotspotFrame;

class Monitor {
public:
    explicit Monitor(HotspotFrame& frame) : frame_(frame) {}

    // Timer 11.
    void MonitorTick();

    int ElapsedSeconds() const { return elapsedSeconds_; }

private:
    // Enables and labels the start/stop button and sets the lamp. False while a start or stop
    // is under way (the button then stays disabled whoever enabled it).
    bool UpkeepButtonAndLamp();

    HotspotFrame& frame_;
    unsigned tickCount_ = 0;
    int elapsedSeconds_ = 0;
    bool firstTick_ = true;
};

}  // namespace skyvane
