// The program's icon in the notification area, with its menu: the hotspot line (the Connected
// clients page), the window, start or stop, and the end of the program.
#pragma once

#include <wx/taskbar.h>

namespace skyvane {

class HotspotFrame;

class TrayIcon : public wxTaskBarIcon {
public:
    explicit TrayIcon(HotspotFrame& frame);

    // The "logo" icon with the product title and its one-line description, in the current
    // language.
    void SetTrayIcon();

    // A new menu for the current state and language (the toolkit shows it on a right click).
    wxMenu* BuildTrayMenu();

    // Shows `menu` and returns once it is gone.
    bool PopupMenu(wxMenu* menu) override;
    // Takes down the menu being shown, if any: the program is ending.
    void CloseMenu();

protected:
    wxMenu* CreatePopupMenu() override { return BuildTrayMenu(); }

private:
    void ShowClientsPage();
    void ToggleHotspotFromTray();
    void ExitFromTray();

    HotspotFrame& frame_;
    wxMenu* shownMenu_ = nullptr;
};

}  // namespace skyvane
