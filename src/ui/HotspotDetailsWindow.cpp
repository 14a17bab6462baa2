#include "ui/HotspotDetailsWindow.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include <algorithm>
#include <optional>

#include <qrcodegen.hpp>

#include "core/hotspot/WifiJoinText.h"
#include "core/text/Utf8.h"
#include "core/ui/BesideWindow.h"
#include "ui/Bitmaps.h"
#include "ui/MainWindowLayout.h"

namespace skyvane {
namespace {

constexpr std::size_t kSharedConnectionRow = 7;
// How far beside the main window it opens.
constexpr int kBesideGap = 4;

// The rows and the button keep their places; the code sits right of the grid.
constexpr int kRowsWidth = 395;
constexpr int kRowsHeight = 228;
constexpr int kCodeTop = 2;
constexpr int kMargin = 4;
// The code's square at 100 %: room for the longest join text (a 32-byte name and a 63-character
// password, every character escaped: version 10, 57 modules and the quiet zone) at 3 pixels a
// module; shorter texts get larger modules.
constexpr int kCodeSide = 195;
constexpr int kMinModulePixels = 3;
// The quiet zone readers need around the code, in modules.
constexpr int kQuietZone = 4;
// The two columns as drawn for English; a cell's text starts this far in from its edge and
// keeps as far from the next column.
constexpr int kLabelColumn = 185;
constexpr int kValueColumn = 195;
constexpr int kCellMargin = 2;

// A label wider than its column (Polish "Klucz zabezpieczeń użytkownika:" ran into the values)
// takes the room it needs from the values' column, as far as the longest value leaves it; where
// every label fits, as in English, the columns stay as drawn.
void FitColumns(wxGrid* grid) {
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    int label = 0;
    int value = 0;
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        label = std::max(label, dc.GetTextExtent(grid->GetCellValue(row, 0)).x + 2 * kCellMargin);
        value = std::max(value, dc.GetTextExtent(grid->GetCellValue(row, 1)).x + 2 * kCellMargin);
    }
    constexpr int kBoth = kLabelColumn + kValueColumn;
    const int labelWidth =
        label <= kLabelColumn ? kLabelColumn : std::max(kLabelColumn, std::min(label, kBoth - value));
    grid->SetColSize(0, labelWidth);
    grid->SetColSize(1, kBoth - labelWidth);
}

}  // namespace

// The code itself: whole pixels per module, black on white whatever the theme, centred in its
// square.
class JoinCodeView : public wxWindow {
public:
    JoinCodeView(wxWindow* parent, wxWindowID id, const wxPoint& at, int side)
        : wxWindow(parent, id, at, wxSize(side, side), wxBORDER_NONE, "ID_JOINCODE") {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &JoinCodeView::OnPaint, this);
    }

    // Returns false when the text does not fit any QR code (then none is drawn).
    bool SetText(const std::string& text) {
        code_.reset();
        try {
            code_ = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
        } catch (const qrcodegen::data_too_long&) {
        }
        Refresh();
        return code_.has_value();
    }

    // The modules across the code and its quiet zone.
    int Span() const { return code_ ? code_->getSize() + 2 * kQuietZone : 0; }
    int ModulePixels() const {
        const int span = Span();
        if (span == 0) {
            return 0;
        }
        const wxSize size = GetClientSize();
        return std::max(FromDIP(kMinModulePixels), std::min(size.x, size.y) / span);
    }

private:
    void OnPaint(wxPaintEvent& /*event*/) {
        wxPaintDC dc(this);
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        dc.Clear();
        if (!code_) {
            return;
        }
        const int module = ModulePixels();
        const int side = module * Span();
        const wxSize size = GetClientSize();
        const int left = std::max(0, (size.x - side) / 2);
        const int top = std::max(0, (size.y - side) / 2);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(255, 255, 255)));
        dc.DrawRectangle(left, top, side, side);
        dc.SetBrush(wxBrush(wxColour(0, 0, 0)));
        const int n = code_->getSize();
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                if (code_->getModule(x, y)) {
                    dc.DrawRectangle(left + (x + kQuietZone) * module, top + (y + kQuietZone) * module,
                                     module, module);
                }
            }
        }
    }

    std::optional<qrcodegen::QrCode> code_;
};

HotspotDetailsWindow::HotspotDetailsWindow(wxWindow* parent, wxWindowID id) {
    Create(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxFRAME_FLOAT_ON_PARENT | wxCLIP_CHILDREN, "id");
    const int codeSide = FromDIP(kCodeSide);
    SetClientSize(kRowsWidth + codeSide + kMargin, std::max(kRowsHeight, kCodeTop + codeSide + kMargin));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetIcons(LoadLogoIcons());

    grid_ = new wxGrid(this, ID_GRID1, wxPoint(2, 2), wxSize(388, 185), wxBORDER_STATIC, "ID_GRID1");
    // The face of the main window's clients grid; in it an address pair fits its 195 pixels.
    grid_->SetFont(Face(9));
    grid_->CreateGrid(0, 2);
    grid_->EnableEditing(false);
    grid_->EnableGridLines(true);
    grid_->SetColLabelSize(0);
    grid_->SetRowLabelSize(0);
    grid_->SetColSize(0, kLabelColumn);
    grid_->SetColSize(1, kValueColumn);
    // All nine rows in view without a scroll bar: GTK's natural row is taller than Windows' one.
    grid_->SetDefaultRowSize(grid_->GetClientSize().y / static_cast<int>(kDetailsRowCount), true);
    // A snapshot to read, not a table to move around in: no cell cursor.
    grid_->SetCellHighlightPenWidth(0);
    grid_->SetCellHighlightROPenWidth(0);
    grid_->SetDefaultCellFont(grid_->GetFont());
    grid_->SetDefaultCellTextColour(grid_->GetForegroundColour());

    close_ = new wxButton(this, ID_BUTTON1, "Close", wxPoint(152, 192), wxSize(86, 25), 0, wxDefaultValidator,
                          "ID_BUTTON1");
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Destroy(); }, ID_BUTTON1);

    code_ = new JoinCodeView(this, ID_JOINCODE, wxPoint(kRowsWidth, kCodeTop), codeSide);
    code_->Hide();
}

void HotspotDetailsWindow::Fill(const wxString& title, int x, int y, const wxString& closeLabel,
                                const std::array<DetailsRow, kDetailsRowCount>& rows) {
    Move(x, y);
    SetTitle(title);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = grid_->GetNumberRows();
        grid_->AppendRows(1);
        grid_->SetCellValue(row, 0, wxString(rows[i].first));
        const bool noValue = i == kSharedConnectionRow && rows[i].second.empty();
        grid_->SetCellValue(row, 1, noValue ? wxString("-") : wxString(rows[i].second));
    }
    FitColumns(grid_);
    // Relabelled in place, at its place and size whatever the label's width.
    close_->SetLabel(closeLabel);
    close_->SetSize(152, 192, 86, 25);
}

void HotspotDetailsWindow::ShowJoinCode(const std::wstring& name, const std::wstring& password) {
    joinName_ = name;
    joinText_ = password.empty() ? std::string() : WifiJoinText(EncodeUtf8(name), EncodeUtf8(password));
    if (joinText_.empty() || !code_->SetText(joinText_)) {
        joinText_.clear();
    }
    // No code, no empty square beside the rows.
    const bool shown = !joinText_.empty();
    const int codeSide = FromDIP(kCodeSide);
    SetClientSize(shown ? kRowsWidth + codeSide + kMargin : kRowsWidth + 2,
                  shown ? std::max(kRowsHeight, kCodeTop + codeSide + kMargin) : kRowsHeight);
    code_->Show(shown);
}

void HotspotDetailsWindow::ChangeKey(const std::wstring& password) {
    if (grid_->GetNumberRows() > static_cast<int>(kDetailsKeyRow)) {
        grid_->SetCellValue(static_cast<int>(kDetailsKeyRow), 1, wxString(password));
    }
    ShowJoinCode(joinName_, password);
}

wxWindow* HotspotDetailsWindow::JoinCode() const {
    return code_;
}

HotspotDetailsWindow* FindHotspotDetails(wxWindow* mainWindow) {
    for (wxWindow* child : mainWindow->GetChildren()) {
        auto* details = dynamic_cast<HotspotDetailsWindow*>(child);
        // Destroy() of a top-level window takes effect at the next idle time.
        if (details != nullptr && !wxTheApp->IsScheduledForDestruction(details)) {
            return details;
        }
    }
    return nullptr;
}

bool ToggleHotspotDetails(wxWindow* mainWindow, const TextTable& texts, int language,
                          const HotspotDetails& details) {
    if (HotspotDetailsWindow* open = FindHotspotDetails(mainWindow)) {
        open->Destroy();
        return false;
    }
    auto* window = new HotspotDetailsWindow(mainWindow, HotspotDetailsWindow::kWindowId);
    const wxPoint at = mainWindow->GetPosition();
    window->Fill(HotspotDetailsTitle(texts, language, details.ssid), at.x - 20, at.y + 97,
                 texts.Text(language, text_entry::kClose), HotspotDetailsRows(texts, language, details));
    window->ShowJoinCode(details.ssid, details.userKey);
    const wxRect main = mainWindow->GetRect();
    const int display = wxDisplay::GetFromWindow(mainWindow);
    const wxRect screen =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const geometry::Rect place = PlaceBesideWindow(
        {main.x, main.y, main.width, main.height}, {window->GetSize().x, window->GetSize().y},
        {screen.x, screen.y, screen.width, screen.height}, kBesideGap, -20, 97);
    window->Move(place.x, place.y);
    window->Show();
    return true;
}

void UpdateHotspotDetailsKey(wxWindow* mainWindow, const std::wstring& name, const std::wstring& key) {
    HotspotDetailsWindow* open = FindHotspotDetails(mainWindow);
    if (open == nullptr || key.empty() || name != open->JoinName()) {
        return;
    }
    const std::string text = WifiJoinText(EncodeUtf8(name), EncodeUtf8(key));
    if (text != open->JoinText()) {
        open->ChangeKey(key);
    }
}

}  // namespace skyvane
