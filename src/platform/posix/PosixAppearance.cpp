#include <fstream>

#include <gtk/gtk.h>
#include <wx/font.h>

#include "platform/Appearance.h"

namespace skyvane::platform {
namespace {

// Windows' controls are a good deal tighter than the default GTK theme's; without this a 21-pixel
// choice or a 13-pixel check box cannot show its text.
constexpr const char* kCompactControls = R"css(
button { padding: 0 4px; min-height: 0; min-width: 0; }
combobox button.combo { padding: 0 2px 0 4px; min-height: 0; }
combobox arrow { min-height: 12px; min-width: 12px; }
entry { min-height: 0; padding-top: 0; padding-bottom: 0; }
checkbutton { padding: 0; min-height: 0; }
checkbutton check { min-height: 12px; min-width: 12px; margin: 0 4px 0 0; }
notebook tab { padding: 2px 8px; min-height: 0; }
)css";

void LoadStyleSheet() {
    GdkScreen* screen = gdk_screen_get_default();
    if (screen == nullptr) {
        return;
    }
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(provider, kCompactControls, -1, nullptr)) {
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    g_object_unref(provider);
}

}  // namespace

void PrepareLayoutAppearance() {
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (std::ifstream(path).good()) {
            wxFont::AddPrivateFont(path);
        }
    }
    LoadStyleSheet();
}

std::string FaceCoveringAllLanguages(const std::string& face) {
    return face;
}

}  // namespace skyvane::platform
