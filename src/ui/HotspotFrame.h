// The main window. It builds and lays out the controls, draws what the session tells it through
// HotspotView, and hands the user's actions to the session, which owns the program's state.
//
// Its implementation is split by concern: HotspotFrame.cpp (construction and first work),
// HotspotFrameView.cpp (the view the session draws through), HotspotFrameEvents.cpp (the bound
// handlers), HotspotFrameLanguage.cpp (applying a language).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>

#include "core/app/Ending.h"
#include "core/hotspot/BandChoice.h"
#include "core/hotspot/SecurityChoice.h"
#include "session/HotspotSession.h"
#include "state/HotspotView.h"
#include "ui/Bitmaps.h"
#include "ui/MainControls.h"
#include "update/UpdateCheck.h"

class wxCommandEvent;
class wxBookCtrlEvent;
class wxHtmlLinkEvent;
class wxKeyEvent;
class wxActivateEvent;
class wxCloseEvent;
class wxWindow;

namespace skyvane {

class MessagePresenter;
class TrayIcon;
struct LanguageLayout;

// What the window needs from outside; tests pass their own.
struct FrameServices {
    SessionServices session;               // null members: the real ones
    MessagePresenter* messages = nullptr;  // null: real message boxes
};

class HotspotFrame : public wxFrame, public HotspotView {
public:
    static constexpr int kMonitorTimerId = 11;
    static constexpr int kMonitorIntervalMs = 1000;
    // How soon an end that must wait (for a hidden program, or a start's running command) looks again.
    static constexpr int kDestroyRetryMs = 50;

    HotspotFrame(wxWindow* parent, wxWindowID id, FrameServices services = {});
    ~HotspotFrame() override;

    // A window destroyed while one of its handlers waits for a hidden program (and dispatches
    // events meanwhile) would be deleted under that handler; the destruction waits for it.
    bool Destroy() override;

    HotspotSession& Session() { return *session_; }
    const MainControls& Controls() const { return controls_; }
    const Bitmaps& Images() const { return bitmaps_; }

    // Text `entry` of the current language.
    wxString Text(TextId entry) const;

    // Writes the current language into every control (also the About page).
    void ApplyLanguage();
    // ID_CHOICE2: switch to the chosen language.
    void ChangeLanguage();
    // Fills ID_CHOICE2 with the language names in the current language and selects the current.
    void FillLanguageList();

    // The exit clean-up, then the window goes and with it the program. The end is decided once,
    // from what holds now (or handed over as `plan` by a close request that decided it).
    void EndProgram(Ending ending);
    void EndProgram(Ending ending, const EndingPlan& plan);

    // Opens the troubleshooter (or brings it forward) and runs its checks.
    void OpenTroubleshooterWindow();
    // The status bar shows a failure: a click on it opens the troubleshooter.
    bool StatusShowsFailure() const { return statusShowsFailure_; }

    // The notification-area icon: created once the window is shown, removed with the window.
    void CreateTrayIcon();
    TrayIcon* Tray() { return tray_.get(); }

    // HotspotView.
    void ShowStatusMessage(const std::wstring& text, StatusKind kind) override;
    void ShowLamp(Lamp lamp) override;
    void SetStatusLine(const std::wstring& text) override;
    void SetStartStopLabel(const std::wstring& text) override;
    void EnableControl(Control control, bool enabled) override;
    bool ControlEnabled(Control control) const override;
    std::wstring HotspotName() const override;
    std::wstring HotspotPassword() const override;
    void SetHotspotName(const std::wstring& name) override;
    void SetHotspotPassword(const std::wstring& password) override;
    void SetSourceItems(const std::vector<std::wstring>& items) override;
    std::vector<std::wstring> SourceItems() const override;
    int SourceSelection() const override;
    void SelectSource(int index) override;
    bool OptionChecked(OptionBox box) const override;
    bool OptionEnabled(OptionBox box) const override;
    void SetOption(OptionBox box, bool checked) override;
    void ShowClientsHeader(const ClientsHeader& header) override;
    void ShowClientRows(const std::vector<ClientGridRow>& rows) override;
    int CurrentPage() const override;
    bool WindowActive() const override;
    bool WindowShown() const override;
    void RestoreWindow() override;
    void ShowMessage(const std::wstring& text, const std::wstring& caption) override;

private:
    void CreateWindow(wxWindow* parent, wxWindowID id);
    // From the event loop, once the window is shown: the connections listed, then the session
    // made ready and the monitor started.
    void FinishStartUp();
    void DisableUntilInspected();
    void BindEvents();
    void FinishGrid();
    void CreateStatusMessageLabel();
    void CreateUpdateCheck();
    void RenderAboutPage();
    wxWindow* ControlWindow(Control control) const;
    wxCheckBox* OptionWindow(OptionBox box) const;

    // Handlers (HotspotFrameEvents.cpp).
    void OnDetails(wxCommandEvent& event);
    void OnRefreshSources(wxCommandEvent& event);
    void OnShowPassword(wxCommandEvent& event);
    void OnHideToTray(wxCommandEvent& event);
    void OnGeneratePassword(wxCommandEvent& event);
    void OnStartStop(wxCommandEvent& event);
    void OnGridKey(wxKeyEvent& event);
    void OnRefreshClients(wxCommandEvent& event);
    void OnLanguageChosen(wxCommandEvent& event);
    void OnRunAtStartup(wxCommandEvent& event);
    void OnResetWifi(wxCommandEvent& event);
    void OnFixedAddress(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnCloseRequest(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnLinkClicked(wxHtmlLinkEvent& event);
    void OnPowerResume();
    void OnMonitorTick(wxTimerEvent& event);

    // The language switch's steps (HotspotFrameLanguage.cpp). Outside the six languages there is
    // no layout, and the controls it places keep their texts and places.
    void RelabelControls(bool withPlacedButtons);
    void ShowStateInLanguage();
    void RefillLists();
    void RefitControls(const LanguageLayout* layout, bool detailsEnabled, bool resetEnabled);

    // The Settings page's Hotspot section (HotspotFrameHotspotSection.cpp).
    // The band choice as the session knows it now: its items, the chosen one and, where Windows
    // offers no choice, greyed with the reason. Redrawn only when something changed, unless `always`.
    void ShowBandChoice(bool always);
    void OnBandChosen(wxCommandEvent& event);
    // The same for the security (Windows 11 24H2 and later).
    void ShowSecurityChoice(bool always);
    void OnSecurityChosen(wxCommandEvent& event);
    void ShowJoinNotice(const std::wstring& text);

    std::unique_ptr<MessagePresenter> ownMessages_;
    MessagePresenter* messages_;
    wxTimer monitorTimer_;
    Bitmaps bitmaps_;
    MainControls controls_;
    std::unique_ptr<HotspotSession> session_;
    std::unique_ptr<UpdateCheck> updateCheck_;
    bool passwordShown_ = false;
    std::unique_ptr<TrayIcon> tray_;
    DrawnChoice<TetheringWiFiBand> drawnBand_;
    DrawnChoice<TetheringWiFiAuthenticationKind> drawnSecurity_;
    bool statusShowsFailure_ = false;
};

}  // namespace skyvane
