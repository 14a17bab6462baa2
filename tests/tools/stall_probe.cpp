// Measures how long the event loop goes without running (the longest gap between two ticks of a
// 5 ms timer, beyond those 5 ms) in the real window with the real pauses:
//   A. a start that shares the best internet connection, from the click until the hotspot runs;
//   B. SECONDS on the Connected clients page, window active, three clients joined.
//   stall_probe [SECONDS]      (default 60)
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/SimHost.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"

namespace {

using Clock = std::chrono::steady_clock;

// Finds stalls with a timer that lives in the very loop it measures: whatever holds the loop up
// also delays the next tick. ProbeApp starts the meter afresh for each of its two phases and uses
// Wait to keep the loop turning until a condition holds. The figures are only printed, and OnRun
// returns 0 whatever they are.
class GapMeter {
public:
    GapMeter() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            const auto now = Clock::now();
            // The first tick after Start has no earlier one to measure from and only sets last_.
            if (running_) {
                // Ticks 45 ms apart count as a stall of 40 ms.
                const double gap =
                    std::chrono::duration<double, std::milli>(now - last_).count() - kIntervalMs;
                worst_ = std::max(worst_, gap);
            }
            last_ = now;
            running_ = true;
        });
    }
    // Clearing running_ keeps the time between two phases from counting as a gap.
    void Start() {
        worst_ = 0;
        running_ = false;
        timer_.Start(kIntervalMs);
    }
    double Stop() {
        timer_.Stop();
        return worst_;
    }

private:
    static constexpr int kIntervalMs = 5;
    wxTimer timer_;
    Clock::time_point last_;
    bool running_ = false;
    double worst_ = 0;
};

class ProbeApp : public wxApp {
public:
    bool OnInit() override {
        seconds_ = argc > 1 ? std::atoi(argv[1].c_str()) : 60;
        frame_ = new skyvane::HotspotFrame(nullptr, wxID_ANY);
        frame_->Show();
        CallAfter([this] { Run(); });
        return true;
    }
    int OnRun() override {
        wxApp::OnRun();
        return 0;
    }

private:
    // Returns when done() holds or the time is up, without saying which, so a caller that cares
    // must check the condition again.
    void Wait(const std::function<bool()>& done, int timeoutSeconds) {
        const auto end = Clock::now() + std::chrono::seconds(timeoutSeconds);
        while (!done() && Clock::now() < end) {
            wxEventLoopBase::GetActive()->DispatchTimeout(5);
            ProcessPendingEvents();
        }
    }
    void Run() {
        skyvane::HotspotSession& session = frame_->Session();
        Wait([&] { return session.State().adapterApproved && session.MainQueue().IsDrained(); }, 30);
        // ChangeValue sets the text without sending a text event.
        frame_->Controls().ssid->ChangeValue("Probe-Net");
        frame_->Controls().password->ChangeValue("12345678");
        frame_->Controls().internetSource->SetSelection(0);
        // Off for phase A and on again for phase B, so that client refreshes belong to the second
        // figure.
        session.State().options.autoRefreshClients = false;
        Wait([&] { return session.Display().StartStopReads(skyvane::text_entry::kStartWifi); }, 5);

        GapMeter meter;
        meter.Start();
        wxCommandEvent click(wxEVT_BUTTON, skyvane::ID_BUTTON7);
        click.SetEventObject(frame_->Controls().startStop);
        frame_->Controls().startStop->ProcessWindowEvent(click);
        Wait(
            [&] {
                // Both are needed: the state may say started while commands still wait in the
                // queue.
                return session.State().presentation.hotspotState == skyvane::kHotspotStarted &&
                       session.MainQueue().IsDrained();
            },
            60);
        // Reads the state again, because the Wait above may have ended by its timeout.
        std::printf("A. start with sharing: longest stall %.1f ms (started: %s)\n", meter.Stop(),
                    session.State().presentation.hotspotState == skyvane::kHotspotStarted ? "yes" : "no");

        // Client 1 joins as device-1 with a MAC address ending in 01 and an IP address ending in
        // 21. The joins come before the meter starts, so running these programs isn't measured.
        for (int i = 1; i <= 3; ++i) {
            const std::string mac = "aa:bb:cc:00:00:0" + std::to_string(i);
            const std::string ip = "192.168.137." + std::to_string(20 + i);
            skyvane::test::RunProgram({skyvane::test::SimHost::SimhostPath(), "ctl", "client-join", mac, ip,
                                       "device-" + std::to_string(i)});
        }
        session.State().options.autoRefreshClients = true;
        // Unlike ChangeSelection, SetSelection sends the page change events, as a click on the tab
        // would.
        frame_->Controls().notebook->SetSelection(1);
        frame_->Raise();
        meter.Start();
        const auto end = Clock::now() + std::chrono::seconds(seconds_);
        // The condition is itself the clock, and the longer timeout is only a backstop.
        Wait([&] { return Clock::now() >= end; }, seconds_ + 5);
        std::printf("B. %d s on the clients page, three clients: longest stall %.1f ms, %zu rows\n", seconds_,
                    meter.Stop(), static_cast<std::size_t>(session.State().clientMacs.size()));
        frame_->EndProgram(skyvane::Ending::TrayClose);
        ExitMainLoop();
    }

    int seconds_ = 60;
    skyvane::HotspotFrame* frame_ = nullptr;
};

}  // namespace

wxIMPLEMENT_APP(ProbeApp);
