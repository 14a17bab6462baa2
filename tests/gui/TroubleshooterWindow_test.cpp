// The troubleshooter's window as a real window under Xvfb: opened from the Settings page and
// from a failure in the status bar, its checks as they finish, Return's fix, the report on the
// clipboard, its language.
#include <gtest/gtest.h>

#include <chrono>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "engine/WxScheduler.h"
#include "session/HotspotSession.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"
#include "ui/MainControls.h"
#include "ui/TroubleshooterWindow.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// Each test gets its own simulated host and a shown main window whose start-up has finished. The
// schedulers are fixture members handed to the frame by address, so they must outlive it.
class TroubleshooterWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Disabling the service before the frame exists gives the checks a known problem to find
        // and a fix to offer.
        host.Ctl({"set", "service", "SharedAccess", "stopped", "disabled"});
        // Pauses pass quickly; the commands' time limits stay real.
        SessionServices services;
        services.scheduler = &pauses;
        services.limits = &limits;
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{services});
        frame->Show();
        // Start-up runs through events, so the tests wait for the adapter's approval before
        // touching the window. If this assertion fails, gtest skips the test body but still calls
        // TearDown, which is why frame is already set by then.
        ASSERT_TRUE(test::PumpUntil([&] { return frame->Session().State().adapterApproved; }, 10s));
    }
    void TearDown() override {
        frame->Destroy();
        // The frame is deleted only once events run again, and that has to happen before the
        // schedulers go.
        test::PumpFor(50ms);
    }
    // Hands the event straight to the button's handlers, so the click has been handled when this
    // returns and needs no pointer or focus. It does not look at whether the button is enabled; a
    // test that cares checks that itself.
    void Click(wxButton* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    TroubleshooterWindow* OpenFromSettings() {
        Click(frame->Controls().troubleshoot);
        return FindTroubleshooter(frame);
    }
    // Tells only that nothing is running at this moment, so it is asked after the click that
    // starts the checks or a fix.
    bool ChecksDone() const { return !frame->Session().Troubleshoot().Busy(); }
    // The row of the check whose title is `title`, with its result.
    wxString ResultOf(TroubleshooterWindow* window, const wxString& title) const {
        wxListCtrl* list = window->Checks();
        for (long row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItemText(row, 0) == title) {
                return list->GetItemText(row, 1);
            }
        }
        // This text equals no result the tests expect, so a missing or untranslated title shows up
        // plainly in the failure message.
        return "(no such row)";
    }
    // Gives an empty string both when the clipboard can't be opened and when it holds no text. A
    // successful Open() is paired with Close(), since the clipboard can't be opened again before
    // that.
    static wxString Clipboard() {
        wxString text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) {
                text = data.GetText();
            }
            wxTheClipboard->Close();
        }
        return text;
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    WxScheduler limits;
    HotspotFrame* frame = nullptr;
};

TEST_F(TroubleshooterWindowTest, SettingsButtonOpensItAndReturnAppliesTheFirstFix) {
    EXPECT_EQ(frame->Controls().troubleshoot->GetLabel(), "Troubleshooter...");
    TroubleshooterWindow* window = OpenFromSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    // A modal window would hold up the test inside the click, before it could look at anything.
    EXPECT_FALSE(window->IsModal());
    // The main window keeps working meanwhile: the checks run as its events go on.
    ASSERT_TRUE(test::PumpUntil([&] { return ChecksDone(); }, 10s));
    EXPECT_EQ(ResultOf(window, "Internet Connection Sharing service"), "Problem");
    EXPECT_EQ(ResultOf(window, "WLAN AutoConfig service"), "Passed");
    EXPECT_NE(window->Explanations()->GetValue().Find("(SharedAccess) is disabled"), wxNOT_FOUND);
    // Return presses the default button, the first fix.
    EXPECT_EQ(window->GetDefaultItem(), window->ApplyFixButton());
    EXPECT_TRUE(window->ApplyFixButton()->IsEnabled());

    Click(window->ApplyFixButton());
    // The same wait covers the fix, after which the row must have gone from Problem to Passed
    // without the window being opened again.
    ASSERT_TRUE(test::PumpUntil([&] { return ChecksDone(); }, 10s));
    EXPECT_EQ(ResultOf(window, "Internet Connection Sharing service"), "Passed");
    EXPECT_NE(window->Explanations()->GetValue().Find("Internet Connection Sharing now starts when needed"),
              wxNOT_FOUND);
    // Asks the simulated host itself, so the fix is proved by the service's start type going from
    // disabled to demand and not just by what the window says.
    EXPECT_EQ(host.StateJson()["services"]["SharedAccess"]["start"], "demand");
    // A second click on the Settings button brings the same window forward.
    EXPECT_EQ(OpenFromSettings(), window);
}

TEST_F(TroubleshooterWindowTest, CtrlCAndCopyReportPutTheReportWithoutThePassword) {
    frame->SetHotspotPassword(L"Sharing-Secret-9");
    // The password is also part of an adapter's name. A report that quotes the adapter would
    // therefore give it away even if it never printed the password setting.
    host.Ctl({"adapter-add", "Sharing-Secret-9 link", "USB Modem", "7", "40"});
    TroubleshooterWindow* window = OpenFromSettings();
    ASSERT_TRUE(test::PumpUntil([&] { return ChecksDone(); }, 10s));
    // Emptied first, so that the text read below can only have come from the key press.
    wxTheClipboard->Open();
    wxTheClipboard->Clear();
    wxTheClipboard->Close();

    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = 'C';
    key.m_controlDown = true;
    // The event names the text control as its source but goes to the window's handler, which tests
    // the window's own shortcut and not the control's copying of selected text.
    key.SetEventObject(window->Explanations());
    window->GetEventHandler()->ProcessEvent(key);
    const wxString copied = Clipboard();
    EXPECT_TRUE(copied.StartsWith("Skyvane troubleshooter report")) << copied;
    EXPECT_NE(copied.Find("[Problem] Internet Connection Sharing service"), wxNOT_FOUND) << copied;
    EXPECT_EQ(copied.Find("Sharing-Secret-9"), wxNOT_FOUND) << copied;

    // Emptied again, so the comparison shows that the button wrote the same report itself and did
    // not just leave the earlier one in place.
    wxTheClipboard->Open();
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    Click(window->CopyReportButton());
    EXPECT_EQ(Clipboard(), copied);
}

TEST_F(TroubleshooterWindowTest, AFailureInTheStatusBarEndsWithTheHintAndAClickOpensIt) {
    wxStaticText* message = frame->Controls().statusMessage;
    frame->ShowStatusMessage(L"All is well", kStatusInfo);
    // One event object serves both clicks: the first on a plain message, which must open nothing,
    // the second on a failure.
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(message);
    message->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(FindTroubleshooter(frame), nullptr) << "only a failure opens it";
    EXPECT_EQ(message->GetLabel(), "All is well");

    frame->ShowStatusMessage(L"Hotspot couldn't be started", kStatusError);
    EXPECT_EQ(message->GetLabel(), "Hotspot couldn't be started (click for help)");
    // The label fits with its hint, so there is nothing for a tooltip to add.
    EXPECT_EQ(message->GetToolTipText(), "");
    // Too long for the field with its hint: shortened before the hint, whole in the tooltip.
    const std::wstring longer =
        L"Hotspot couldn't be started: the wireless local area network interface is powered down and doesn't "
        L"support the requested operation";
    frame->ShowStatusMessage(longer, kStatusError);
    EXPECT_TRUE(message->GetLabel().EndsWith(" (click for help)")) << message->GetLabel();
    EXPECT_TRUE(message->GetLabel().StartsWith("Hotspot couldn't be started: the wireless"))
        << message->GetLabel();
    // The label already includes the hint here, so being shorter than the bare message proves that
    // words were cut from the message itself.
    EXPECT_LT(message->GetLabel().length(), wxString(longer).length());
    EXPECT_EQ(message->GetToolTipText(), wxString(longer) + " (click for help)");
    wxRect field;
    ASSERT_TRUE(frame->Controls().statusBar->GetFieldRect(0, field));
    // Measures the drawn width of the shortened label from where it starts, since a character
    // count would not tell whether it fits the field.
    EXPECT_LE(message->GetPosition().x + message->GetTextExtent(message->GetLabel()).x, field.GetRight());
    // A short failure replaces the long one, and the click on it must both open the window and
    // start the checks.
    frame->ShowStatusMessage(L"Hotspot couldn't be started", kStatusError);
    message->GetEventHandler()->ProcessEvent(up);
    TroubleshooterWindow* window = FindTroubleshooter(frame);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return ChecksDone(); }, 10s));
    EXPECT_EQ(ResultOf(window, "Internet Connection Sharing service"), "Problem");
}

TEST_F(TroubleshooterWindowTest, FollowsALanguageChosenWhileItIsOpen) {
    TroubleshooterWindow* window = OpenFromSettings();
    ASSERT_NE(window, nullptr);
    // The results are in before the language changes, so the test covers rows that were already
    // filled and have to be translated again.
    ASSERT_TRUE(test::PumpUntil([&] { return ChecksDone(); }, 10s));
    frame->Session().State().languageIndex = language::kFrench;
    // Setting the index only changes the state; this call carries the new language to the main
    // window and to the open troubleshooter.
    frame->ApplyLanguage();
    EXPECT_EQ(window->GetTitle(), wxString::FromUTF8("Dépannage"));
    EXPECT_EQ(ResultOf(window, "Service Partage de connexion Internet"), wxString::FromUTF8("Problème"));
    EXPECT_EQ(window->ApplyFixButton()->GetLabel(), "Appliquer la correction");
    // The button was laid out for the English caption, so it must be at least as wide as the
    // French one to show it whole.
    EXPECT_GE(window->ApplyFixButton()->GetSize().x,
              window->ApplyFixButton()->GetTextExtent("Appliquer la correction").x);
    wxListItem column;
    // The mask tells GetColumn which part of the column is wanted, here its heading.
    column.SetMask(wxLIST_MASK_TEXT);
    window->Checks()->GetColumn(1, column);
    EXPECT_EQ(column.GetText(), frame->Text(text_entry::kTroubleshooterColumnResult));
}

// The opposite order to the test above: the language is chosen before the window exists, so its
// texts must be right from the moment it is built.
TEST_F(TroubleshooterWindowTest, SpeaksTheProgramsLanguage) {
    frame->Session().State().languageIndex = language::kFrench;
    frame->ApplyLanguage();
    EXPECT_EQ(frame->Controls().troubleshoot->GetLabel(), wxString::FromUTF8("Dépannage..."));
    TroubleshooterWindow* window = OpenFromSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTitle(), wxString::FromUTF8("Dépannage"));
    ASSERT_TRUE(test::PumpUntil([&] { return ChecksDone(); }, 10s));
    EXPECT_EQ(ResultOf(window, "Service Partage de connexion Internet"), wxString::FromUTF8("Problème"));
    EXPECT_EQ(window->ApplyFixButton()->GetLabel(), "Appliquer la correction");
}

}  // namespace
}  // namespace skyvane
