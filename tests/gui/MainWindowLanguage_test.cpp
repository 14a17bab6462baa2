// The main window's controls, status display and language switch.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treebook.h>
#include <wx/uiaction.h>

#include "core/text/TextTable.h"
#include "core/ui/WindowGeometry.h"
#include "support/GuiTestMain.h"
#include "support/MainWindowFixture.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"
#include "ui/MainWindowLayout.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// Examines the main window's controls, its status display and what a language switch does to both.
// Tests reach controls by window name or through Controls(), and put the session's presentation
// state where a real event would have left it. ChooseLanguage then makes the frame rebuild its
// texts from that state, so labels, places, colours and enabled flags can be compared. Later tests
// call the display functions directly and watch that they change only what they must and leave no
// extra windows behind.
class MainWindowLanguage : public test::MainWindowFixture {
protected:
    // Searches the frame and its descendants only. The result is null when nothing matches, so a
    // test that is not sure of the name asserts it first.
    wxWindow* Named(const char* name) { return wxWindow::FindWindowByName(name, frame); }
};

// The first group stays disabled until the machine has been inspected; the second can be used from
// the start. The assertion inside the loop ends the test at the first missing control, before it
// is dereferenced.
TEST_F(MainWindowLanguage, InputControlsWaitForTheFirstInspection) {
    for (const char* name : {"ID_BUTTON3", "ID_STATICTEXT1", "ID_TEXTCTRL1", "ID_STATICTEXT2", "ID_TEXTCTRL2",
                             "ID_STATICTEXT3", "ID_CHOICE1", "ID_BITMAPBUTTON1", "ID_STATICTEXT4",
                             "ID_BUTTON7", "ID_GRID1", "ID_STATICTEXT6", "ID_BUTTON5"}) {
        wxWindow* control = Named(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->IsEnabled()) << name;
    }
    for (const char* name : {"ID_BUTTON6", "ID_CHOICE2", "ID_BUTTON4", "ID_CHECKBOX1"}) {
        EXPECT_TRUE(Named(name)->IsEnabled()) << name;
    }
    EXPECT_EQ(frame->Controls().statusLine->GetLabel(), "No Hotspot is active");
    // The state keeps the text's entry beside the label on screen, and a later language switch
    // translates from that entry.
    EXPECT_EQ(frame->Session().State().presentation.statusLineEntry, text_entry::kNoHotspotActive);
}

TEST_F(MainWindowLanguage, ControlsSitWhereTheLayoutPutsThem) {
    struct Case {
        const char* name;
        geometry::Rect rect;
    };
    // Places are relative to each control's parent. By these rects ID_TEXTCTRL2 ends at 160 + 248
    // = 408 and ID_BITMAPBUTTON2 starts at 412, so a box widened by more than 4 would run into the
    // button.
    const Case cases[] = {
        {"ID_PANEL6", {160, 171, 318, 63}},   {"ID_TEXTCTRL1", {160, 19, 318, 25}},
        {"ID_TEXTCTRL2", {160, 56, 248, 25}}, {"ID_BITMAPBUTTON2", {412, 53, 30, 30}},
        {"ID_BUTTON7", geometry::kStartStop}, {"ID_BUTTON6", geometry::kHideToTray},
        {"ID_GRID1", {8, 48, 480, 192}},      {"ID_BUTTON5", geometry::kResetWifi},
    };
    for (const Case& c : cases) {
        wxWindow* control = Named(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->GetPosition(), PositionOf(c.rect)) << c.name;
        EXPECT_EQ(control->GetSize(), SizeOf(c.rect)) << c.name;
    }
    // The message label belongs to the status bar, so it has no place of its own among the rects
    // above.
    EXPECT_EQ(Named("staticText")->GetParent(), frame->GetStatusBar());
}

// The expected words are written out instead of being read from the text table, so a wrong entry
// in the table shows up here. FromUTF8 is needed for the letters outside ASCII, which a plain
// literal would pass through the locale.
TEST_F(MainWindowLanguage, RomanianRelabelsThePagesAndTheStartButton) {
    ChooseLanguage(language::kRomanian);
    wxNotebook* pages = frame->Controls().notebook;
    EXPECT_EQ(pages->GetPageText(0), wxString::FromUTF8("Configurare"));
    EXPECT_EQ(pages->GetPageText(1), wxString::FromUTF8("Clienți conectați"));
    EXPECT_EQ(pages->GetPageText(2), wxString::FromUTF8("Setări"));
    EXPECT_EQ(pages->GetPageText(3), wxString::FromUTF8("Despre"));
    EXPECT_EQ(frame->Controls().startStop->GetLabel(), "Pornire Hotspot");
    EXPECT_EQ(frame->Controls().statusLine->GetLabel(), wxString::FromUTF8("Nu există niciun Hotspot activ"));
    EXPECT_EQ(frame->GetTitle(), "Skyvane");
}

TEST_F(MainWindowLanguage, LanguageListHasSixNamesInTheCurrentLanguage) {
    // A row is the language of the window and a column the language being named: expected[1][2] is
    // "Franceză", French in Romanian. Both follow the language indexes, so a language added to
    // kLanguageCount needs a new row and a new column, or the loop reads past the table.
    const std::vector<std::vector<const char*>> expected = {
        {"English", "Romanian", "French", "Polish", "Vietnamese", "Spanish"},
        {"Engleză", "Română", "Franceză", "Poloneză", "Vietnameză", "Spaniolă"},
        {"Anglais", "Roumain", "Français", "Polonais", "Vietnamien", "Espagnol"},
        {"Angielski", "Rumuński", "Francuski", "Polski", "Wietnamski", "Hiszpański"},
        {"Tiếng Anh", "Tiếng Rumani", "Tiếng Pháp", "Tiếng Ba Lan", "Tiếng Việt", "Tiếng Tây Ban Nha"},
        {"Inglés", "Rumano", "Francés", "Polaco", "Vietnamita", "Español"},
    };
    for (int language = 0; language < kLanguageCount; ++language) {
        ChooseLanguage(language);
        wxChoice* list = frame->Controls().language;
        ASSERT_EQ(list->GetCount(), 6u) << language;
        for (unsigned item = 0; item < 6; ++item) {
            EXPECT_EQ(list->GetString(item), wxString::FromUTF8(expected[language][item]))
                << language << "/" << item;
        }
        // The names are replaced on each switch, and the selection must still stand on the
        // language in use.
        EXPECT_EQ(list->GetSelection(), language);
    }
}

TEST_F(MainWindowLanguage, EachLanguageMovesTheListAndTheClientCount) {
    for (int language = 0; language < kLanguageCount; ++language) {
        ChooseLanguage(language);
        // The result is dereferenced unchecked, which relies on a layout for each index below
        // kLanguageCount.
        const LanguageLayout layout = *LanguageLayoutFor(language);
        EXPECT_EQ(frame->Controls().language->GetPosition(), PositionOf(layout.languageChoice)) << language;
        EXPECT_EQ(frame->Controls().clientCount->GetPosition(), PositionOf(layout.clientCount)) << language;
        EXPECT_EQ(frame->Controls().internetSource->GetRect(), WxRect(layout.internetSource)) << language;
    }
    ChooseLanguage(language::kVietnamese);
    // The loop compares the controls with the layout table, so a wrong number in the table would
    // pass it. This literal ties one entry down.
    EXPECT_EQ(frame->Controls().clientCount->GetPosition().x, 114);
}

// Every language places the buttons and boxes it relabels where the layout has them.
TEST_F(MainWindowLanguage, EachLanguageRefitsTheRelabelledControls) {
    const MainControls& c = frame->Controls();
    struct Case {
        const char* name;
        wxWindow* control;
        geometry::Rect rect;
    };
    // Each of these buttons has one rect for all languages, so a switch must put it back in the
    // same place however long its new label is.
    const Case cases[] = {
        {"start/stop", c.startStop, geometry::kStartStop},
        {"details", c.detailsButton, geometry::kDetails},
        {"refresh", c.refreshClients, geometry::kRefreshClients},
        {"reset", c.resetWifi, geometry::kResetWifi},
        {"hide to tray", c.hideToTray, geometry::kHideToTray},
    };
    for (int language = 0; language < kLanguageCount; ++language) {
        ChooseLanguage(language);
        for (const Case& row : cases) {
            EXPECT_EQ(row.control->GetRect(), WxRect(row.rect)) << row.name << ", language " << language;
        }
        for (wxWindow* box : {c.runAtStartup, c.checkUpdates, c.closeToTray, c.fixedAddress,
                              c.autoRefreshClients, c.autoRestart}) {
            // The width is exact and the height a minimum: a box may grow downwards for its label,
            // but not sideways.
            EXPECT_EQ(box->GetSize().x, geometry::kRelabelledOption.width)
                << box->GetName() << ", language " << language;
            EXPECT_GE(box->GetSize().y, geometry::kRelabelledOption.height)
                << box->GetName() << ", language " << language;
        }
    }
}

TEST_F(MainWindowLanguage, ABlueMessageIsShownAgainInBlueInTheNewLanguage) {
    // The switch works from the entry and the kind held in the state, not from the label on
    // screen, so both are set to match the message shown.
    frame->Session().State().presentation.statusTextEntry = text_entry::kHotspotRunning;
    frame->Session().State().presentation.statusKind = kStatusInfo;
    frame->ShowStatusMessage(wxString(frame->Text(text_entry::kHotspotRunning)).ToStdWstring(), kStatusInfo);
    ChooseLanguage(language::kFrench);
    wxStaticText* message = frame->Controls().statusMessage;
    EXPECT_EQ(message->GetLabel(),
              wxString(frame->Session().State().texts.Text(language::kFrench, text_entry::kHotspotRunning)));
    // If both languages had the same text, the comparison above would pass without any
    // translation. This check rules that out.
    EXPECT_NE(message->GetLabel(),
              wxString(frame->Session().State().texts.Text(language::kEnglish, text_entry::kHotspotRunning)));
    EXPECT_EQ(message->GetForegroundColour(), *wxBLUE);
    // The version beside the message keeps the bar's own colour.
    EXPECT_NE(frame->GetStatusBar()->GetForegroundColour(), *wxBLUE);
}

TEST_F(MainWindowLanguage, ACheckingMessageIsLeftAsItIs) {
    // The entry is set on purpose. If the switch ignored the checking kind, it would replace
    // "checking" with the translated running message, and the label would give it away.
    frame->Session().State().presentation.statusTextEntry = text_entry::kHotspotRunning;
    frame->Session().State().presentation.statusKind = kStatusChecking;
    frame->ShowStatusMessage(wxString("checking").ToStdWstring(), kStatusInfo);
    ChooseLanguage(language::kPolish);
    EXPECT_EQ(frame->Controls().statusMessage->GetLabel(), "checking");
}

TEST_F(MainWindowLanguage, ASwitchKeepsDisabledButtonsDisabledAndEnablesMinimize) {
    // Disabled by hand to show that a switch enables this button in any case, while the other
    // three stay as they were.
    frame->Controls().hideToTray->Disable();
    ChooseLanguage(language::kSpanish);
    EXPECT_FALSE(frame->Controls().detailsButton->IsEnabled());
    EXPECT_FALSE(frame->Controls().resetWifi->IsEnabled());
    EXPECT_FALSE(frame->Controls().startStop->IsEnabled());
    EXPECT_TRUE(frame->Controls().hideToTray->IsEnabled());

    // The same rule the other way round: the switch must not disable a button that was enabled
    // before it.
    frame->Controls().detailsButton->Enable();
    frame->Controls().resetWifi->Enable();
    ChooseLanguage(language::kEnglish);
    EXPECT_TRUE(frame->Controls().detailsButton->IsEnabled());
    EXPECT_TRUE(frame->Controls().resetWifi->IsEnabled());
}

TEST_F(MainWindowLanguage, RunningHotspotKeepsItsNameInTheStatusLine) {
    // No hotspot is started; these fields are what the switch reads. The line is then built from
    // the name in lastStatus followed by the translated entry, "Cafe Net" and "este activ", so the
    // name itself is never translated.
    frame->Session().State().presentation.hotspotState = kHotspotStarted;
    frame->Session().State().presentation.statusLineEntry = text_entry::kIsActive;
    frame->Session().State().lastStatus.started = true;
    frame->Session().State().lastStatus.ssid = "Cafe Net";
    ChooseLanguage(language::kRomanian);
    EXPECT_EQ(frame->Controls().statusLine->GetLabel(), "Cafe Net este activ");
    EXPECT_EQ(frame->Controls().startStop->GetLabel(), "Oprire Hotspot");
    EXPECT_EQ(frame->Controls().noHotspot->GetLabel(), "");
}

TEST_F(MainWindowLanguage, NoControlIsLeftWithoutItsTextInAnyLanguage) {
    // A std::function, because the lambda calls itself and a variable declared with auto cannot be
    // used in its own initializer.
    std::function<void(wxWindow*, std::vector<wxString>&)> collect = [&](wxWindow* window,
                                                                         std::vector<wxString>& empty) {
        for (wxWindow* child : window->GetChildren()) {
            // A wxBitmapButton is also a wxButton but shows a picture instead of a label, so the
            // test below has to exclude it by its own type.
            const wxString name = child->GetName();
            // dynamic_cast checks before it converts; wxDynamicCast static_casts the pointer first,
            // which is undefined for a child of another class.
            const bool labelled = dynamic_cast<wxStaticText*>(child) != nullptr ||
                                  dynamic_cast<wxCheckBox*>(child) != nullptr ||
                                  (dynamic_cast<wxButton*>(child) != nullptr &&
                                   dynamic_cast<wxBitmapButton*>(child) == nullptr);
            // The count shows "-" until a refresh; the status-bar message and the red "no hotspot"
            // line may legitimately be empty.
            if (labelled && child->GetLabel().empty() && name != "staticText" && name != "ID_STATICTEXT13") {
                empty.push_back(name);
            }
            // Runs for unlabelled children too, since panels and pages hold the controls of
            // interest. Pages that are not in front are children as well and need not be opened.
            collect(child, empty);
        }
    };
    for (int language = 0; language < kLanguageCount; ++language) {
        ChooseLanguage(language);
        std::vector<wxString> empty;
        collect(frame, empty);
        // The first name is read only when there is one, because front() on an empty vector is
        // undefined.
        EXPECT_TRUE(empty.empty()) << "language " << language << ": " << (empty.empty() ? "" : empty.front());
        for (size_t page = 0; page < 4; ++page) {
            EXPECT_FALSE(frame->Controls().notebook->GetPageText(page).empty()) << language;
        }
        EXPECT_FALSE(frame->Controls().sections->GetPageText(0).empty());
        EXPECT_FALSE(frame->Controls().sections->GetPageText(1).empty());
        EXPECT_FALSE(frame->Controls().showPassword->GetToolTipText().empty());
        // The page is HTML, so its plain text is searched; the version has to survive each
        // translation.
        EXPECT_NE(frame->Controls().about->ToText().Find("3.2.1"), wxNOT_FOUND) << language;
    }
}

// The eye button's tip says what a click would do, also after the language changed under it.
TEST_F(MainWindowLanguage, ThePasswordButtonsTipFollowsThePasswordAcrossALanguageSwitch) {
    const TextTable& texts = frame->Session().State().texts;
    wxBitmapButton* eye = frame->Controls().showPassword;
    // Sends the button's event straight to it, so the handler has finished when the call returns
    // and no mouse or focus is involved.
    const auto click = [&] {
        wxCommandEvent event(wxEVT_BUTTON, ID_BITMAPBUTTON2);
        event.SetEventObject(eye);
        eye->ProcessWindowEvent(event);
    };
    click();  // the password is shown
    // The tip is read after the switch, not right after the click. It passes only if the switch
    // works out the tip from the password's present state: shown offers hiding, hidden offers
    // viewing.
    ChooseLanguage(language::kFrench);
    EXPECT_EQ(eye->GetToolTipText(), texts.Text(language::kFrench, text_entry::kHidePassword));
    click();  // hidden again
    ChooseLanguage(language::kPolish);
    EXPECT_EQ(eye->GetToolTipText(), texts.Text(language::kPolish, text_entry::kViewPassword));
}

TEST_F(MainWindowLanguage, LampChangesOnlyWhenItsColourChanges) {
    Screen& status = frame->Session().Display();
    wxBitmapButton* lamp = frame->Controls().lamp;
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedNone);
    status.ShowLedGreen();
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedGreen);
    EXPECT_TRUE(lamp->GetBitmap().IsOk());
    // A second green must leave the lamp alone: mark it and look for the mark afterwards.
    lamp->SetBitmap(frame->Images().yellowLed);
    // Read back from the button, because IsSameAs asks whether two bitmaps share the same data,
    // not whether they look alike.
    const wxBitmap marked = lamp->GetBitmap();
    status.ShowLedGreen();
    EXPECT_TRUE(lamp->GetBitmap().IsSameAs(marked));
    status.ShowLedRed();
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedRed);
    EXPECT_FALSE(lamp->GetBitmap().IsSameAs(marked));
}

TEST_F(MainWindowLanguage, ARedMessageGivesWayToABlueOne) {
    // Taken before any message, as the colour the bar must still have after the red and the blue
    // one.
    const wxColour barColour = frame->GetStatusBar()->GetForegroundColour();
    frame->ShowStatusMessage(wxString("failed").ToStdWstring(), kStatusError);
    EXPECT_EQ(frame->Controls().statusMessage->GetForegroundColour(), *wxRED);
    EXPECT_EQ(frame->GetStatusBar()->GetForegroundColour(), barColour) << "the version keeps its colour";
    frame->ShowStatusMessage(wxString("running").ToStdWstring(), kStatusInfo);
    EXPECT_EQ(frame->Controls().statusMessage->GetLabel(), "running");
    EXPECT_EQ(frame->Controls().statusMessage->GetForegroundColour(), *wxBLUE);
    EXPECT_EQ(frame->GetStatusBar()->GetForegroundColour(), barColour);
    // Each comparison adds 0 or 1, so the sum is the number of visible message labels. More than
    // one would mean that a new message was laid over the old one.
    std::size_t labels = 0;
    for (wxWindow* child : frame->GetStatusBar()->GetChildren()) {
        labels += child->GetName() == "staticText" && child->IsShown();
    }
    EXPECT_EQ(labels, 1u);
}

TEST_F(MainWindowLanguage, AClickOnTheRelabelledStartButtonReachesItsHandler) {
    int clicks = 0;
    // Command events travel up from the button to the frame, so the count proves that the click
    // arrived. Skip passes the event on to the frame's own handler, which would otherwise not run.
    frame->Bind(
        wxEVT_BUTTON,
        [&](wxCommandEvent& event) {
            ++clicks;
            event.Skip();
        },
        ID_BUTTON7);
    // The button is disabled until the first inspection is over, and the checks below want it
    // enabled after this call. A disabled button would not send the click.
    frame->SetStartStopLabel(wxString(frame->Text(text_entry::kStopWifi)).ToStdWstring());
    wxButton* button = frame->Controls().startStop;
    EXPECT_EQ(button->GetLabel(), "Stop Wi-Fi");
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetRect(), WxRect(geometry::kStartStop));
    // The simulator moves the real pointer, and the click goes to whatever window lies under it.
    // The frame must therefore be in front, and be given time to get there.
    frame->Raise();
    test::PumpFor(200ms);

    wxUIActionSimulator mouse;
    // The offset is counted from the button's top left corner on the screen and must stay inside
    // kStartStop if the button's size changes.
    mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(70, 32));
    test::PumpFor(50ms);
    mouse.MouseClick();
    // The click comes back through the system's input queue, so it is awaited and not expected at
    // once.
    EXPECT_TRUE(test::PumpUntil([&] { return clicks == 1; }, 2s));
}

// Counts all descendants, shown or hidden, but not the window itself. A window with one panel that
// holds two buttons gives 1 + 2 = 3.
std::size_t CountWindows(const wxWindow& window) {
    std::size_t count = 0;
    for (const wxWindow* child : window.GetChildren()) {
        count += 1 + CountWindows(*child);
    }
    return count;
}

TEST_F(MainWindowLanguage, ALongRunOfStatusChangesCreatesNoWindows) {
    Screen& status = frame->Session().Display();
    const std::size_t before = CountWindows(*frame);
    // The message turns red on multiples of 3 and the lamp turns green on even numbers, so all
    // four pairs come up within six passes. The lamp and the button's label change on each pass,
    // so the shortcut for an unchanged lamp is never taken here.
    for (int i = 0; i < 10000; ++i) {
        if (i % 3 == 0) {
            status.ShowStatusText(wxString(frame->Text(text_entry::kHotspotNotCreated)).ToStdWstring(),
                                  skyvane::kStatusError);
        } else {
            status.ShowStatusText(wxString(frame->Text(text_entry::kHotspotRunning)).ToStdWstring(),
                                  skyvane::kStatusInfo);
        }
        if (i % 2 == 0) {
            status.ShowLedGreen();
        } else {
            status.ShowLedRed();
        }
        status.SetStartStopLabel(i % 2 == 0 ? text_entry::kStopWifi : text_entry::kStartWifi);
    }
    // Lets queued deletions run first, so that windows already on their way out are not counted as
    // left over.
    test::PumpFor(50ms);
    EXPECT_EQ(CountWindows(*frame), before);
}

}  // namespace
}  // namespace skyvane
