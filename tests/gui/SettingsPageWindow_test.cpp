// The Settings page of the real main window: the fixed-address question ("NO" and "YES"), the
// fixed address refused while the hotspot's adapter is unknown, the Wi-Fi reset's question, and
// the run-at-startup box with the registry and the desktop's autostart entry.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "core/Markers.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/WirelessProfiles.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"
#include "ui/IpAssignConfirmDialog.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// The last part of this key is the hosted adapter's GUID. The test without an adapter writes the
// same GUID as NetCfgInstanceId, so the two literals have to change together.
const std::wstring kHotspotTcpip =
    L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{8F3A2C61-5B7D-4E19-A2C4-"
    L"6D1E9B0F7A35}";

// Each test gets its own simulated host and a real frame on top of it. The host is a fixture
// member, so it exists before SetUp builds the frame and lasts until after TearDown has destroyed
// it.
class FixedAddressDialog : public testing::Test {
protected:
    // Messages are recorded: a real message box is modal, and nobody here would close it.
    void SetUp() override {
        // The frame is handed the addresses of pauses and messages, so both must outlive it.
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        frame->Show();
        box = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByName("ID_CHECKBOX6", frame));
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override {
        // Destroy on a top-level window only queues the deletion. Pumping the event loop lets it
        // happen while the members the frame points to are still alive.
        frame->Destroy();
        test::PumpFor(50ms);
    }
    // The user ticks the box; the question that comes up.
    IpAssignConfirmDialog* Tick() {
        // SetValue sends no event, so the handler has to be called by hand. The value is set first
        // because a real click has already flipped the box when its handler runs.
        box->SetValue(true);
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        click.SetInt(1);
        // ProcessEvent returns after the handler has run, so a question the handler opened is
        // already among the frame's children when ShownQuestion looks.
        box->GetEventHandler()->ProcessEvent(click);
        return ShownQuestion();
    }
    // Returns null when no question is up. The IsShown check skips a dialog that has been hidden
    // but still waits for deletion, so an answered question is not mistaken for a new one.
    IpAssignConfirmDialog* ShownQuestion() const {
        for (wxWindow* child : frame->GetChildren()) {
            if (auto* dialog = dynamic_cast<IpAssignConfirmDialog*>(child);
                dialog != nullptr && dialog->IsShown()) {
                return dialog;
            }
        }
        return nullptr;
    }
    // The question as one line: the dialog wraps it where its width ends.
    static wxString Question(IpAssignConfirmDialog* dialog) {
        wxString label =
            dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("ID_STATICTEXT1", dialog))->GetLabel();
        // Line breaks become spaces so that a phrase is found wherever it wraps: "saved on\nthis
        // computer" matches as "saved on this computer".
        label.Replace("\n", " ");
        return label;
    }
    static void Press(IpAssignConfirmDialog* dialog, const char* name) {
        auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByName(name, dialog));
        // A fatal assertion here leaves only this helper, not the calling test, and it needs the
        // function to return void.
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Stricter than ShownQuestion returning null: a hidden dialog still counts, so this turns true
    // only once the window has left the frame's child list.
    bool DialogGone() const {
        for (wxWindow* child : frame->GetChildren()) {
            if (dynamic_cast<IpAssignConfirmDialog*>(child) != nullptr) {
                return false;
            }
        }
        return true;
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    // wxWidgets owns the window: it is released through Destroy, never with delete.
    HotspotFrame* frame = nullptr;
    wxCheckBox* box = nullptr;
};

TEST_F(FixedAddressDialog, NoLeavesEverythingAndYesAppliesTheAddress) {
    IpAssignConfirmDialog* dialog = Tick();
    ASSERT_NE(dialog, nullptr);
    // Tick has just set the box to true, so finding it clear shows that the click's handler put it
    // back.
    EXPECT_FALSE(box->IsChecked()) << "ticked only once the user agrees";
    EXPECT_EQ(dialog->GetTitle(), "Message");
    EXPECT_EQ(dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", dialog))->GetLabel(), "YES");
    EXPECT_EQ(dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON2", dialog))->GetLabel(), "NO");
    const wxString question =
        dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("ID_STATICTEXT1", dialog))->GetLabel();
    EXPECT_TRUE(question.StartsWith("This setting will establish the IP address")) << question;
    EXPECT_TRUE(question.EndsWith("Are you sure you want to apply this action?")) << question;
    // All of it fits: the question is never cut off, and the buttons sit below it.
    wxStaticText* text = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("ID_STATICTEXT1", dialog));
    // The best size is what the wrapped text needs. An actual height below it would mean that
    // lines are cut off.
    EXPECT_GE(text->GetSize().y, text->GetBestSize().y);
    // Positions are relative to the parent window, so these comparisons hold only while the text
    // and the buttons share one parent.
    EXPECT_GE(wxWindow::FindWindowByName("ID_BUTTON1", dialog)->GetPosition().y, text->GetRect().GetBottom());
    EXPECT_LE(wxWindow::FindWindowByName("ID_BUTTON1", dialog)->GetRect().GetBottom(),
              dialog->GetClientSize().y);
    // Yes and No side by side, apart, both inside the dialog.
    const wxRect yes = wxWindow::FindWindowByName("ID_BUTTON1", dialog)->GetRect();
    const wxRect no = wxWindow::FindWindowByName("ID_BUTTON2", dialog)->GetRect();
    EXPECT_FALSE(yes.Intersects(no)) << yes.x << "+" << yes.width << " / " << no.x;
    EXPECT_LE(no.GetRight(), dialog->GetClientSize().x);

    Press(dialog, "ID_BUTTON2");
    ASSERT_TRUE(test::PumpUntil([&] { return DialogGone(); }, 2s));
    EXPECT_FALSE(box->IsChecked());
    // The marker here means that the value does not exist: NO must not write even a "0".
    EXPECT_EQ(ReadRegistryString(ProgramKeyPath(), L"SelfAssignIPAddress"), kFailureMarker);

    dialog = Tick();
    ASSERT_NE(dialog, nullptr);
    Press(dialog, "ID_BUTTON1");
    // The checks below run as soon as the dialog is gone, so they rely on the address having been
    // applied by then.
    ASSERT_TRUE(test::PumpUntil([&] { return DialogGone(); }, 10s));
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(ReadRegistryString(ProgramKeyPath(), L"SelfAssignIPAddress"), L"1");
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), L"192.168.137.1");
    for (const auto& message : messages.messages) {
        ADD_FAILURE() << "unexpected message: " << message.text;
    }
}

// A first run: Windows makes the hosted network's adapter at its first start, so the window is
// built while the registry has no such adapter.
class FixedAddressWithoutAdapter : public FixedAddressDialog {
protected:
    // The key has to go before the base SetUp runs, because that is where the frame is built and
    // the adapter would be found.
    void SetUp() override {
        ASSERT_EQ(host.Ctl({"reg-delete", kHostedAdapterClassKey}).exitCode, 0);
        FixedAddressDialog::SetUp();
    }
    static constexpr const char* kHostedAdapterClassKey =
        "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\0012";
};

TEST_F(FixedAddressWithoutAdapter, TheBoxIsRefusedUntilTheAdapterIsThereAndThenApplies) {
    // The parent of all the interface keys. A path built by appending an empty GUID would end up
    // here, so the checks on this key catch an address written without a known adapter.
    const std::wstring interfaces = L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces";
    ASSERT_EQ(frame->Session().State().adapter.adapterGuid, "");

    IpAssignConfirmDialog* asked = Tick();
    EXPECT_EQ(asked, nullptr) << "no question about an adapter nobody knows";
    // The expectation above does not stop the test. If a question does appear, it is answered with
    // YES so that the checks below also report what that would have written.
    if (asked != nullptr) {
        Press(asked, "ID_BUTTON1");  // what a user asked would answer
        test::PumpUntil([&] { return DialogGone(); }, 10s);
    }
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(ReadRegistryString(interfaces, L"IPAddress"), kFailureMarker);
    EXPECT_EQ(ReadRegistryString(interfaces, L"SubnetMask"), kFailureMarker);
    EXPECT_EQ(ReadRegistryString(ProgramKeyPath(), L"SelfAssignIPAddress"), kFailureMarker);
    // A refused click must stop before any registry export is run, not only before the address is
    // written.
    for (const std::string& line : host.LoggedCommands()) {
        EXPECT_EQ(line.find("reg export"), std::string::npos) << line;
    }
    // Fatal, because the lines below index the first message.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(
        messages.messages[0].text,
        "The hotspot's network adapter has not been found yet. Start the hotspot once, then try again.");
    EXPECT_EQ(messages.messages[0].caption, "Message");

    // Windows has made the adapter meanwhile: the next click finds it without a new run.
    for (const auto& [name, data] : std::vector<std::pair<std::string, std::string>>{
             {"DriverDesc", "Microsoft Hosted Network Virtual Adapter"},
             {"NetCfgInstanceId", "{8F3A2C61-5B7D-4E19-A2C4-6D1E9B0F7A35}"}}) {
        ASSERT_EQ(host.Ctl({"reg-set", kHostedAdapterClassKey, name, "REG_SZ", data}).exitCode, 0);
    }
    // Still the same frame as for the refused click, so the adapter has to be looked up again at
    // the click and not only when the window is built.
    IpAssignConfirmDialog* dialog = Tick();
    ASSERT_NE(dialog, nullptr);
    Press(dialog, "ID_BUTTON1");
    ASSERT_TRUE(test::PumpUntil([&] { return DialogGone(); }, 10s));
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), L"192.168.137.1");
    EXPECT_EQ(ReadRegistryString(interfaces, L"IPAddress"), kFailureMarker);
    // The recorder is not cleared between the clicks, so the count of one is the earlier refusal
    // and the successful click added nothing.
    EXPECT_EQ(messages.messages.size(), 1u);
}

// The same kind of question before the reset forgets the computer's saved Wi-Fi networks.
class WifiResetDialog : public FixedAddressDialog {
protected:
    IpAssignConfirmDialog* ClickReset() {
        wxButton* button = frame->Controls().resetWifi;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return ShownQuestion();
    }
    // Counts the saved profiles whose NameType is "G"; other profiles are left out. If the key
    // cannot be opened, the list stays empty and the result is 0.
    static int WirelessProfiles() {
        std::unique_ptr<platform::RegistryKey> key;
        std::vector<std::wstring> names;
        if (platform::RegOpenKey(kNetworkProfilesKey, platform::RegAccess::Read, key) ==
            platform::RegStatus::Ok) {
            key->EnumSubKeys(names);
        }
        int wireless = 0;
        for (const std::wstring& name : names) {
            wireless += ReadRegistryString(kNetworkProfilesKey + L"\\" + name, L"NameType") == L"G";
        }
        return wireless;
    }
    int ResetScriptRuns() const {
        int runs = 0;
        for (const std::string& line : host.LoggedCommands()) {
            // The comparison binds tighter than +=, so each logged line that mentions the script
            // adds 1 and any other adds 0.
            runs += line.find("reset.bat") != std::string::npos;
        }
        return runs;
    }
    // Holds only after the test has cleared both boxes and stored "0" for ShowUpdateDialog, with
    // two wireless profiles present. The checks are non-fatal so that one call reports everything
    // that changed, and the argument tells at which stage.
    void ExpectNothingReset(const char* when) {
        EXPECT_EQ(WirelessProfiles(), 2) << when;
        EXPECT_FALSE(frame->Controls().closeToTray->IsChecked()) << when;
        EXPECT_FALSE(frame->Controls().checkUpdates->IsChecked()) << when;
        EXPECT_EQ(ReadRegistryString(ProgramKeyPath(), L"ShowUpdateDialog"), L"0") << when;
        EXPECT_EQ(ResetScriptRuns(), 0) << when;
        EXPECT_FALSE(frame->Session().Reset().ResetDone()) << when;
    }
};

TEST_F(WifiResetDialog, NoForgetsNothingAndYesResets) {
    ASSERT_EQ(WirelessProfiles(), 2);
    // Both boxes start as the opposite of what the reset leaves behind, so a reset that ran too
    // early would show. SetValue sends no event, which is why the registry value is written
    // separately.
    frame->Controls().closeToTray->SetValue(false);
    frame->Controls().checkUpdates->SetValue(false);
    WriteRegistryString(ProgramKeyPath(), L"ShowUpdateDialog", L"0");

    IpAssignConfirmDialog* dialog = ClickReset();
    // Checked before the null test below, so that a reset which ran without asking is reported as
    // well.
    ExpectNothingReset("after the click");
    ASSERT_NE(dialog, nullptr) << "the reset asks first";
    EXPECT_EQ(dialog->GetTitle(), "Message");
    EXPECT_TRUE(Question(dialog).Contains("forgets every Wi-Fi network saved on this computer"))
        << Question(dialog);
    EXPECT_TRUE(Question(dialog).EndsWith("Do you want to reset the Wi-Fi configuration?"))
        << Question(dialog);
    ExpectNothingReset("while asked");

    Press(dialog, "ID_BUTTON2");
    ASSERT_TRUE(test::PumpUntil([&] { return DialogGone(); }, 2s));
    ExpectNothingReset("after NO");

    // "NO" did not use up the run's one reset: asked again, and "YES" resets.
    dialog = ClickReset();
    ASSERT_NE(dialog, nullptr);
    Press(dialog, "ID_BUTTON1");
    ASSERT_TRUE(test::PumpUntil([&] { return DialogGone(); }, 10s));
    EXPECT_EQ(WirelessProfiles(), 0);
    EXPECT_TRUE(frame->Controls().closeToTray->IsChecked());
    EXPECT_TRUE(frame->Controls().checkUpdates->IsChecked());
    EXPECT_EQ(frame->Controls().statusMessage->GetLabel(), "Wlan configuration has been reset");
    EXPECT_TRUE(frame->Session().Reset().ResetDone());
    for (const auto& message : messages.messages) {
        ADD_FAILURE() << "unexpected message: " << message.text;
    }
}

// The frame is not built in SetUp, because a test may need to write the registry before the window
// reads it. Each test calls Open when it is ready.
class RunAtStartupBox : public testing::Test {
protected:
    // Points the autostart folder into the simulated host's root, so the user's own desktop
    // entries stay untouched. It must be set before a click creates the entry, and Desktop() has
    // to name the same folder.
    void SetUp() override { setenv("XDG_CONFIG_HOME", (host.Root() + "/config").c_str(), 1); }
    void TearDown() override {
        // The pointer is null when Open was not called or when the test has already destroyed its
        // frame.
        if (frame != nullptr) {
            frame->Destroy();
        }
        test::PumpFor(50ms);
        unsetenv("XDG_CONFIG_HOME");
    }
    // Each call builds a new frame and overwrites the pointer, so the previous frame must be
    // destroyed first.
    wxCheckBox* Open() {
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}});
        return dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByName("ID_CHECKBOX3", frame));
    }
    static void Click(wxCheckBox* box, bool checked) {
        box->SetValue(checked);
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        click.SetInt(checked ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(click);
    }
    std::filesystem::path Desktop() const { return host.Root() + "/config/autostart/skyvane.desktop"; }

    test::SimHost host;
    test::QuickScheduler pauses;
    HotspotFrame* frame = nullptr;
};

TEST_F(RunAtStartupBox, TickingAddsTheQuotedPathAndTheAutostartEntryUntickingRemovesBoth) {
    wxCheckBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsChecked());
    Click(box, true);
    // The Run value is a command line, so the path needs quotes: without them a folder name with a
    // space would split it.
    EXPECT_EQ(ReadStartupEntry(), L"\"" + wxString(platform::ExecutablePath()).ToStdWstring() + L"\"");
    EXPECT_TRUE(std::filesystem::exists(Desktop()));
    Click(box, false);
    EXPECT_EQ(ReadRegistryString(kRunKeyPath, L"Skyvane"), kFailureMarker);
    EXPECT_FALSE(std::filesystem::exists(Desktop()));
}

TEST_F(RunAtStartupBox, TheBoxShowsWhetherAnyEntryIsThere) {
    struct Case {
        const wchar_t* data;
        bool checked;
    };
    // An entry with empty data counts as none, while a path to some other copy of the program
    // still ticks the box.
    for (const Case& c : {Case{L"", false}, Case{L"\"C:\\Other\\Skyvane.exe\"", true}}) {
        WriteRegistryString(kRunKeyPath, L"Skyvane", c.data);
        EXPECT_EQ(Open()->IsChecked(), c.checked) << c.data;
        frame->Destroy();
        // Cleared so that TearDown does not destroy the same frame a second time.
        frame = nullptr;
        test::PumpFor(50ms);
    }
}

}  // namespace
}  // namespace skyvane
