#include <windows.h>

#include <wx/menu.h>

#include "platform/TrayMenuNative.h"

namespace skyvane::platform {

bool TrayLeftClickIsPress() {
    return false;
}

void AppendBoldItem(wxMenu* menu, wxMenuItem* item) {
    // The face must be set before the item reaches the native menu, which then leaves its drawing
    // to wx.
    wxFont font = item->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    item->SetFont(font);
    menu->Append(item);
}

void ClosePopupMenu(wxMenu* /*menu*/) {
    // The thread's one active menu loop.
    EndMenu();
}

}  // namespace skyvane::platform
