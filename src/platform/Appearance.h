// What the fixed layout needs from the platform to look as it was drawn: the faces it names
// (Arial, Tahoma) and controls as compact as Windows' own.
#pragma once

#include <string>

namespace skyvane::platform {

// Call once, before the first window is created.
// Windows: nothing to do. Linux/GTK: Tahoma comes from Wine's metric-compatible font files when
// installed (Arial resolves to Liberation Sans through fontconfig), and a style sheet trims the
// theme's padding so controls fit the sizes the layout gives them.
void PrepareLayoutAppearance();

// The face to ask for in place of `face`, so that every letter of the six languages draws
// (Vietnamese ấ ộ ơ ư, Romanian ș ț, Polish ł ź): `face` itself where the font the system gives
// for it has them all. Windows: otherwise the first face of Arial, Segoe UI, Tahoma, Microsoft
// Sans Serif, Liberation Sans, DejaVu Sans that has them (GDI draws a box for a letter its font
// lacks). Linux/GTK: always `face`, since Pango takes a missing letter from another font.
std::string FaceCoveringAllLanguages(const std::string& face);

}  // namespace skyvane::platform
