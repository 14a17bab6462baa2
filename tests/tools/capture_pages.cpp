// Writes a PNG of each page of the main window in each language:
//   capture_pages OUTPUT_FOLDER
// The window is the real one on the simulated host of $SKYVANE_HOST_ROOT; languages are chosen
// through the language list's own handler, pages through the notebook.
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/text/TextTable.h"
#include "support/QuickScheduler.h"
#include "platform/Appearance.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"

namespace {

const char* const kLanguageNames[] = {"english", "romanian", "french", "polish", "vietnamese", "spanish"};
const char* const kPageNames[] = {"configuration", "clients", "settings", "about"};

void Settle(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxEventLoopBase::GetActive()->DispatchTimeout(10);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

// The X server's own picture of the window, as a user sees it.
bool Capture(wxFrame& frame, const std::string& path) {
    frame.Raise();
    frame.Refresh();
    frame.Update();
    Settle(400);
    const wxRect rect = frame.GetScreenRect();
    const std::string command = "xwd -root -silent | convert xwd:- -crop " + std::to_string(rect.GetWidth()) +
                                "x" + std::to_string(rect.GetHeight()) + "+" + std::to_string(rect.GetX()) + "+" +
                                std::to_string(rect.GetY()) + " +repage '" + path + "'";
    return std::system(command.c_str()) == 0;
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
        CallAfter([this] { Run(); });
        return true;
    }

private:
    void Run() {
        Settle(1500);
        int written = 0;
        for (int language = 0; language < skyvane::kLanguageCount; ++language) {
            wxChoice* list = frame_->Controls().language;
            list->SetSelection(language);
            wxCommandEvent chosen(wxEVT_CHOICE, skyvane::ID_CHOICE2);
            chosen.SetInt(language);
            chosen.SetEventObject(list);
            list->GetEventHandler()->ProcessEvent(chosen);
            for (int page = 0; page < 4; ++page) {
                frame_->Controls().notebook->SetSelection(static_cast<size_t>(page));
                const std::string path =
                    folder_ + "/" + kLanguageNames[language] + "-" + std::to_string(page + 1) + "-" + kPageNames[page] + ".png";
                if (Capture(*frame_, path)) {
                    ++written;
                    std::printf("%s\n", path.c_str());
                }
            }
        }
        exitCode_ = written == skyvane::kLanguageCount * 4 ? 0 : 1;
        frame_->Destroy();
        ExitMainLoop();
    }

public:
    int OnRun() override {
        wxApp::OnRun();
        return exitCode_;
    }

private:
    std::string folder_;
    skyvane::test::QuickScheduler pauses_;
    skyvane::HotspotFrame* frame_ = nullptr;
    int exitCode_ = 1;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(CaptureApp);

int main(int argc, char** argv) {
    return wxEntry(argc, argv);
}
