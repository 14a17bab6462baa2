// The main window as the session's view: plain data in, widgets out.
#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "core/troubleshoot/TroubleshootChecks.h"

#include "ui/HotspotFrame.h"
#include "ui/MainWindowLayout.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

// Grid columns.
constexpr int kDeviceColumn = 0;
constexpr int kIpColumn = 1;
constexpr int kMacColumn = 2;
// What the status bar's message keeps free at its field's end: Windows inks a line of text a few
// pixels wider than it measures it.
constexpr int kStatusInkSlack = 8;

}  // namespace

// A new Control value needs a case here. One the switch does not know ends in null, and
// EnableControl and ControlEnabled use the pointer without testing it.
wxWindow* HotspotFrame::ControlWindow(Control control) const {
    const MainControls& c = controls_;
    switch (control) {
        case Control::SsidLabel:
            return c.ssidLabel;
        case Control::Ssid:
            return c.ssid;
        case Control::PasswordLabel:
            return c.passwordLabel;
        case Control::Password:
            return c.password;
        case Control::PasswordHint:
            return c.passwordHint;
        case Control::SourceLabel:
            return c.sourceLabel;
        case Control::InternetSource:
            return c.internetSource;
        case Control::RefreshSources:
            return c.refreshSources;
        case Control::StartStop:
            return c.startStop;
        case Control::Details:
            return c.detailsButton;
        case Control::ClientsGrid:
            return c.clientsGrid;
        case Control::ClientsLabel:
            return c.clientsLabel;
        case Control::ResetWifi:
            return c.resetWifi;
    }
    return nullptr;
}

// Searches the table that BuildSettingsPage fills, so a new OptionBox needs its row there first:
// without one the result is null, which OptionChecked, OptionEnabled and SetOption use untested.
wxCheckBox* HotspotFrame::OptionWindow(OptionBox box) const {
    for (const OptionBoxControl& option : controls_.optionBoxes) {
        if (option.box == box) {
            return option.control;
        }
    }
    return nullptr;
}

void HotspotFrame::ShowStatusMessage(const std::wstring& text, StatusKind kind) {
    // Any kind other than error or normal comes out blue.
    const wxColour colour = kind == kStatusError ? *wxRED : kind == kStatusNormal ? *wxBLACK : *wxBLUE;
    wxStaticText* label = controls_.statusMessage;
    // Only the message takes its colour: the version beside it keeps the bar's own.
    // Relabelled and recoloured in place, so a long run creates no windows.
    label->SetForegroundColour(colour);
    // A failure the troubleshooter looks into ends with the hint that a click on it finds out why.
    statusShowsFailure_ = false;
    if (kind == kStatusError) {
        for (const TextId failure : FailuresToTroubleshoot()) {
            const std::wstring known = Text(failure).ToStdWstring();
            // With position 0, rfind can match at the very start alone, so this asks whether the
            // message begins with a known failure text; details may follow it. An empty text would
            // match any message, hence the test for it. After one match, later misses do not undo
            // the result.
            statusShowsFailure_ = statusShowsFailure_ || (!known.empty() && text.rfind(known, 0) == 0);
        }
    }
    wxRect field;
    const bool hasField = controls_.statusBar->GetFieldRect(0, field);
    if (statusShowsFailure_) {
        // The hint always shows; a message too long to leave it room is shortened before it, and
        // the whole of both is the label's tooltip.
        const wxString hint = Text(text_entry::kTroubleshootHint);
        const wxString whole = wxString(text) + hint;
        wxString shown = whole;
        // Without a field rectangle there is no width to fit into, and the full text stays.
        if (hasField) {
            wxClientDC dc(label);
            dc.SetFont(label->GetFont());
            // Four pixels are the label's margin, as in the width below, and 8 the ink slack: a
            // field of 400 leaves 388. With a hint 120 wide, a message that does not fit is cut to
            // 268 and the hint follows it whole.
            const int room = field.width - 4 - kStatusInkSlack;
            if (dc.GetTextExtent(whole).x > room) {
                shown = wxControl::Ellipsize(wxString(text), dc, wxELLIPSIZE_END,
                                             room - dc.GetTextExtent(hint).x, wxELLIPSIZE_FLAGS_NONE) +
                        hint;
            }
        }
        label->SetLabel(shown);
        if (shown == whole) {
            label->UnsetToolTip();
        } else {
            label->SetToolTip(whole);
        }
    } else {
        label->SetLabel(text);
        // The label is reused, so the tooltip of an earlier shortened failure has to go.
        label->UnsetToolTip();
    }
    // The whole first field, not the measured text: Windows' text drawing can take a few pixels
    // more than its measure, which would cut off the last letter.
    const int width = hasField ? field.width - 4 : label->GetBestSize().x;
    // Measured after SetLabel, since the best size depends on the text.
    label->SetSize(std::max(width, label->GetBestSize().x), label->GetBestSize().y);
    label->Move(2, 5);
    label->Show();
    label->Refresh();
}

void HotspotFrame::ShowLamp(Lamp lamp) {
    // Any lamp but Green shows the red bitmap.
    controls_.lamp->SetBitmap(lamp == Lamp::Green ? bitmaps_.greenLed : bitmaps_.redLed);
}

void HotspotFrame::SetStatusLine(const std::wstring& text) {
    controls_.statusLine->SetLabel(text);
}

// More than a change of text: the button is also enabled and shown again, so a caller that wants
// it greyed must call EnableControl afterwards. Font and place are the ones BuildConfigurationPage
// gave it.
void HotspotFrame::SetStartStopLabel(const std::wstring& text) {
    wxButton* button = controls_.startStop;
    button->SetLabel(text);
    button->SetFont(StartStopFont());
    Place(button, geometry::kStartStop);
    button->Enable();
    button->Show();
}

void HotspotFrame::EnableControl(Control control, bool enabled) {
    ControlWindow(control)->Enable(enabled);
}

bool HotspotFrame::ControlEnabled(Control control) const {
    return ControlWindow(control)->IsEnabled();
}

std::wstring HotspotFrame::HotspotName() const {
    return controls_.ssid->GetValue().ToStdWstring();
}

std::wstring HotspotFrame::HotspotPassword() const {
    return controls_.password->GetValue().ToStdWstring();
}

void HotspotFrame::SetHotspotName(const std::wstring& name) {
    // SetValue sends a text event just as typing does, so handlers bound to the field run during
    // this call.
    controls_.ssid->SetValue(name);
}

void HotspotFrame::SetHotspotPassword(const std::wstring& password) {
    controls_.password->SetValue(password);
}

void HotspotFrame::SetSourceItems(const std::vector<std::wstring>& items) {
    wxChoice& choice = *controls_.internetSource;
    // Clear drops the selection along with the items, so the caller has to select a source again
    // after refilling.
    choice.Clear();
    for (const std::wstring& item : items) {
        // The choice is built without a sort style, so an item's index equals its place in
        // `items`; SourceSelection and SelectSource work with that index.
        choice.Append(wxString(item));
    }
}

std::vector<std::wstring> HotspotFrame::SourceItems() const {
    const wxChoice& choice = *controls_.internetSource;
    std::vector<std::wstring> items;
    items.reserve(choice.GetCount());
    for (unsigned int i = 0; i < choice.GetCount(); ++i) {
        items.push_back(choice.GetString(i).ToStdWstring());
    }
    return items;
}

int HotspotFrame::SourceSelection() const {
    const int selected = controls_.internetSource->GetSelection();
    return selected == wxNOT_FOUND ? -1 : selected;
}

void HotspotFrame::SelectSource(int index) {
    wxChoice& choice = *controls_.internetSource;
    // An index outside the list clears the selection: with three items, 2 picks the last, while 3
    // and -1 pick none.
    choice.SetSelection(index < 0 || index >= static_cast<int>(choice.GetCount()) ? wxNOT_FOUND : index);
}

bool HotspotFrame::OptionChecked(OptionBox box) const {
    return OptionWindow(box)->GetValue();
}

bool HotspotFrame::OptionEnabled(OptionBox box) const {
    return OptionWindow(box)->IsEnabled();
}

void HotspotFrame::SetOption(OptionBox box, bool checked) {
    // Unlike a click, SetValue sends no checkbox event, so click handlers do not run.
    OptionWindow(box)->SetValue(checked);
}

void HotspotFrame::ShowClientsHeader(const ClientsHeader& header) {
    MainControls& c = controls_;
    c.clientCount->SetForegroundColour(header.countBlue ? *wxBLUE : *wxRED);
    c.clientCount->SetLabel(header.count);
    c.clientCount->Refresh();
    c.noHotspot->SetLabel(header.noHotspotText);
    // Takes the opposite flag to the two controls below, because this text and the clients label
    // occupy the same spot.
    c.noHotspot->Show(!header.countShown);
    c.clientsLabel->Show(header.countShown);
    c.clientCount->Show(header.countShown);
}

// Rebuilds the rows from scratch and carries the selection over by MAC address, because a device's
// row number can change from one list to the next.
void HotspotFrame::ShowClientRows(const std::vector<ClientGridRow>& rows) {
    wxGrid* grid = controls_.clientsGrid;
    wxString selectedMac;
    const wxArrayInt selected = grid->GetSelectedRows();
    if (!selected.empty()) {
        selectedMac = grid->GetCellValue(selected[0], kMacColumn);
    }
    // Holds back repainting until EndBatch, so the emptied grid does not flicker. The calls must
    // stay paired: a return added in between would leave the grid frozen.
    grid->BeginBatch();
    // An empty grid has no row 0 to delete from.
    if (grid->GetNumberRows() > 0) {
        grid->DeleteRows(0, grid->GetNumberRows());
    }
    grid->AppendRows(static_cast<int>(rows.size()));
    int rowOfSelected = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        grid->SetCellValue(row, kDeviceColumn, rows[i].device);
        grid->SetCellValue(row, kIpColumn, rows[i].address);
        grid->SetCellValue(row, kMacColumn, rows[i].mac);
        for (int col : {kDeviceColumn, kIpColumn, kMacColumn}) {
            grid->SetCellAlignment(row, col, wxALIGN_CENTRE, wxALIGN_CENTRE);
        }
        // The first row with the remembered address wins if it occurs twice.
        if (rowOfSelected < 0 && !selectedMac.empty() && wxString(rows[i].mac) == selectedMac) {
            rowOfSelected = row;
        }
    }
    if (!selectedMac.empty() && grid->GetNumberRows() > 0) {
        // If the selected device has left, row 0 is selected instead. With nothing selected
        // before, nothing is selected now.
        const int row = rowOfSelected >= 0 ? rowOfSelected : 0;
        grid->SetGridCursor(row, kIpColumn);
        // False replaces the current selection instead of adding to it.
        grid->SelectRow(row, false);
    }
    grid->EndBatch();
}

// Numbers follow the AddPage order in BuildMainWindow: 0 Configuration, 1 Clients, 2 Settings, 3
// About.
int HotspotFrame::CurrentPage() const {
    return controls_.notebook->GetSelection();
}

bool HotspotFrame::WindowActive() const {
    // The toolkit's query is not const, though it changes nothing.
    return const_cast<HotspotFrame*>(this)->IsActive();
}

bool HotspotFrame::WindowShown() const {
    return IsShown();
}

void HotspotFrame::RestoreWindow() {
    // Un-minimise and show first: raising and focusing have an effect only on a visible window.
    if (IsIconized()) {
        Iconize(false);
    }
    Show(true);
    Raise();
    SetFocus();
}

void HotspotFrame::ShowMessage(const std::wstring& text, const std::wstring& caption) {
    messages_->ShowMessage(text, caption);
}

}  // namespace skyvane
