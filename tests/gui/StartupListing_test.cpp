// The window comes before the program's first connection listing is waited for: a listing that
// takes Windows' management service its time (or never ends) keeps neither the window nor the
// saved internet source from the user.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/choice.h>
#include <wx/timer.h>

#include "platform/Paths.h"
#include "session/HotspotSession.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kSaved = "VirtualBox Host-Only Network";

class StartupListing : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc)
            << "Cafe$$#$$#" << kSaved << "$$#0$$#0$$#0$$#1$$#1$$#0$$#";
        // The listing at start takes 3 s.
        ASSERT_EQ(host.Ctl({"fail", "lconn.vbs", "--delay", "3000", "--run", "--times", "1"}).exitCode, 0);
    }
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            test::PumpFor(50ms);
        }
    }
    // Builds and shows the window as the program does; how long the building took.
    Clock::duration Open() {
        const Clock::time_point began = Clock::now();
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        const Clock::duration took = Clock::now() - began;
        frame->Show();
        return took;
    }
    bool Listing() { return frame->Session().ScriptFiles().ScriptRunning(); }
    static std::string SettingsPath() { return platform::SettingsFolder() + "settings.dat"; }
    wxChoice* Choice() const { return frame->Controls().internetSource; }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
};

// What `look` sees once, a second into the start-up listing (from inside its wait, which handles
// the window's events meanwhile).
template <typename Look>
void DuringTheListing(Look look) {
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { look(); });
    timer.StartOnce(1000);
    ASSERT_TRUE(test::PumpUntil([&] { return !timer.IsRunning(); }, 10s));
}

TEST_F(StartupListing, TheWindowIsOnScreenWhileTheListingRunsAndTheSavedSourceFollowsIt) {
    const Clock::duration built = Open();
    EXPECT_LT(built, 1500ms) << "the window waited for the listing";
    bool listing = false;
    unsigned items = 0;
    DuringTheListing([&] {
        listing = Listing();
        items = Choice()->GetCount();
    });
    EXPECT_TRUE(listing) << "no listing after the window came";
    EXPECT_EQ(items, 1u) << "only 'without internet' before the listing is in";

    ASSERT_TRUE(test::PumpUntil([&] { return !Listing() && frame->Session().IsReady(); }, 15s));
    ASSERT_GT(Choice()->GetCount(), 1u);
    EXPECT_EQ(Choice()->GetStringSelection(), kSaved);
    // The first inspection's results came once the listing was in, and enabled the window.
    ASSERT_TRUE(test::PumpUntil([&] { return Choice()->IsEnabled(); }, 10s));
}

TEST_F(StartupListing, ASaveBeforeTheListingIsInKeepsTheSavedSource) {
    Open();
    bool listing = false;
    bool saved = false;
    DuringTheListing([&] {
        listing = Listing();
        saved = frame->Session().SaveSettings();
    });
    ASSERT_TRUE(listing);
    ASSERT_TRUE(saved);
    std::ifstream in(SettingsPath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find(std::string("$$#") + kSaved + "$$#"), std::string::npos) << bytes;
    ASSERT_TRUE(test::PumpUntil([&] { return !Listing() && frame->Session().IsReady(); }, 15s));
}

}  // namespace
}  // namespace skyvane
