#include "app/HotspotApp.h"

#include <cstdio>
#include <cstdlib>

#include <wx/image.h>
#include <wx/utils.h>

#include "ProductSettings.h"
#include "platform/Appearance.h"
#include "platform/HostSystem.h"
#include "platform/Paths.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationRequests.h"
#include "ui/HotspotFrame.h"

namespace skyvane {
namespace {

HotspotFrame* gMainFrame = nullptr;

// The first copy may still be building its window when a second start asks for it.
constexpr int kActivationAttempts = 15;
constexpr int kActivationRetryMs = 100;

// True when a running copy heard the request.
bool ActivateFirstCopy() {
    for (int attempt = 0; attempt < kActivationAttempts; ++attempt) {
        if (platform::ActivateRunningInstance(product::kInstanceName)) {
            return true;
        }
        wxMilliSleep(kActivationRetryMs);
    }
    return false;
}

}  // namespace

bool IsVistaOrLater() {
    return platform::QueryOsVersion().major > 5;
}

HotspotApp::HotspotApp() = default;
HotspotApp::~HotspotApp() = default;

HotspotFrame* HotspotApp::MainFrame() {
    return gMainFrame;
}

bool HotspotApp::OnInit() {
    // A toolkit consistency check must never stop the program behind a modal dialog (the wake-up
    // pipe's "too many writes" can fire when many children end at once); it goes to stderr.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            std::fprintf(stderr, "%s(%d): assert \"%s\" failed in %s(): %s\n", file.utf8_str().data(), line,
                         cond.utf8_str().data(), func.utf8_str().data(), msg.utf8_str().data());
        });
    wxInitAllImageHandlers();
    platform::PrepareLayoutAppearance();

    bool alreadyRunning = false;
    instanceLock_ = platform::AcquireInstanceLock(product::kInstanceName, alreadyRunning);
    if (alreadyRunning) {
        if (ActivateFirstCopy()) {
            return false;
        }
        // Nobody answered: the lock's holder is going or gone, e.g. a copy killed outright whose
        // lock is still held for a moment by a child between fork and exec. Once it is free,
        // this start is the first copy.
        instanceLock_ = platform::AcquireInstanceLock(product::kInstanceName, alreadyRunning);
        if (alreadyRunning) {
            return false;
        }
    }

    if (IsVistaOrLater() && !platform::IsProcessElevated()) {
        // The elevated copy must not find our lock and take itself for a second start.
        if (instanceLock_) {
            instanceLock_->Release();
        }
        platform::RelaunchElevated(platform::ExecutablePath());
        std::exit(0);
    }

    if (instanceLock_) {
        instanceLock_->ServeActivation([] {
            if (gMainFrame != nullptr) {
                gMainFrame->RestoreWindow();
            }
        });
    }

    gMainFrame = new HotspotFrame(nullptr, wxID_ANY);
    gMainFrame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == gMainFrame) {
            gMainFrame = nullptr;
            // The notification-area icon would keep the event loop alive: with the main window
            // gone, the program ends.
            ExitMainLoop();
        }
        event.Skip();
    });
    gMainFrame->Show(true);
    SetTopWindow(gMainFrame);
    gMainFrame->CreateTrayIcon();
    // Ended from outside (a kill, Ctrl+C, the desktop session's end): the same clean-up as the
    // tray's Exit, once.
    const auto endFromOutside = [](Ending ending) {
        if (gMainFrame != nullptr) {
            gMainFrame->EndProgram(ending);
        }
    };
    platform::OnTerminationRequest([endFromOutside] { endFromOutside(Ending::Signal); });
    // Windows asks first whether the session may end. The toolkit's own answer closes the main
    // window, which only hides while a hotspot runs, and so refuses the log-off or shut-down.
    // The answer is always yes, and the program ends as the tray's Exit ends it before the
    // session's end arrives: the hotspot stopped, sharing off, the settings written.
    Bind(wxEVT_QUERY_END_SESSION, [endFromOutside](wxCloseEvent&) { endFromOutside(Ending::SessionEnd); });
    Bind(wxEVT_END_SESSION, [endFromOutside](wxCloseEvent&) { endFromOutside(Ending::SessionEnd); });
    return true;
}

}  // namespace skyvane
