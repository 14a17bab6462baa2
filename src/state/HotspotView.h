// What the program's logic needs from a screen. The main window implements it; flow tests
// implement it without any window. Everything here is plain data: the view draws what it is
// told and reports what the user typed, chose or ticked.
#pragma once

#include <string>
#include <vector>

#include "core/settings/SettingsTable.h"

namespace skyvane {

// Colour kinds of the status-bar message.
enum StatusKind : int {
    kStatusError = -1,    // red
    kStatusNormal = 0,    // black
    kStatusInfo = 1,      // blue
    kStatusChecking = 2,  // blue, and a language switch leaves it as it is
};

enum class Lamp { Red, Green };

// The controls whose enabled state the logic decides.
enum class Control {
    SsidLabel,
    Ssid,
    PasswordLabel,
    Password,
    PasswordHint,
    SourceLabel,
    InternetSource,
    RefreshSources,
    StartStop,
    Details,
    ClientsGrid,
    ClientsLabel,
    ResetWifi,
};

// The head of the Connected clients page: either the red "no hotspot" line, or "Clients:" with
// the count beside it.
struct ClientsHeader {
    bool countShown = false;     // "Clients:" and the count visible, the no-hotspot line hidden
    std::wstring count = L"-";   // "-" until a hotspot has been seen running
    bool countBlue = false;      // a positive count is blue, anything else red
    std::wstring noHotspotText;  // the red line's text (may be empty)
};

// One row of the clients grid, in the current language.
struct ClientGridRow {
    std::wstring device;
    std::wstring address;
    std::wstring mac;
};

class HotspotView {
public:
    virtual ~HotspotView() = default;

    // Status bar and the Configuration page's status box.
    virtual void ShowStatusMessage(const std::wstring& text, StatusKind kind) = 0;
    virtual void ShowLamp(Lamp lamp) = 0;
    virtual void SetStatusLine(const std::wstring& text) = 0;
    // The start/stop button with a new label, at its place and face, enabled and shown.
    virtual void SetStartStopLabel(const std::wstring& text) = 0;
    virtual void EnableControl(Control control, bool enabled) = 0;
    virtual bool ControlEnabled(Control control) const = 0;

    // The hotspot's inputs.
    virtual std::wstring HotspotName() const = 0;
    virtual std::wstring HotspotPassword() const = 0;
    virtual void SetHotspotName(const std::wstring& name) = 0;
    virtual void SetHotspotPassword(const std::wstring& password) = 0;

    // The internet-source choice: its items, and the selected one (-1 for none).
    virtual void SetSourceItems(const std::vector<std::wstring>& items) = 0;
    virtual std::vector<std::wstring> SourceItems() const = 0;
    virtual int SourceSelection() const = 0;
    virtual void SelectSource(int index) = 0;

    // Option boxes.
    virtual bool OptionChecked(OptionBox box) const = 0;
    virtual bool OptionEnabled(OptionBox box) const = 0;
    virtual void SetOption(OptionBox box, bool checked) = 0;

    // The Connected clients page.
    virtual void ShowClientsHeader(const ClientsHeader& header) = 0;
    // Replaces the grid's rows; the row with the previously selected MAC stays selected (the
    // first row when that MAC is gone).
    virtual void ShowClientRows(const std::vector<ClientGridRow>& rows) = 0;
    virtual int CurrentPage() const = 0;

    // The window itself.
    virtual bool WindowActive() const = 0;
    virtual bool WindowShown() const = 0;
    // Back from the notification area, the task bar or behind others, with the focus.
    virtual void RestoreWindow() = 0;
    // An OK message box.
    virtual void ShowMessage(const std::wstring& text, const std::wstring& caption) = 0;
};

}  // namespace skyvane
