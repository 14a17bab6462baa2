// The Settings page's Hotspot section on a real window: the third section beside the two of
// before, the band and security choices greyed with their reasons for the hosted network and
// offered for Windows' mobile hotspot once Windows names them, and the choices the next run reads
// back.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/treebook.h>

#include "core/hotspot/MobileHotspotTexts.h"
#include "platform/Paths.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// Drives the settings of the Hotspot section in a real frame against a simulated host. A test sets
// the host's values through host.Ctl, calls Open, and waits once more where a choice depends on
// data that arrives after the window. Choose and Toggle then act as the user would, and the
// session's preferences and the settings file show what was taken over. A second Open stands for
// the next run of the program, on the same host and with the settings saved before. TearDown
// closes the frame while the services it was given still exist.
class HotspotSectionWindow : public testing::Test {
protected:
    void TearDown() override { Close(); }

    // Closes an earlier frame first, so two frames never run on the same services. The wait covers
    // the adapter's approval and nothing more: bands and securities may still be missing on
    // return. A timeout is recorded as a failure, but the frame is returned all the same.
    HotspotFrame& Open() {
        Close();
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        EXPECT_TRUE(test::PumpUntil([&] { return frame->Session().State().adapterApproved; }, 30s));
        return *frame;
    }
    // Destroy only queues a top-level window for deletion, so the events are pumped to let the
    // deletion happen. The null check lets Open call this before any frame exists.
    void Close() {
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
            test::PumpFor(50ms);
        }
    }
    const MainControls& C() const { return frame->Controls(); }
    wxString Text(TextId entry) const { return frame->Text(entry); }
    // SetSelection sends no event of its own, so wxEVT_CHOICE is built and sent by hand; without
    // it the section's handler would not run and the preferences would stay as they were.
    void Choose(wxChoice* choice, int item) {
        choice->SetSelection(item);
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(item);
        choice->ProcessWindowEvent(chosen);
    }
    // SetValue is as silent as SetSelection, hence the event sent by hand. Its integer is what the
    // event's IsChecked reads, so it has to agree with the box.
    void Toggle(wxCheckBox* box, bool on) {
        box->SetValue(on);
        wxCommandEvent toggled(wxEVT_CHECKBOX, box->GetId());
        toggled.SetEventObject(box);
        toggled.SetInt(on ? 1 : 0);
        box->ProcessWindowEvent(toggled);
    }

    // The frame keeps pointers to pauses and messages, so it must be gone before these members are
    // destroyed. That is the work of Close, since the raw frame pointer deletes nothing.
    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
};

// Leaves the host at its defaults, which offer the hosted network. The page count is asserted
// because the titles are then read by index.
TEST_F(HotspotSectionWindow, AThirdSectionWhoseBandIsGreyedForTheHostedNetwork) {
    Open();
    ASSERT_EQ(C().sections->GetPageCount(), 3U);
    EXPECT_EQ(C().sections->GetPageText(0), Text(text_entry::kApplicationSection));
    EXPECT_EQ(C().sections->GetPageText(1), Text(text_entry::kIpConfigurationSection));
    EXPECT_EQ(C().sections->GetPageText(2), "Hotspot");
    EXPECT_FALSE(C().band->IsEnabled());
    EXPECT_EQ(C().band->GetStringSelection(), Text(text_entry::kBandAuto));
    EXPECT_EQ(C().bandReason->GetLabel(), Text(text_entry::kBandNeedsMobileHotspot));
    EXPECT_FALSE(C().joinNotice->GetValue()) << "off by default";
    EXPECT_EQ(C().joinNotice->GetLabel(), Text(text_entry::kJoinNoticeOption));
}

TEST_F(HotspotSectionWindow, TheMobileHotspotsBandsAreOfferedAndTheChoicesKept) {
    // The host is set before Open, so that the frame meets these values when it starts.
    ASSERT_EQ(host.Ctl({"set", "hosted-network-supported", "no"}).exitCode, 0);
    ASSERT_EQ(host.Ctl({"set", "os-version", "10.0.26100"}).exitCode, 0);  // 6 GHz came with 24H2
    ASSERT_EQ(
        host.Ctl({"set", "mobile-hotspot-bands", "Auto,TwoPointFourGigahertz,FiveGigahertz,SixGigahertz"})
            .exitCode,
        0);
    Open();
    // The list is filled once the bands are in, so its count and items mean nothing before the
    // choice is enabled.
    ASSERT_TRUE(test::PumpUntil([&] { return C().band->IsEnabled(); }, 10s)) << "the bands did not arrive";
    ASSERT_EQ(C().band->GetCount(), 4U);
    EXPECT_EQ(C().band->GetString(0), Text(text_entry::kBandAuto));
    EXPECT_EQ(C().band->GetString(2), Text(text_entry::kBand5GHz));
    EXPECT_EQ(C().band->GetString(3), Text(text_entry::kBand6GHz));
    EXPECT_TRUE(C().bandReason->GetLabel().empty());

    // Position 2 is the 5 GHz entry, and the preference below must become FiveGigahertz. Checking
    // it before the save separates a lost event from a fault in writing.
    Choose(C().band, 2);
    Toggle(C().joinNotice, true);
    EXPECT_EQ(frame->Session().Preferences().band, TetheringWiFiBand::FiveGigahertz);
    EXPECT_TRUE(frame->Session().Preferences().joinNotice);
    ASSERT_TRUE(frame->Session().SaveSettings());
    std::ifstream in(platform::SettingsFolder() + "settings.dat", std::ios::binary);
    // Stream-buffer iterators take the bytes as they are, where formatted reading would skip white
    // space.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Both preferences share one record between the marks. The security was not chosen here and is
    // absent from it, just as the band is absent in the last test, while notice is written as 1 or
    // 0.
    EXPECT_NE(bytes.find("$$#band=FiveGigahertz,notice=1$$#"), std::string::npos) << bytes;

    Open();  // the next run
    ASSERT_TRUE(test::PumpUntil([&] { return C().band->IsEnabled(); }, 10s));
    // The file holds the band's name, not its position, so the selection can be restored only
    // against a filled list.
    EXPECT_EQ(C().band->GetSelection(), 2);
    EXPECT_TRUE(C().joinNotice->GetValue());
}

TEST_F(HotspotSectionWindow, TheSecurityIsGreyedWithItsReasonWhereWindowsOffersNoChoice) {
    Open();  // the hosted network
    EXPECT_FALSE(C().security->IsEnabled());
    EXPECT_FALSE(C().securityLabel->IsEnabled());
    EXPECT_EQ(C().security->GetStringSelection(), Text(text_entry::kSecurityWpa2));
    EXPECT_EQ(C().securityReason->GetLabel(), Text(text_entry::kSecurityNeedsMobileHotspot));
    // The entry is read from the end because the number of connections listed before it can vary.
    EXPECT_EQ(C().internetSource->GetString(C().internetSource->GetCount() - 1),
              Text(text_entry::kWithoutInternet));

    ASSERT_EQ(host.Ctl({"set", "hosted-network-supported", "no"}).exitCode, 0);
    ASSERT_EQ(host.Ctl({"set", "os-version", "10.0.22631"}).exitCode, 0);  // Windows 11 23H2
    Open();
    // The way and its capability arrive after the window: the choice follows at the next tick.
    // (the reason wraps at the section's width)
    const auto reason = [&] {
        // Works on a copy of the label. Replace changes each line break, so a reason wrapped over
        // several lines compares as one.
        wxString label = C().securityReason->GetLabel();
        label.Replace("\n", " ");
        return label;
    };
    EXPECT_TRUE(
        test::PumpUntil([&] { return reason() == Text(text_entry::kSecurityNeedsNewerWindows); }, 10s))
        << reason();
    // The mobile hotspot alone is not enough: on this build the choice stays grey, and on 26100 in
    // the next test it opens.
    EXPECT_FALSE(C().security->IsEnabled());
    // The mobile hotspot always shares a connection, and its source choice says so.
    EXPECT_EQ(C().internetSource->GetString(C().internetSource->GetCount() - 1),
              Text(text_entry::kMobileAlwaysShares));
}

TEST_F(HotspotSectionWindow, OnWindows11_24H2TheSecurityIsOfferedAndKept) {
    ASSERT_EQ(host.Ctl({"set", "hosted-network-supported", "no"}).exitCode, 0);
    ASSERT_EQ(host.Ctl({"set", "os-version", "10.0.26100"}).exitCode, 0);
    Open();
    ASSERT_TRUE(test::PumpUntil([&] { return C().security->IsEnabled(); }, 10s))
        << "the securities did not arrive";
    ASSERT_EQ(C().security->GetCount(), 3U);
    EXPECT_EQ(C().security->GetString(0), Text(text_entry::kSecurityWpa2));
    EXPECT_EQ(C().security->GetString(1), Text(text_entry::kSecurityWpa2Wpa3));
    EXPECT_EQ(C().security->GetString(2), Text(text_entry::kSecurityWpa3));
    EXPECT_EQ(C().security->GetSelection(), 0) << "nothing chosen: WPA2, as Windows starts";
    EXPECT_TRUE(C().securityReason->GetLabel().empty());

    Choose(C().security, 2);
    EXPECT_EQ(frame->Session().Preferences().security, TetheringWiFiAuthenticationKind::Wpa3);
    ASSERT_TRUE(frame->Session().SaveSettings());
    std::ifstream in(platform::SettingsFolder() + "settings.dat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only the chosen security is named, and the untouched notice is still written, as 0.
    EXPECT_NE(bytes.find("$$#security=Wpa3,notice=0$$#"), std::string::npos) << bytes;

    Open();  // the next run
    ASSERT_TRUE(test::PumpUntil([&] { return C().security->IsEnabled(); }, 10s));
    EXPECT_EQ(C().security->GetSelection(), 2);
}

}  // namespace
}  // namespace skyvane
