#include "ui/TrayIcon.h"

#include <wx/menu.h>
#include <wx/notebook.h>

#include "clients/ClientsPage.h"
#include "state/TrayMenu.h"
#include "ui/Bitmaps.h"
#include "ui/HotspotFrame.h"

namespace skyvane {

TrayIcon::TrayIcon(HotspotFrame& frame) : frame_(frame) {
    // The left button opens the same menu as the right one.
    Bind(wxEVT_TASKBAR_LEFT_UP, [this](wxTaskBarIconEvent&) {
        wxMenu* menu = BuildTrayMenu();
        PopupMenu(menu);
        delete menu;
    });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { frame_.RestoreWindow(); }, kTrayShowApplication);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowClientsPage(); }, kTrayHotspotLine);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ToggleHotspotFromTray(); }, kTrayStartStop);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ExitFromTray(); }, kTrayClose);
}

void TrayIcon::SetTrayIcon() {
    SetIcon(LoadImage("logo", wxSize(16, 16)), TrayTooltip(frame_.Session().State()));
}

wxMenu* TrayIcon::BuildTrayMenu() {
    auto* menu = new wxMenu;
    for (const TrayMenuEntry& entry : TrayMenuEntries(frame_.Session().State())) {
        if (entry.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        auto* item = new wxMenuItem(menu, entry.id, entry.text);
#if wxUSE_OWNER_DRAWN
        // Menu items take a face of their own where the toolkit draws them itself (Windows);
        // GTK's menus have none, and there the line stands out by its place alone.
        if (entry.bold) {
            wxFont font = item->GetFont();
            font.SetWeight(wxFONTWEIGHT_BOLD);
            item->SetFont(font);
        }
#endif
        menu->Append(item);
        item->Enable(entry.enabled);
    }
    return menu;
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
    frame_.EndProgram(false);
}

}  // namespace skyvane
