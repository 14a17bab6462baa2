// The troubleshooter's window: modeless, beside the main window. It lists the checks as they
// finish (passed, a problem in plain words, advice, or could not be checked); its default
// button applies the first fix offered, and Ctrl+C or "Copy report" puts the whole report on the
// clipboard as plain text.
#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

#include "hotspot/Troubleshooter.h"

class wxButton;
class wxListCtrl;
class wxTextCtrl;

namespace skyvane {

class HotspotSession;

class TroubleshooterWindow : public wxDialog, public TroubleshooterView {
public:
    static constexpr wxWindowID kWindowId = 3;
    enum ChildId : wxWindowID {
        ID_CHECKS = wxID_HIGHEST + 100,
        ID_EXPLANATIONS,
        ID_APPLY_FIX,
        ID_CHECK_AGAIN,
        ID_COPY_REPORT,
    };

    TroubleshooterWindow(wxWindow* parent, HotspotSession& session);
    ~TroubleshooterWindow() override;

    // The session is about to go while this window stays (the main window's children are deleted
    // after its own members): the window lets go of it and touches it no more.
    void ForgetSession();

    // TroubleshooterView.
    void ShowChecks(const std::vector<CheckResult>& results) override;
    void ShowFixOutcome(FixKind fix, bool worked, const std::wstring& detail) override;
    void ShowBusy(bool busy) override;
    // Everything it shows again in the program's language, now.
    void ApplyLanguage();

    // The report as the clipboard gets it.
    std::wstring Report() const;
    void CopyReport();

    wxListCtrl* Checks() const { return checks_; }
    wxTextCtrl* Explanations() const { return explanations_; }
    wxButton* ApplyFixButton() const { return applyFix_; }
    wxButton* CheckAgainButton() const { return checkAgain_; }
    wxButton* CopyReportButton() const { return copyReport_; }
    wxButton* CloseButton() const { return close_; }

private:
    wxString Text(TextId entry) const;
    void UpdateButtons();
    void ShowExplanations();

    HotspotSession& session_;
    bool sessionGone_ = false;
    wxListCtrl* checks_ = nullptr;
    wxTextCtrl* explanations_ = nullptr;
    wxButton* applyFix_ = nullptr;
    wxButton* checkAgain_ = nullptr;
    wxButton* copyReport_ = nullptr;
    wxButton* close_ = nullptr;
    std::wstring fixOutcome_;
    bool busy_ = false;
};

// Opens the troubleshooter of `mainWindow` (or brings its open one forward) and runs the checks.
TroubleshooterWindow* OpenTroubleshooter(wxWindow* mainWindow, HotspotSession& session);
// The open troubleshooter of `mainWindow`, if any.
TroubleshooterWindow* FindTroubleshooter(wxWindow* mainWindow);

}  // namespace skyvane
