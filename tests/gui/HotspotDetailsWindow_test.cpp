// The hotspot details window as a real window under Xvfb.
#include <gtest/gtest.h>

#include <chrono>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include "core/hotspot/HotspotDetails.h"
#include "core/text/TextTable.h"
#include "support/GuiTestMain.h"
#include "ui/HotspotDetailsWindow.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// A window of `parent` by id among its own windows (FindWindow leaves top-level ones out).
wxWindow* TopLevelChild(wxWindow* parent, wxWindowID id) {
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel() && child->GetId() == id) {
            return child;
        }
    }
    return nullptr;
}

class DetailsWindow : public testing::Test {
protected:
    void SetUp() override {
        texts.FillTextTable();
        main = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(200, 150), wxSize(500, 330));
        main->Show();
        details.ssid = L"my.Hotspot";
        details.maxClients = L"100";
        details.authentication = L"WPA2-Personal";
        details.cipher = L"CCMP";
        details.bssid = L"5e:51:4f:3a:8e:21";
        details.scopeAddress = L"192.168.137.1";
        details.standaloneDhcpAddress = L"192.168.173.1";
        details.channel = L"11";
        details.userKey = L"k3y-pa55";
    }
    void TearDown() override {
        main->Destroy();
        test::PumpFor(50ms);
    }
    bool Toggle(int language) { return ToggleHotspotDetails(main, texts, language, details); }

    TextTable texts;
    HotspotDetails details;
    wxFrame* main = nullptr;
};

TEST_F(DetailsWindow, TwoClicksOpenAndClose) {
    EXPECT_TRUE(Toggle(0));
    HotspotDetailsWindow* window = FindHotspotDetails(main);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetId(), 2);
    EXPECT_EQ(TopLevelChild(main, 2), window);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(Toggle(0));
    EXPECT_EQ(FindHotspotDetails(main), nullptr);
    test::PumpFor(50ms);
    EXPECT_EQ(TopLevelChild(main, 2), nullptr);
    EXPECT_TRUE(Toggle(0));
    EXPECT_NE(FindHotspotDetails(main), nullptr);
}

TEST_F(DetailsWindow, LayoutRowsAndPlace) {
    ASSERT_TRUE(Toggle(0));
    HotspotDetailsWindow* window = FindHotspotDetails(main);
    EXPECT_EQ(window->GetClientSize(), wxSize(397, 228));
    EXPECT_FALSE(window->HasFlag(wxCLOSE_BOX));
    EXPECT_FALSE(window->HasFlag(wxSYSTEM_MENU));
    EXPECT_TRUE(window->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    const wxPoint at = main->GetPosition();
    EXPECT_EQ(window->GetPosition(), wxPoint(at.x - 20, at.y + 97));
    wxGrid* grid = window->Grid();
    EXPECT_EQ(grid->GetPosition(), wxPoint(2, 2));
    EXPECT_EQ(grid->GetSize(), wxSize(388, 185));
    EXPECT_EQ(grid->GetNumberCols(), 2);
    EXPECT_EQ(grid->GetColSize(0), 185);
    EXPECT_EQ(grid->GetColSize(1), 195);
    EXPECT_EQ(grid->GetColLabelSize(), 0);
    EXPECT_EQ(grid->GetRowLabelSize(), 0);
    EXPECT_FALSE(grid->IsEditable());
    const int labels[] = {76, 77, 78, 79, 80, 111, 81, 86, 82};
    const wxString values[] = {
        "my.Hotspot", "100", "WPA2-Personal", "CCMP", "5E:51:4F:3A:8E:21", "192.168.137.1 / 192.168.173.1",
        "11",         "-",   "k3y-pa55"};
    ASSERT_EQ(grid->GetNumberRows(), 9);
    // Every row in view, none behind a scroll bar.
    EXPECT_LE(grid->CellToRect(8, 1).GetBottom(), grid->GetClientSize().y);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(grid->GetCellValue(row, 0), wxString(texts.Text(0, labels[row]))) << row;
        EXPECT_EQ(grid->GetCellValue(row, 1), values[row]) << row;
    }
    auto* close = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", window));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetPosition(), wxPoint(152, 192));
    EXPECT_EQ(close->GetSize(), wxSize(86, 25));

    wxCommandEvent click(wxEVT_BUTTON, HotspotDetailsWindow::ID_BUTTON1);
    click.SetEventObject(close);
    close->GetEventHandler()->ProcessEvent(click);
    test::PumpFor(50ms);
    EXPECT_EQ(TopLevelChild(main, 2), nullptr);
}

TEST_F(DetailsWindow, EveryLanguage) {
    details.sharedConnection = L"Ethernet";
    for (int language = 0; language < kLanguageCount; ++language) {
        ASSERT_TRUE(Toggle(language));
        HotspotDetailsWindow* window = FindHotspotDetails(main);
        const wxString word(texts.Text(language, 114));
        EXPECT_EQ(window->GetTitle(), language == 0 ? "my.Hotspot " + word : word + " my.Hotspot")
            << language;
        auto* close = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", window));
        EXPECT_EQ(close->GetLabel(), wxString(texts.Text(language, 84))) << language;
        EXPECT_EQ(window->Grid()->GetCellValue(7, 0), wxString(texts.Text(language, 86))) << language;
        EXPECT_EQ(window->Grid()->GetCellValue(7, 1), "Ethernet") << language;
        EXPECT_FALSE(Toggle(language));
        test::PumpFor(20ms);
    }
}

}  // namespace
}  // namespace skyvane
