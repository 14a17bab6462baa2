#include "ui/TrayIcon.h"

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/notifmsg.h>
#include <wx/toplevel.h>

#include "clients/ClientsPage.h"
#include "platform/TrayMenuNative.h"
#include "state/TrayMenu.h"
#include "ui/Bitmaps.h"
#include "ui/HotspotFrame.h"

namespace skyvane {
namespace {

#ifdef __WXMSW__
void KeepIconWindow(wxCloseEvent& event) {
    if (event.CanVeto()) {
        event.Veto();
    } else {
        event.Skip();
    }
}
#endif

}  // namespace

TrayIcon::TrayIcon(HotspotFrame& frame) : frame_(frame) {
    // The left button opens the same menu as the right one.
    Bind(platform::TrayLeftClickIsPress() ? wxEVT_TASKBAR_LEFT_DOWN : wxEVT_TASKBAR_LEFT_UP,
         [this](wxTaskBarIconEvent&) {
             wxMenu* menu = BuildTrayMenu();
             PopupMenu(menu);
             delete menu;
         });
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { frame_.RestoreWindow(); }, kTrayShowApplication);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowClientsPage(); }, kTrayHotspotLine);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ToggleHotspotFromTray(); }, kTrayStartStop);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ExitFromTray(); }, kTrayClose);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { frame_.OpenTroubleshooterWindow(); }, kTrayTroubleshoot);
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::ShowNotice(const wxString& title, const wxString& text) {
#if defined(__WXMSW__) && defined(wxHAS_NATIVE_NOTIFICATION_MESSAGE)
    // Windows' toolkit would otherwise put up an icon of its own for the balloon.
    wxNotificationMessage::UseTaskBarIcon(this);
#endif
    notice_ = std::make_unique<wxNotificationMessage>(title, text);
    // Without a notification service (a bare desktop) the toolkit logs the failure, which would
    // put up an error box for a notice nobody asked to be told about.
    const wxLogNull quiet;
    notice_->Show(wxNotificationMessage::Timeout_Auto);
}

void TrayIcon::UpdateTooltip() {
    if (IsIconInstalled() && TrayTooltip(frame_.Session().State()) != tooltip_) {
        SetTrayIcon();
    }
}

void TrayIcon::SetTrayIcon() {
    tooltip_ = TrayTooltip(frame_.Session().State());
    SetIcon(LoadImage("logo", wxSize(16, 16)), tooltip_);
#ifdef __WXMSW__
    // On Windows the icon lives on a hidden window of the toolkit's. A close request sent to each
    // of the program's windows (taskkill, an installer closing running programs) would destroy
    // it, and the icon's own end would then use the destroyed window: a crash as the program
    // ends. Only the main window decides what a close request does. The toolkit declares the
    // hidden window's class only by name; it is one of the top-level windows.
    for (wxWindow* window : wxTopLevelWindows) {
        if (static_cast<const void*>(window) == static_cast<const void*>(m_win)) {
            window->Unbind(wxEVT_CLOSE_WINDOW, &KeepIconWindow);
            window->Bind(wxEVT_CLOSE_WINDOW, &KeepIconWindow);
        }
    }
#endif
}

wxMenu* TrayIcon::BuildTrayMenu() {
    auto* menu = new wxMenu;
    for (const TrayMenuEntry& entry : TrayMenuEntries(frame_.Session().State())) {
        if (entry.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        // '&' marks a menu's keyboard letter: an SSID such as "Tea & Cake" keeps its ampersand.
        wxString label(entry.text);
        label.Replace("&", "&&");
        auto* item = new wxMenuItem(menu, entry.id, label);
        if (entry.bold) {
            platform::AppendBoldItem(menu, item);
        } else {
            menu->Append(item);
        }
        item->Enable(entry.enabled);
    }
    return menu;
}

bool TrayIcon::PopupMenu(wxMenu* menu) {
    shownMenu_ = menu;
    const bool shown = wxTaskBarIcon::PopupMenu(menu);
    shownMenu_ = nullptr;
    return shown;
}

void TrayIcon::CloseMenu() {
    if (shownMenu_ != nullptr) {
        platform::ClosePopupMenu(shownMenu_);
    }
}

void TrayIcon::ShowClientsPage() {
    if (!frame_.Session().State().presentation.hotspotRunning) {
        return;
    }
    frame_.RestoreWindow();
    // SetSelection sends the page-change events, as the user's click on the tab would.
    frame_.Controls().notebook->SetSelection(ClientsPage::kPageIndex);
}

void TrayIcon::ToggleHotspotFromTray() {
    HotspotSession& session = frame_.Session();
    if (session.State().presentation.hotspotRunning) {
        if (!session.State().presentation.operationInProgress) {
            session.Hotspot().StopHotspot();
        }
    } else if (!session.State().presentation.operationInProgress && !session.Hotspot().StartPending()) {
        session.Hotspot().StartHotspot();
    }
}

void TrayIcon::ExitFromTray() {
    // The tray's Exit ends the program even with close-to-tray on, and always undoes the hotspot
    // and the sharing.
    frame_.EndProgram(Ending::TrayClose);
}

}  // namespace skyvane
