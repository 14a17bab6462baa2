// Measures a long run of the status display: status messages of every colour, lamp changes and
// start/stop relabels, then reports the window count and the resident memory.
//   status_longrun [ITERATIONS]
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/window.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/Appearance.h"
#include "support/QuickScheduler.h"
#include "ui/HotspotFrame.h"

namespace {

// Repeats status updates on the real frame and compares the number of windows below it before and
// after, to show whether updates leave widgets behind. Run turns the event loop by hand through
// Pump, once for each iteration, and prints progress as tab-separated lines. Only the window count
// decides the exit code; the resident memory is printed for the reader. The count leaves out the
// window it is given: one with two children, one of which has three of its own, gives 5.
std::size_t CountDescendants(const wxWindow& window) {
    std::size_t count = 0;
    for (const wxWindow* child : window.GetChildren()) {
        count += 1 + CountDescendants(*child);
    }
    return count;
}

// Reads the file word by word up to the label, whose next word is the size in kB. Gives -1 if the
// label isn't found.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

// One turn of the loop without waiting: a timeout of 0 returns at once if no event is there.
// Pending events and idle work are handled here because Run keeps the main loop from reaching
// them.
void Pump() {
    wxEventLoopBase::GetActive()->DispatchTimeout(0);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

class LongRunApp : public wxApp {
public:
    bool OnInit() override {
        iterations_ = argc > 1 ? std::atoi(argv[1].c_str()) : 10000;
        skyvane::platform::PrepareLayoutAppearance();
        frame_ = new skyvane::HotspotFrame(nullptr, wxID_ANY, skyvane::FrameServices{{&pauses_}});
        frame_->Show();
        CallAfter([this] { Run(); });
        return true;
    }
    int OnRun() override {
        wxApp::OnRun();
        return exitCode_;
    }

private:
    void Run() {
        // Lets the work of starting up finish, so that it doesn't count as growth after the first
        // measurement.
        for (int i = 0; i < 50; ++i) {
            Pump();
        }
        skyvane::Screen& status = frame_->Session().Display();
        const std::size_t windowsBefore = CountDescendants(*frame_);
        const long memoryBefore = ResidentKiB();
        std::printf("iteration\twindows\trss_kib\n0\t%zu\t%ld\n", windowsBefore, memoryBefore);
        for (int i = 1; i <= iterations_; ++i) {
            // The message repeats every three rounds, the lamp and label every two, so all six
            // pairings come up in six rounds: 1 is info with red, 2 error with green, 3 normal
            // with red.
            switch (i % 3) {
                case 0:
                    status.ShowStatusText(
                        wxString(frame_->Text(skyvane::text_entry::kNoHotspotActive)).ToStdWstring(),
                        skyvane::kStatusNormal);
                    break;
                case 1:
                    status.ShowStatusText(
                        wxString(frame_->Text(skyvane::text_entry::kHotspotRunning)).ToStdWstring(),
                        skyvane::kStatusInfo);
                    break;
                default:
                    status.ShowStatusText(
                        wxString(frame_->Text(skyvane::text_entry::kHotspotNotCreated)).ToStdWstring(),
                        skyvane::kStatusError);
                    break;
            }
            if (i % 2 == 0) {
                status.ShowLedGreen();
            } else {
                status.ShowLedRed();
            }
            status.SetStartStopLabel(i % 2 == 0 ? skyvane::text_entry::kStopWifi
                                                : skyvane::text_entry::kStartWifi);
            Pump();
            // Prints about ten progress lines: 10000 iterations print every 1000th. Below ten the
            // division gives 0, and the step becomes 1 to avoid a remainder by zero.
            if (i % (iterations_ / 10 > 0 ? iterations_ / 10 : 1) == 0) {
                std::printf("%d\t%zu\t%ld\n", i, CountDescendants(*frame_), ResidentKiB());
            }
        }
        const std::size_t windowsAfter = CountDescendants(*frame_);
        std::printf("windows: %zu -> %zu; rss: %ld KiB -> %ld KiB\n", windowsBefore, windowsAfter,
                    memoryBefore, ResidentKiB());
        // Any difference fails, fewer windows as well as more.
        exitCode_ = windowsAfter == windowsBefore ? 0 : 1;
        frame_->Destroy();
        ExitMainLoop();
    }

    int iterations_ = 10000;
    int exitCode_ = 1;
    // Handed to the frame by address, so it has to outlive it.
    skyvane::test::QuickScheduler pauses_;
    skyvane::HotspotFrame* frame_ = nullptr;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(LongRunApp);

int main(int argc, char** argv) {
    return wxEntry(argc, argv);
}
