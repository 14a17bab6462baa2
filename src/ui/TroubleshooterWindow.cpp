/*
 * Lists the session's troubleshooting results in a two-column table with their explanations below,
 * and passes button presses back to the session's troubleshooter. The window registers itself as
 * that troubleshooter's view and redraws from the results when told of a change, in the session's
 * current language. Only the outcome of the last fix is kept here as text; it stands before the
 * explanations until a button or a language switch clears it. Nearly every method reaches through
 * the session, so ForgetSession must come before the session ends.
 */
#include "ui/TroubleshooterWindow.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "ProductSettings.h"
#include "core/clients/JoinNotices.h"
#include "core/troubleshoot/TroubleshootReport.h"
#include "platform/CodePage.h"
#include "session/HotspotSession.h"
#include "ui/MainWindowLayout.h"

namespace skyvane {
namespace {

constexpr int kTitleColumnWidth = 360;  // the longest title: Spanish, the mobile hotspot service
constexpr int kResultColumnWidth = 170;
constexpr int kListHeight = 230;
constexpr int kExplanationHeight = 190;

// Passed leaves the switch for the green at the end. With no default label, a compiler can warn
// when a new outcome has no colour here.
wxColour OutcomeColour(CheckOutcome outcome) {
    switch (outcome) {
        case CheckOutcome::Problem:
            return *wxRED;
        case CheckOutcome::Advice:
        case CheckOutcome::Running:
            return *wxBLUE;
        case CheckOutcome::NotChecked:
            return wxColour(128, 128, 128);
        case CheckOutcome::Passed:
            break;
    }
    return wxColour(0, 128, 0);
}

}  // namespace

TroubleshooterWindow::TroubleshooterWindow(wxWindow* parent, HotspotSession& session)
    : wxDialog(parent, kWindowId, wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "TroubleshooterWindow"),
      session_(session) {
    // Set before the controls exist, because they take their parent's font when they are created,
    // and the fit below measures with it.
    SetFont(Face(9));
    SetTitle(Text(text_entry::kTroubleshooterTitle));

    checks_ = new wxListCtrl(this, ID_CHECKS, wxDefaultPosition,
                             wxSize(kTitleColumnWidth + kResultColumnWidth + 8, kListHeight),
                             wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "ID_CHECKS");
    checks_->AppendColumn(Text(text_entry::kTroubleshooterColumnCheck), wxLIST_FORMAT_LEFT,
                          kTitleColumnWidth);
    checks_->AppendColumn(Text(text_entry::kTroubleshooterColumnResult), wxLIST_FORMAT_LEFT,
                          kResultColumnWidth);
    explanations_ =
        new wxTextCtrl(this, ID_EXPLANATIONS, wxString(), wxDefaultPosition, wxSize(-1, kExplanationHeight),
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP, wxDefaultValidator, "ID_EXPLANATIONS");

    applyFix_ = new wxButton(this, ID_APPLY_FIX, Text(text_entry::kTroubleshooterApplyFix));
    checkAgain_ = new wxButton(this, ID_CHECK_AGAIN, Text(text_entry::kTroubleshooterCheckAgain));
    copyReport_ = new wxButton(this, ID_COPY_REPORT, Text(text_entry::kTroubleshooterCopyReport));
    close_ = new wxButton(this, wxID_CLOSE, Text(text_entry::kTroubleshooterClose));
    applyFix_->SetDefault();
    SetDefaultItem(applyFix_);
    // Escape acts as a press of the Close button, so it takes the same path through Close() and
    // the close handler below.
    SetEscapeId(wxID_CLOSE);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(applyFix_, 0, wxRIGHT, 6);
    buttons->Add(checkAgain_, 0, wxRIGHT, 6);
    buttons->Add(copyReport_, 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    buttons->Add(close_, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the list all the extra height when the window is enlarged; the
    // explanations and buttons keep theirs.
    column->Add(checks_, 1, wxEXPAND | wxALL, 8);
    column->Add(explanations_, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);

    applyFix_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Cleared first, so the outcome of an earlier fix is not shown while the new one is at
        // work.
        fixOutcome_.clear();
        session_.Troubleshoot().ApplyFix(session_.Troubleshoot().FirstFix());
    });
    checkAgain_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        fixOutcome_.clear();
        session_.Troubleshoot().Run();
    });
    copyReport_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyReport(); });
    close_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    // Ctrl+C anywhere in the window copies the whole report, also while the explanations have
    // the keyboard (a selection of them is not what a forum post needs).
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetModifiers() == wxMOD_CONTROL &&
            (event.GetKeyCode() == 'C' || event.GetKeyCode() == 'c')) {
            CopyReport();
            return;
        }
        event.Skip();
    });
    // A modeless dialog has to be destroyed explicitly. The event is not skipped, so the dialog's
    // default close handling does not run as well.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });

    // Beside the main window where the screen has room, else over its right half.
    const wxRect main = parent->GetScreenRect();
    const int display = wxDisplay::GetFromWindow(parent);
    const wxRect screen =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxSize size = GetSize();
    // Tries the right side, then the left, then the screen's right edge. With a screen from 0 to
    // 1919 and a window 560 wide, a main window from 400 to 1599 gives 1607, which runs off the
    // screen; the left side gives -168, raised to 0, which would cover the main window from 400
    // on; so x becomes 1919 - 560 = 1359.
    int x = main.GetRight() + 8;
    if (x + size.x > screen.GetRight()) {
        x = std::max(screen.GetLeft(), main.GetLeft() - size.x - 8);
        if (x + size.x > main.GetLeft()) {
            x = std::max(screen.GetLeft(), screen.GetRight() - size.x);
        }
    }
    // The top edge is limited last, so a window taller than the screen still shows its title bar.
    const int y = std::max(screen.GetTop(), std::min(main.GetTop(), screen.GetBottom() - size.y));
    Move(x, y);

    // Registered once the controls exist, since the view's methods use them without a null check.
    session_.Troubleshoot().SetView(this);
}

TroubleshooterWindow::~TroubleshooterWindow() {
    // After ForgetSession the reference may point to a session that is gone, so it must not be
    // used here.
    if (!sessionGone_) {
        session_.Troubleshoot().SetView(nullptr);
    }
}

// Call it while the session still exists, as detaching the view goes through it. A second call
// does nothing.
void TroubleshooterWindow::ForgetSession() {
    if (!sessionGone_) {
        session_.Troubleshoot().SetView(nullptr);
        sessionGone_ = true;
    }
}

wxString TroubleshooterWindow::Text(TextId entry) const {
    const ProgramState& state = session_.State();
    return wxString(state.texts.Text(state.languageIndex, entry));
}

void TroubleshooterWindow::ApplyLanguage() {
    SetTitle(Text(text_entry::kTroubleshooterTitle));
    const std::pair<int, TextId> columns[] = {{0, text_entry::kTroubleshooterColumnCheck},
                                              {1, text_entry::kTroubleshooterColumnResult}};
    for (const auto& [index, entry] : columns) {
        wxListItem column;
        // Only the text is marked as changed, so the columns keep their width and alignment.
        column.SetMask(wxLIST_MASK_TEXT);
        column.SetText(Text(entry));
        checks_->SetColumn(index, column);
    }
    applyFix_->SetLabel(Text(text_entry::kTroubleshooterApplyFix));
    checkAgain_->SetLabel(Text(text_entry::kTroubleshooterCheckAgain));
    copyReport_->SetLabel(Text(text_entry::kTroubleshooterCopyReport));
    close_->SetLabel(Text(text_entry::kTroubleshooterClose));
    fixOutcome_.clear();  // said in the language before
    // Redraws the results already there in the new language; no check runs again.
    ShowChecks(session_.Troubleshoot().Results());
    // The buttons take their new labels' widths.
    GetSizer()->SetSizeHints(this);
    Layout();
}

void TroubleshooterWindow::ShowChecks(const std::vector<CheckResult>& results) {
    checks_->Freeze();
    // Rows are rebuilt only when their number changes. Otherwise the loop below overwrites them in
    // place, which keeps the user's selection and scroll position while results come in.
    if (checks_->GetItemCount() != static_cast<int>(results.size())) {
        checks_->DeleteAllItems();
        for (std::size_t i = 0; i < results.size(); ++i) {
            checks_->InsertItem(static_cast<long>(i), Text(CheckTitle(results[i].kind)));
        }
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto row = static_cast<long>(i);
        checks_->SetItem(row, 0, Text(CheckTitle(results[i].kind)));
        checks_->SetItem(row, 1, Text(OutcomeText(results[i].outcome)));
        checks_->SetItemTextColour(row, OutcomeColour(results[i].outcome));
    }
    checks_->Thaw();
    ShowExplanations();
    UpdateButtons();
}

void TroubleshooterWindow::ShowExplanations() {
    const ProgramState& state = session_.State();
    std::wstring text = fixOutcome_.empty() ? std::wstring() : fixOutcome_ + L"\n\n";
    bool any = false;
    bool running = false;
    for (const auto& result : session_.Troubleshoot().Results()) {
        running = running || result.outcome == CheckOutcome::Running;
        const std::wstring why = ExplanationText(result, state.texts, state.languageIndex);
        if (!why.empty()) {
            text += state.texts.Text(state.languageIndex, CheckTitle(result.kind)) + L": " + why + L"\n\n";
            any = true;
        }
    }
    // The all-clear needs at least one result, none still running and no explanation. With three
    // results and no explanations it appears; if one of them is still running, it is held back.
    if (!any && !running && !session_.Troubleshoot().Results().empty()) {
        text += state.texts.Text(state.languageIndex, text_entry::kNoProblemFound);
    }
    // ChangeValue, unlike SetValue, sends no text-changed event.
    explanations_->ChangeValue(text);
}

// The detail is used only for a failure, joined to the failure text. The list is left alone; only
// the explanations are written again.
void TroubleshooterWindow::ShowFixOutcome(FixKind fix, bool worked, const std::wstring& detail) {
    const ProgramState& state = session_.State();
    fixOutcome_ =
        worked ? state.texts.Text(state.languageIndex, FixDoneText(fix))
               : JoinNoticeText(state.texts.Text(state.languageIndex, text_entry::kFixFailed), detail, L"");
    ShowExplanations();
}

void TroubleshooterWindow::ShowBusy(bool busy) {
    busy_ = busy;
    // Only a first run has nothing to show yet; on a later one the earlier results stay readable.
    if (busy && session_.Troubleshoot().Results().empty()) {
        explanations_->ChangeValue(Text(text_entry::kCheckRunning));
    }
    UpdateButtons();
}

void TroubleshooterWindow::UpdateButtons() {
    // A negative index means no result offers a fix. Copy and Close stay usable during a run.
    applyFix_->Enable(!busy_ && session_.Troubleshoot().FirstFix() >= 0);
    checkAgain_->Enable(!busy_);
}

std::wstring TroubleshooterWindow::Report() const {
    const ProgramState& state = session_.State();
    const std::wstring product =
        platform::FromSystemCodePage(std::string(product::kName) + " " + product::kVersion);
    return TroubleshootReport(session_.Troubleshoot().Results(), state.texts, state.languageIndex, product,
                              session_.Display().View().HotspotPassword(), platform::FromSystemCodePage);
}

void TroubleshooterWindow::CopyReport() {
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject(wxString(Report())));
        // Flush leaves the text on the clipboard after the program ends.
        wxTheClipboard->Flush();
        wxTheClipboard->Close();
    }
}

TroubleshooterWindow* FindTroubleshooter(wxWindow* mainWindow) {
    for (wxWindow* child : mainWindow->GetChildren()) {
        auto* window = dynamic_cast<TroubleshooterWindow*>(child);
        // Destroy() of a top-level window takes effect at the next idle time.
        if (window != nullptr && !wxTheApp->IsScheduledForDestruction(window)) {
            return window;
        }
    }
    return nullptr;
}

TroubleshooterWindow* OpenTroubleshooter(wxWindow* mainWindow, HotspotSession& session) {
    TroubleshooterWindow* window = FindTroubleshooter(mainWindow);
    if (!window) {
        // The main window owns the dialog as its child. The constructor registers the view, so the
        // run started below already reports to it.
        window = new TroubleshooterWindow(mainWindow, session);
    }
    window->Show();
    window->Raise();
    session.Troubleshoot().Run();
    return window;
}

}  // namespace skyvane
