// A window test's main window as it is built, on a fresh simulated host, and a language chosen
// the way the user does. Header only: it needs the window's library, which only the window tests
// link.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include <wx/choice.h>

#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"

namespace skyvane::test {

class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        using namespace std::chrono_literals;
        // A slow driver query: nothing of the first inspection finishes while the test looks at
        // the window as it is built.
        host.Ctl({"fail", "show drivers", "--run", "--delay", "4000"});
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}});
        frame->Show();
        PumpFor(100ms);
    }
    void TearDown() override {
        using namespace std::chrono_literals;
        frame->Destroy();
        PumpFor(50ms);
    }

    // Picks a language the way the user does: the list's selection and its event.
    void ChooseLanguage(int language) {
        wxChoice* list = frame->Controls().language;
        list->SetSelection(language);
        wxCommandEvent event(wxEVT_CHOICE, ID_CHOICE2);
        event.SetInt(language);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }

    SimHost host;
    QuickScheduler pauses;
    HotspotFrame* frame = nullptr;
};

}  // namespace skyvane::test
