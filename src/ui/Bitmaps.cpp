/*
 * Turns named SVG resources into wxWidgets bundles through LoadImage, where a missing resource
 * yields an empty bundle instead of an error.
 */
#include "ui/Bitmaps.h"

#include "platform/Resources.h"

namespace skyvane {

wxBitmapBundle LoadImage(const std::string& name, const wxSize& size) {
    std::string svg;
    if (!platform::LoadImageSource(name, svg)) {
        return {};
    }
    return wxBitmapBundle::FromSVG(svg.c_str(), size);
}

Bitmaps LoadBitmaps() {
    const wxSize button(20, 20);
    const wxSize lamp(16, 16);
    // Filled by position, so the order must follow the fields of Bitmaps; they share one type, and
    // a swap would still compile.
    return {LoadImage("refresh", button),      LoadImage("showPass", button), LoadImage("hidePass", button),
            LoadImage("generatePass", button), LoadImage("yellowLed", lamp),  LoadImage("greenLed", lamp),
            LoadImage("redLed", lamp)};
}

wxIconBundle LoadLogoIcons() {
    wxIconBundle icons;
    const wxBitmapBundle logo = LoadImage("logo", wxSize(32, 32));
    if (!logo.IsOk()) {
        return icons;
    }
    // Each size is rendered from the SVG itself, not scaled from the 32-pixel default.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        wxIcon icon;
        icon.CopyFromBitmap(logo.GetBitmap(wxSize(size, size)));
        icons.AddIcon(icon);
    }
    return icons;
}

}  // namespace skyvane
