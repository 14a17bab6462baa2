// What the fixed layout needs from the platform to look as it was drawn: the faces it names
// (Arial, Tahoma) and controls as compact as Windows' own.
#pragma once

namespace skyvane::platform {

// Call once, before the first window is created.
// Windows: nothing to do. Linux/GTK: Tahoma comes from Wine's metric-compatible font files when
// installed (Arial resolves to Liberation Sans through fontconfig), and a style sheet trims the
// theme's padding so controls fit the sizes the layout gives them.
void PrepareLayoutAppearance();

}  // namespace skyvane::platform
