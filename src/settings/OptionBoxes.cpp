#include "settings/OptionBoxes.h"

#include "state/Screen.h"

namespace skyvane {

void SetOptionBox(Screen& screen, OptionBox box, bool on) {
    screen.View().SetOption(box, on);
    if (const SettingsFlag* flag = FlagFor(box); flag != nullptr && flag->option != nullptr) {
        screen.State().options.*(flag->option) = on;
    }
}

}  // namespace skyvane
