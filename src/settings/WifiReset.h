// The Settings page's "Reset Wi-Fi settings": forgets the wireless networks Windows remembers,
// lets the update dialog appear again, puts two options back to their defaults and starts the
// reset batch file beside the program. Once per run, and never while a hotspot exists.
#pragma once

namespace skyvane {

class HiddenRunner;
class Screen;

class WifiReset {
public:
    WifiReset(Screen& screen, HiddenRunner& runner) : screen_(screen), runner_(runner) {}

    // The click on the reset button.
    void ResetClicked();

    bool ResetDone() const { return resetDone_; }

private:
    Screen& screen_;
    HiddenRunner& runner_;
    bool resetDone_ = false;
};

}  // namespace skyvane
