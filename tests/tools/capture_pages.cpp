// Writes a PNG of each page of the main window in each language, and of the hotspot details
// window (with its join code shown), the update dialog and the notification-area icon's menu
// (without and with a running hotspot) in each language:
//   capture_pages OUTPUT_FOLDER
// The window is the real one on the simulated host of $SKYVANE_HOST_ROOT; languages are chosen
// through the language list's own handler, pages through the notebook. The secondary windows
// show sample values (a running hotspot's details, an announced 3.3.0, a hotspot named
// my.Hotspot in the menu).
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/hotspot/HotspotDetails.h"
#include "core/text/TextTable.h"
#include "core/update/UpdateText.h"
#include "platform/Appearance.h"
#include "support/QuickScheduler.h"
#include "ui/ControlIds.h"
#include "ui/HotspotDetailsWindow.h"
#include "ui/HotspotFrame.h"
#include "ui/TrayIcon.h"
#include "ui/UpdateDialog.h"

namespace {

// Takes its pictures from inside the running program: OnInit builds the frame and defers Run,
// which steps through the languages three times, for the notebook pages, the secondary windows and
// the tray menus. Each picture is an xwd dump of the X root window, cropped to the wanted
// rectangle, so a window must be mapped, on top and painted first; Settle gives the event loop
// time for that. Every picture written adds to a count, from which Run works out the exit code.
// The names here are indexed by language number and must keep the order of the language list.
const char* const kLanguageNames[] = {"english", "romanian", "french", "polish", "vietnamese", "spanish"};
// Indexed by notebook page, so the order must be that of the tabs.
const char* const kPageNames[] = {"configuration", "clients", "settings", "about"};

// Waits while the event loop goes on working, since a plain sleep would also hold up painting and
// timers. It needs an active loop, so it can't be called before the main loop has started. The
// last round may run past the requested time.
void Settle(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxEventLoopBase::GetActive()->DispatchTimeout(10);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

// Builds the crop geometry as WIDTHxHEIGHT+X+Y: a 640 by 480 window at 80, 40 becomes
// 640x480+80+40. The pipeline's exit status is that of convert, its last command, and this is what
// the callers test.
std::string CropCommand(int x, int y, int width, int height, const std::string& path) {
    return "xwd -root -silent | convert xwd:- -crop " + std::to_string(width) + "x" + std::to_string(height) +
           "+" + std::to_string(x) + "+" + std::to_string(y) + " +repage '" + path + "'";
}

// The X server's own picture of the window, as a user sees it.
bool Capture(wxTopLevelWindow& frame, const std::string& path) {
    // The root window's picture holds whatever is in front, so another window left on top would
    // end up in the file.
    frame.Raise();
    frame.Refresh();
    frame.Update();
    Settle(400);
    const wxRect rect = frame.GetScreenRect();
    // The loop stands still while the command runs, so the picture shows what was painted during
    // the Settle above.
    return std::system(
               CropCommand(rect.GetX(), rect.GetY(), rect.GetWidth(), rect.GetHeight(), path).c_str()) == 0;
}

// The popped-up menu's window, once GTK has mapped it.
GtkWidget* ShownMenuWindow() {
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node != nullptr && found == nullptr; node = node->next) {
        auto* window = static_cast<GtkWidget*>(node->data);
        // GTK's list also holds toplevels that aren't on the screen, and the main frame, which is
        // mapped too; the type hint tells the menu from it.
        if (gtk_widget_get_mapped(window) &&
            gtk_window_get_type_hint(GTK_WINDOW(window)) == GDK_WINDOW_TYPE_HINT_POPUP_MENU) {
            found = window;
        }
    }
    // The list belongs to the caller but the windows in it do not, so found stays usable after
    // this.
    g_list_free(windows);
    return found;
}

// The tray menu runs its own loop until it goes: the picture is taken from a timer inside it.
struct MenuShot {
    std::string path;
    skyvane::TrayIcon* tray = nullptr;
    // Counts all calls of the timer, while shownTicks counts only those that found the menu on the
    // screen.
    int ticks = 0;
    int shownTicks = 0;
    bool written = false;
};

// Runs every 100 ms while CaptureTrayMenu is held inside PopupMenu, which is why the shot on that
// function's stack can be passed by address.
gboolean CaptureShownMenu(gpointer data) {
    auto* shot = static_cast<MenuShot*>(data);
    GtkWidget* window = ShownMenuWindow();
    ++shot->ticks;
    // The fourth sighting leaves the menu about 300 ms to be drawn. The count doesn't move while
    // no menu is found.
    if (window != nullptr && ++shot->shownTicks >= 4) {
        int x = 0;
        int y = 0;
        // Gives the origin in root window coordinates, the same ones the crop uses.
        gdk_window_get_origin(gtk_widget_get_window(window), &x, &y);
        const std::string command = CropCommand(x, y, gtk_widget_get_allocated_width(window),
                                                gtk_widget_get_allocated_height(window), shot->path);
        // Stays false if the command fails or the menu never appears, and the picture is then not
        // counted.
        shot->written = std::system(command.c_str()) == 0;
    } else if (shot->ticks < 100) {
        // Keeps the timer going up to the hundredth call, about ten seconds, so a menu that
        // doesn't show can't hold the run for ever.
        return G_SOURCE_CONTINUE;
    }
    // Reached after the picture and after giving up alike: closing the menu is what lets PopupMenu
    // return.
    shot->tray->CloseMenu();
    return G_SOURCE_REMOVE;
}

class CaptureApp : public wxApp {
public:
    bool OnInit() override {
        if (argc < 2) {
            std::fprintf(stderr, "usage: capture_pages OUTPUT_FOLDER\n");
            return false;
        }
        wxInitAllImageHandlers();
        skyvane::platform::PrepareLayoutAppearance();
        folder_ = argv[1].ToStdString();
        frame_ = new skyvane::HotspotFrame(nullptr, wxID_ANY, skyvane::FrameServices{{&pauses_}});
        frame_->Show();
        // Settle needs an active event loop, and there is none until OnInit has returned.
        CallAfter([this] { Run(); });
        return true;
    }

private:
    void Run() {
        Settle(1500);
        int written = 0;
        for (int language = 0; language < skyvane::kLanguageCount; ++language) {
            ChooseLanguage(language);
            for (int page = 0; page < 4; ++page) {
                frame_->Controls().notebook->SetSelection(static_cast<size_t>(page));
                // Pages are numbered from 1 in the file name: language 1 and page 2 give
                // romanian-3-settings.png.
                const std::string path = folder_ + "/" + kLanguageNames[language] + "-" +
                                         std::to_string(page + 1) + "-" + kPageNames[page] + ".png";
                if (Capture(*frame_, path)) {
                    ++written;
                    std::printf("%s\n", path.c_str());
                }
            }
        }
        written += CaptureSecondaryWindows();
        written += CaptureTrayMenus();
        // Eight pictures for each language: four pages, the details window, the update dialog and
        // two menus. With the six languages named above that makes 48, and a single failed one
        // gives exit code 1. A new kind of picture has to change this number as well.
        exitCode_ = written == skyvane::kLanguageCount * 8 ? 0 : 1;
        frame_->Destroy();
        ExitMainLoop();
    }

    // SetSelection changes the list without sending an event, so the event of a user's choice is
    // built by hand and given to the list's handler, which runs before this returns.
    void ChooseLanguage(int language) {
        wxChoice* list = frame_->Controls().language;
        list->SetSelection(language);
        wxCommandEvent chosen(wxEVT_CHOICE, skyvane::ID_CHOICE2);
        chosen.SetInt(language);
        chosen.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(chosen);
    }

    int CaptureSecondaryWindows() {
        // Room on the left for the details window, which opens 20 pixels left of the main one.
        frame_->Move(80, 40);
        skyvane::HotspotDetails details;
        details.ssid = L"my.Hotspot";
        details.maxClients = L"100";
        details.authentication = L"WPA2-Personal";
        details.cipher = L"CCMP";
        details.bssid = L"5e:51:4f:3a:8e:21";
        details.scopeAddress = L"192.168.137.1";
        details.standaloneDhcpAddress = L"192.168.173.1";
        details.channel = L"11";
        details.sharedConnection = L"Ethernet";
        details.userKey = L"k3y-pa55word";
        skyvane::UpdateInfo update;
        update.available = true;
        update.newVersion = "3.3.0";
        update.downloadAddress = "https://skyvane.example/download/3.3.0/";
        int written = 0;
        for (int language = 0; language < skyvane::kLanguageCount; ++language) {
            ChooseLanguage(language);
            skyvane::ToggleHotspotDetails(frame_, frame_->Session().State().texts, language, details);
            const std::string base = folder_ + "/" + kLanguageNames[language];
            // A details window that can't be found is skipped, which leaves the count short and so
            // fails the run.
            if (auto* window = skyvane::FindHotspotDetails(frame_);
                window && Capture(*window, base + "-details.png")) {
                ++written;
                std::printf("%s-details.png\n", base.c_str());
            }
            // The same call again closes the window. It is made even when the capture failed, or
            // the next language's call would close the old window instead of opening a new one.
            skyvane::ToggleHotspotDetails(frame_, frame_->Session().State().texts, language, details);
            // The callback ignores its argument and only answers true, so it opens nothing itself.
            auto* dialog = skyvane::OfferUpdateDownload(frame_, frame_->Session().State().texts, language,
                                                        update, [](const std::wstring&) { return true; });
            if (Capture(*dialog, base + "-update-dialog.png")) {
                ++written;
                std::printf("%s-update-dialog.png\n", base.c_str());
            }
            // Destruction of a top-level window is deferred, and the short Settle after it lets
            // the dialog go before the next language starts.
            dialog->Destroy();
            Settle(100);
        }
        return written;
    }

    int CaptureTrayMenus() {
        frame_->CreateTrayIcon();
        skyvane::ProgramState& state = frame_->Session().State();
        // The loop below writes into the session's own state, so the values are kept here and put
        // back at the end.
        const bool wasRunning = state.presentation.hotspotRunning;
        const std::string ssid = state.runningSsid;
        int written = 0;
        for (int language = 0; language < skyvane::kLanguageCount; ++language) {
            ChooseLanguage(language);
            for (const bool running : {false, true}) {
                // No hotspot is started for the picture; the state is overwritten before
                // CaptureTrayMenu builds the menu.
                state.presentation.hotspotRunning = running;
                state.runningSsid = running ? "my.Hotspot" : "";
                const std::string path = folder_ + "/" + kLanguageNames[language] + "-tray-menu" +
                                         (running ? "-running" : "") + ".png";
                if (CaptureTrayMenu(path)) {
                    ++written;
                    std::printf("%s\n", path.c_str());
                }
            }
        }
        state.presentation.hotspotRunning = wasRunning;
        state.runningSsid = ssid;
        return written;
    }

    bool CaptureTrayMenu(const std::string& path) {
        skyvane::TrayIcon* tray = frame_->Tray();
        // The menu opens at the pointer, as after a click on the icon; here it has room around it.
        [[maybe_unused]] const int moved = std::system("xdotool mousemove 700 300");
        Settle(100);
        wxMenu* menu = tray->BuildTrayMenu();
        MenuShot shot{path, tray};
        // The timer has to be set before PopupMenu, which doesn't return while the menu is open.
        g_timeout_add(100, &CaptureShownMenu, &shot);
        tray->PopupMenu(menu);
        // PopupMenu doesn't take ownership of the menu.
        delete menu;
        Settle(100);
        return shot.written;
    }

public:
    // Replaces the main loop's own result with that of Run, so that wxEntry and main return it.
    int OnRun() override {
        wxApp::OnRun();
        return exitCode_;
    }

private:
    std::string folder_;
    // The frame is given this object's address, so it has to outlive the frame.
    skyvane::test::QuickScheduler pauses_;
    skyvane::HotspotFrame* frame_ = nullptr;
    // Failure until Run has counted the pictures.
    int exitCode_ = 1;
};

}  // namespace

// Leaves out the macro's main, as one is written below.
wxIMPLEMENT_APP_NO_MAIN(CaptureApp);

int main(int argc, char** argv) {
    return wxEntry(argc, argv);
}
