// The program's icon in the notification area, with its menu: the hotspot line (the Connected
// clients page), the window, start or stop, and the end of the program.
#pragma once

#include <memory>

#include <wx/taskbar.h>

class wxNotificationMessage;

namespace skyvane {

class HotspotFrame;

class TrayIcon : public wxTaskBarIcon {
public:
    explicit TrayIcon(HotspotFrame& frame);
    ~TrayIcon() override;

    // The "logo" icon with the product title and its one-line description, in the current
    // language.
    void SetTrayIcon();
    // The tooltip follows the hotspot's state: set again only when its text changed.
    void UpdateTooltip();
    const std::wstring& Tooltip() const { return tooltip_; }

    // A new menu for the current state and language (the toolkit shows it on a right click).
    wxMenu* BuildTrayMenu();

    // Shows `menu` and returns once it is gone.
    bool PopupMenu(wxMenu* menu) override;
    // Takes down the menu being shown, if any: the program is ending.
    void CloseMenu();

    // A notice from the icon: a balloon on Windows, the desktop's notification service
    // (org.freedesktop.Notifications) on Linux. The last one stays open until replaced.
    void ShowNotice(const wxString& title, const wxString& text);

protected:
    wxMenu* CreatePopupMenu() override { return BuildTrayMenu(); }

private:
    void ShowClientsPage();
    void ToggleHotspotFromTray();
    void ExitFromTray();

    HotspotFrame& frame_;
    wxMenu* shownMenu_ = nullptr;
    std::unique_ptr<wxNotificationMessage> notice_;
    std::wstring tooltip_;
};

}  // namespace skyvane
