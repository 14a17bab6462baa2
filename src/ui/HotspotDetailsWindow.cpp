#include "ui/HotspotDetailsWindow.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include "ui/Bitmaps.h"
#include "ui/MainWindowLayout.h"

namespace skyvane {
namespace {

constexpr std::size_t kSharedConnectionRow = 7;
constexpr int kCloseLabel = 84;  // "Close"

}  // namespace

HotspotDetailsWindow::HotspotDetailsWindow(wxWindow* parent, wxWindowID id) {
    Create(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxFRAME_FLOAT_ON_PARENT | wxCLIP_CHILDREN, "id");
    SetClientSize(397, 228);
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
    grid_->SetColSize(0, 185);
    grid_->SetColSize(1, 195);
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
    // Relabelled in place, at its place and size whatever the label's width.
    close_->SetLabel(closeLabel);
    close_->SetSize(152, 192, 86, 25);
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
                 texts.Text(language, kCloseLabel), HotspotDetailsRows(texts, language, details));
    window->Show();
    return true;
}

}  // namespace skyvane
