// The images the window shows, drawn from SVG sources so they stay crisp at any scale.
#pragma once

#include <string>

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

namespace skyvane {

struct Bitmaps {
    wxBitmapBundle refresh;
    wxBitmapBundle showPass;
    wxBitmapBundle hidePass;
    wxBitmapBundle generatePass;
    wxBitmapBundle yellowLed;
    wxBitmapBundle greenLed;
    wxBitmapBundle redLed;
};

// Loads the seven bitmaps; a missing one stays empty (its button then shows no image).
Bitmaps LoadBitmaps();

// The named image at `size` logical pixels; empty when the resource is missing.
wxBitmapBundle LoadImage(const std::string& name, const wxSize& size);

// The application icon "logo" in the sizes the window manager and tray ask for.
wxIconBundle LoadLogoIcons();

}  // namespace skyvane
