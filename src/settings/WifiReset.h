// The Settings page's "Reset Wi-Fi settings": forgets the wireless networks Windows remembers,
// lets the update dialog appear again, puts two options back to their defaults and starts the
// reset batch file the program carries. Once per run, never while a hotspot exists, and only
// once the user has said yes: the saved networks of home and work go with their passwords.
#pragma once

namespace skyvane {

class HiddenRunner;
class Scripts;
class Screen;

class WifiReset {
public:
    WifiReset(Screen& screen, HiddenRunner& runner, Scripts& scripts)
        : screen_(screen), runner_(runner), scripts_(scripts) {}

    // What a click on the reset button led to.
    enum class Click {
        Refused,           // done already, or a hotspot exists: the user was told why
        NeedsConfirmation  // nothing changed yet: the question goes to the user
    };

    // The click on the reset button. Changes nothing by itself.
    Click ResetClicked();
    // The user said yes to the question: the reset itself, unless the click's reasons for a
    // refusal have come up meanwhile (the question does not hold the window).
    void ConfirmReset();

    bool ResetDone() const { return resetDone_; }

private:
    // True when the reset may go ahead; otherwise the user has been told why not.
    bool ResetAllowed();

    Screen& screen_;
    HiddenRunner& runner_;
    Scripts& scripts_;
    bool resetDone_ = false;
};

}  // namespace skyvane
