// The update dialog as a real window under Xvfb, with the simulated host's registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "core/text/TextTable.h"
#include "core/update/AboutPage.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "support/GuiTestMain.h"
#include "support/LoopbackHttpServer.h"
#include "support/SimHost.h"
#include "ui/UpdateDialog.h"
#include "update/UpdateCheck.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// The search goes down from parent, so a control of the same name in another window is not picked
// up. The result is null both for a missing name and for a control of another type.
template <typename T>
T* Child(wxWindow* parent, const char* name) {
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, parent));
}

// A window of `parent` by id among its own windows (FindWindow leaves top-level ones out).
wxWindow* TopLevelChild(wxWindow* parent, wxWindowID id) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() && child->GetId() == id) {
            return child;
        }
    }
    return nullptr;
}

// The link targets of a rendered page, in order.
std::vector<wxString> Links(const wxHtmlCell* cell) {
    std::vector<wxString> links;
    for (; cell != nullptr; cell = cell->GetNext()) {
        if (const wxHtmlLinkInfo* link = cell->GetLink();
            link != nullptr && cell->GetFirstChild() == nullptr) {
            if (links.empty() || links.back() != link->GetHref()) {
                links.push_back(link->GetHref());
            }
        }
        for (const wxString& inner : Links(cell->GetFirstChild())) {
            links.push_back(inner);
        }
    }
    return links;
}

// A plain frame plays the main window, and opened collects the addresses the dialog asks to open,
// so no browser is started.
class UpdateDialogTest : public testing::Test {
protected:
    void SetUp() override {
        texts.FillTextTable();
        ReadProgramValues();  // creates the program key, as the main window does at start
        parent = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(50, 50), wxSize(500, 330));
        parent->Show();
    }
    void TearDown() override {
        // A test that destroys the main window itself sets parent to null, and then there is
        // nothing left to destroy here.
        if (parent) {
            parent->Destroy();
        }
        test::PumpFor(50ms);
    }
    // Offers version 3.3.0 as a finished check would. The opener notes its target and reports
    // success, so a test can tell "opened" from "not opened" by looking at the list.
    UpdateDialog* Offer(const std::string& address, int language = 0) {
        UpdateInfo info;
        info.available = true;
        info.newVersion = "3.3.0";
        info.downloadAddress = address;
        return OfferUpdateDownload(parent, texts, language, info, [this](const std::wstring& target) {
            opened.push_back(target);
            return true;
        });
    }
    // The control is looked up inside the dialog by id and its handlers run before this returns;
    // the dialog's own deletion may still wait for events.
    void Click(UpdateDialog* dialog, wxWindowID id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    }
    // A missing value reads as ERR0R, spelt with a zero, which is how the tests recognise that no
    // choice was stored.
    std::wstring Stored() { return ReadRegistryString(ProgramKeyPath(), L"ShowUpdateDialog"); }

    test::SimHost host;
    TextTable texts;
    wxFrame* parent = nullptr;
    std::vector<std::wstring> opened;
};

TEST_F(UpdateDialogTest, LayoutAndTextsInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        UpdateDialog* dialog = Offer("https://skyvane.example/download/3.3.0/", language);
        EXPECT_EQ(dialog->GetId(), 3);
        EXPECT_EQ(dialog->GetName(), "id");
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->IsModal());
        EXPECT_TRUE(dialog->HasFlag(wxSTAY_ON_TOP));
        EXPECT_TRUE(dialog->HasFlag(wxCLOSE_BOX));
        // The size is the same in all languages, so longer translations have to fit inside it.
        EXPECT_EQ(dialog->GetClientSize(), wxSize(287, 135));
        EXPECT_EQ(dialog->GetTitle(), wxString(texts.Text(language, text_entry::kUpdateTitle)));
        auto* message = Child<wxStaticText>(dialog, "ID_STATICTEXT1");
        auto* no = Child<wxButton>(dialog, "ID_BUTTON1");
        auto* yes = Child<wxButton>(dialog, "ID_BUTTON2");
        auto* box = Child<wxCheckBox>(dialog, "ID_CHECKBOX1");
        ASSERT_TRUE(message && no && yes && box);
        // The message wraps inside its box: compare without the line breaks the wrap put in.
        wxString shown = message->GetLabel();
        shown.Replace("\n", " ");
        EXPECT_EQ(shown, wxString(texts.Text(language, text_entry::kUpdateQuestion))) << language;
        EXPECT_EQ(message->GetPosition(), wxPoint(16, 24));
        EXPECT_EQ(box->GetLabel(), wxString(texts.Text(language, text_entry::kDontShowAgain)));
        // At 72, 80 and 208 wide, or grown to the left as far as its words need, inside the dialog.
        EXPECT_EQ(box->GetPosition().y, 80);
        EXPECT_LE(box->GetPosition().x, 72);
        EXPECT_GE(box->GetSize().x, std::max(208, box->GetBestSize().x)) << language;
        // The box may leave x 72 only if it also leaves its width of 208, and the other way round.
        // A box 240 wide left at 72 would end at pixel 311, beyond the client width of 287, which
        // is why it has to move left as it grows.
        EXPECT_EQ(box->GetPosition().x == 72, box->GetSize().x == 208) << language;
        EXPECT_LE(box->GetRect().GetRight(), dialog->GetClientSize().x) << language;
        EXPECT_FALSE(box->IsChecked());
        EXPECT_EQ(yes->GetLabel(), wxString(texts.Text(language, text_entry::kYes)));
        EXPECT_EQ(yes->GetPosition(), wxPoint(128, 104));
        EXPECT_EQ(no->GetLabel(), wxString(texts.Text(language, text_entry::kNo)));
        EXPECT_EQ(no->GetPosition(), wxPoint(200, 104));
        // Yes starts at 128 and must end before No at 200, so no translated caption may make the
        // button wider than 72 pixels.
        EXPECT_LT(yes->GetRect().GetRight(), no->GetPosition().x);
        EXPECT_LE(no->GetRect().GetBottom(), dialog->GetClientSize().y);
        EXPECT_EQ(dialog->DownloadAddress(), L"https://skyvane.example/download/3.3.0/");
        EXPECT_EQ(dialog->NewVersion(), L"3.3.0");
        dialog->Destroy();
        // Lets the destroyed dialog really go before the next language offers another one on the
        // same parent.
        test::PumpFor(20ms);
    }
}

TEST_F(UpdateDialogTest, AnswersAndTheStoredChoice) {
    // The ways a dialog can end, plus ticking the box and leaving the dialog open.
    enum class Way { Yes, No, CloseBoxThenParentGoes, ParentGoes, TickOnly };
    // One way through the dialog and what must follow: opens means the address reached the opener,
    // stores that "0" was written to the registry, and remains that the dialog still exists after
    // events have run.
    struct Row {
        const char* name;
        std::string address;
        bool ticked;
        Way way;
        bool opens;
        bool stores;
        bool remains;
    };
    const std::string page = "https://skyvane.example/download/3.3.0/";
    // The rows fix two rules. A tick is written when the dialog goes, whichever way that happens,
    // and never at the moment of ticking. An address that is not a web page closes the dialog on
    // Yes like any other, but is not opened.
    const Row rows[] = {
        {"yes", page, false, Way::Yes, true, false, false},
        {"yes, ticked", page, true, Way::Yes, true, true, false},
        {"no", page, false, Way::No, false, false, false},
        {"no, ticked", page, true, Way::No, false, true, false},
        {"ticked, close box, then the main window goes", page, true, Way::CloseBoxThenParentGoes, false, true,
         false},
        {"ticked, the main window goes while shown", page, true, Way::ParentGoes, false, true, false},
        {"ticking alone", page, true, Way::TickOnly, false, false, true},
        {"yes to a javascript: address", "javascript:alert(1)", false, Way::Yes, false, false, false},
        {"yes to a file: address", "file:///C:/Windows/System32/calc.exe", false, Way::Yes, false, false,
         false},
    };
    for (const Row& row : rows) {
        // Without this, a "0" stored by one row would make the next row seem to have stored it
        // too.
        DeleteRegistryValue(ProgramKeyPath(), L"ShowUpdateDialog");
        opened.clear();
        // Two of the ways destroy the main window, so the row after such a one needs a new parent.
        if (!parent) {
            parent = new wxFrame(nullptr, wxID_ANY, "main");
            parent->Show();
        }
        // A weak reference turns null when the dialog is deleted, so it can still be asked about
        // afterwards, where a plain pointer would dangle.
        wxWeakRef<UpdateDialog> dialog = Offer(row.address);
        auto* box = Child<wxCheckBox>(dialog, "ID_CHECKBOX1");
        box->SetValue(row.ticked);
        // SetValue() changes the box without sending an event, so the one a real click would cause
        // is sent by hand, with the new state as its int.
        wxCommandEvent ticked(wxEVT_CHECKBOX, UpdateDialog::ID_CHECKBOX1);
        ticked.SetInt(row.ticked);
        box->GetEventHandler()->ProcessEvent(ticked);
        switch (row.way) {
            case Way::Yes:
                // ID_BUTTON2 is Yes and ID_BUTTON1 is No, as the captions in the layout test show.
                Click(dialog, UpdateDialog::ID_BUTTON2);
                break;
            case Way::No:
                Click(dialog, UpdateDialog::ID_BUTTON1);
                break;
            case Way::CloseBoxThenParentGoes:
                // A person reaches the close box once the window is on the screen.
                test::PumpUntil([&] { return dialog->IsShownOnScreen(); }, 2s);
                test::PumpFor(100ms);
                // The close box only hides the dialog: it must still exist with nothing stored
                // yet, and the tick is written when the parent takes it down.
                dialog->Close();
                test::PumpFor(100ms);
                EXPECT_TRUE(dialog && !dialog->IsShown()) << row.name;
                EXPECT_EQ(Stored(), L"ERR0R") << row.name;
                parent->Destroy();
                parent = nullptr;
                break;
            case Way::ParentGoes:
                // The dialog is a child of this frame and is deleted with it, once the pump below
                // runs. Setting parent to null keeps TearDown from destroying it a second time.
                parent->Destroy();
                parent = nullptr;
                break;
            case Way::TickOnly:
                break;
        }
        test::PumpFor(50ms);
        EXPECT_EQ(static_cast<bool>(dialog), row.remains) << row.name;
        // The list is compared whole, so opening the page twice would fail as well.
        EXPECT_EQ(opened, row.opens ? std::vector<std::wstring>{L"https://skyvane.example/download/3.3.0/"}
                                    : std::vector<std::wstring>{})
            << row.name;
        EXPECT_EQ(Stored(), row.stores ? L"0" : L"ERR0R") << row.name;
        // Only the row that just ticks the box gets here with a living dialog; it must go before
        // the next row offers its own.
        if (dialog) {
            dialog->Destroy();
            test::PumpFor(20ms);
        }
    }
}

// The pieces wired as the main window wires them: the check's hooks render the About page and
// offer the dialog unless the program key turned it off.
TEST_F(UpdateDialogTest, CheckAnnouncesOnTheAboutPageAndOffersTheDialog) {
    // One pass leaves the registry value absent and the other stores "0"; the About page must
    // announce the version in both.
    for (const std::wstring stored : {L"", L"0"}) {
        DeleteRegistryValue(ProgramKeyPath(), L"ShowUpdateDialog");
        if (!stored.empty()) {
            WriteRegistryString(ProgramKeyPath(), L"ShowUpdateDialog", stored);
        }
        const bool showDialog = ReadProgramValues().showUpdateDialog;
        test::LoopbackHttpServer server;
        // The new version and the address are taken from between the --> separators of this body.
        // Only /u is given a reply, so the announcement has to come from that source.
        server.Serve(
            "/u", test::LoopbackHttpServer::Reply{
                      200, "# Skyvane_App3.2.1-->5--><i>3.3.0</i>-->https://skyvane.example/d/?a=1&b=2-->\n",
                      "", false});
        auto* about = new wxHtmlWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(480, 300));
        about->SetPage(AboutPageHtml(texts, 0, UpdateInfo()));
        // The hooks hold references to local variables, so the check has to be finished before
        // they go; the wait on Running() sees to that.
        UpdateCheck check(
            UpdateCheckHooks{[&](const UpdateInfo& info) { about->SetPage(AboutPageHtml(texts, 0, info)); },
                             [&](const UpdateInfo& info) { OfferUpdateDownload(parent, texts, 0, info); }},
            UpdateSources{server.Url("/u"), server.Url("/r"), UpdateMarker("Skyvane", "3.2.1")});
        // The page built from an empty UpdateInfo says nothing of a new version, so the text found
        // later must come from the hook.
        EXPECT_EQ(about->ToText().Find("is available"), wxNOT_FOUND);
        check.RunUpdateCheck(true, showDialog);
        ASSERT_TRUE(test::PumpUntil([&] { return !check.Running(); }, 10s));
        const wxString text = about->ToText();
        // The tags around the version are looked for as visible characters: what the server sends
        // is shown as text and must not act as markup on the page.
        EXPECT_NE(text.Find("Version <i>3.3.0</i> is available:"), wxNOT_FOUND) << text;
        const std::vector<wxString> links = Links(about->GetInternalRepresentation());
        // The download link sits before the page's closing "Read more", its &amp; read as "&".
        ASSERT_GE(links.size(), 2u);
        EXPECT_EQ(links[links.size() - 2], "https://skyvane.example/d/?a=1&b=2");
        auto* dialog = dynamic_cast<UpdateDialog*>(TopLevelChild(parent, UpdateDialog::kWindowId));
        // With the dialog turned off the lookup must find nothing, although the page has announced
        // the version.
        EXPECT_EQ(dialog != nullptr, showDialog);
        if (dialog) {
            EXPECT_EQ(dialog->DownloadAddress(), L"https://skyvane.example/d/?a=1&b=2");
            dialog->Destroy();
        }
        about->Destroy();
        test::PumpFor(20ms);
    }
}

}  // namespace
}  // namespace skyvane
