// Internet Connection Sharing between the chosen internet source and the hotspot, switched by
// the sharing script, and remembered in the registry across runs.
#pragma once

#include <string>

namespace skyvane {

class HiddenRunner;
class ProcessLauncher;
class InternetSourcePicker;
class Scripts;
class Screen;

class Sharing {
public:
    Sharing(Screen& screen, Scripts& scripts, HiddenRunner& runner, ProcessLauncher& launcher,
            InternetSourcePicker& internetSource)
        : screen_(screen),
          scripts_(scripts),
          runner_(runner),
          launcher_(launcher),
          internetSource_(internetSource) {}

    // What a previous run left in force (the registry's "SharedConnection").
    void Restore(const std::wstring& sharedConnection);

    // Runs ics.vbs synchronously; true when it reported success. A name that cannot be passed
    // safely (SharingCommand.h) is refused with a red message, and nothing runs.
    bool RunSharingScript(const std::wstring& internetName, const std::wstring& hotspotName,
                          const std::string& enable);
    // At a start, after validation: switches off sharing that points elsewhere and decides
    // whether sharing must be switched on once the hotspot runs.
    void PrepareSharingOnStart(const std::wstring& chosenSource);
    // After the first start succeeded: refreshes the connections and switches sharing on.
    void ApplySharingAfterStart();
    // Outside a start (the troubleshooter's fix): shares `source` with the hotspot's connection
    // now and remembers it as a start's switch-on does; Windows drops whatever pair it shared
    // before. True when Windows shared it.
    bool ShareNow(const std::wstring& source);
    // At exit: switches sharing off without waiting and forgets it. An exit that comes while
    // sharing is being switched on sees that switch through first, then switches it off.
    void RemoveSharingAtExit();

    const std::wstring& SharedConnectionName() const { return sharedConnectionName_; }
    bool SharingApplied() const { return sharingApplied_; }
    const std::wstring& ChosenInternetSource() const { return chosenInternetSource_; }
    bool ApplySharingNeeded() const { return applySharingNeeded_; }
    // This start needed sharing switched on for its source, and Windows has not shared it.
    bool SharingRefused() const;

private:
    Screen& screen_;
    Scripts& scripts_;
    HiddenRunner& runner_;
    ProcessLauncher& launcher_;
    InternetSourcePicker& internetSource_;
    std::wstring sharedConnectionName_;
    bool sharingApplied_ = false;
    std::wstring chosenInternetSource_;
    bool applySharingNeeded_ = false;
    // A connection name was refused during the current step (see SharingCommand.h).
    bool refused_ = false;
    // The sharing script is switching sharing on; events are handled while it runs.
    bool switchingOn_ = false;
    // The exit has switched sharing off; a switch-on it interrupted records nothing afterwards.
    bool removedAtExit_ = false;

    // The switch-on's result: sharing remembered as on, here and in the registry.
    void RecordSharingOn();
};

}  // namespace skyvane
