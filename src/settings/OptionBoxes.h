// The option boxes of the Settings page together with what the program keeps of them
// (core/settings/SettingsTable.h says which Options member mirrors which box).
#pragma once

#include "core/settings/SettingsTable.h"

namespace skyvane {

class Screen;

// Sets a box and, where the settings table mirrors it in Options, its option with it. The one
// way the program changes an option box, and what the user's click on one comes to.
void SetOptionBox(Screen& screen, OptionBox box, bool on);

}  // namespace skyvane
