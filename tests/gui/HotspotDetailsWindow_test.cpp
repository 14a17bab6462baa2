// The hotspot details window as a real window under Xvfb. Its QR code is read back from the X
// server's own picture of the window by zbarimg, as a phone's camera would read the screen.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "core/hotspot/HotspotDetails.h"
#include "core/hotspot/WifiJoinText.h"
#include "core/text/TextTable.h"
#include "core/text/Utf8.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/ControlIds.h"
#include "ui/HotspotDetailsWindow.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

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

// A program of the system by name, from PATH (the test support starts programs without a shell).
std::string Program(const std::string& name) {
    std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(path, folder, ':')) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return "/usr/bin/" + name;
}

// A folder of this test's own for the pictures, removed with it.
class PictureFolder {
public:
    PictureFolder() {
        char pattern[] = "/tmp/skyvane-joincode-XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made != nullptr ? made : "";
    }
    ~PictureFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The X server's picture of `rect` (screen coordinates) as a PNG in `folder`; empty on failure.
std::string CaptureScreen(const PictureFolder& folder, const wxRect& rect) {
    const std::string xwd = folder.Path() + "/screen.xwd";
    const std::string png = folder.Path() + "/screen.png";
    if (test::RunProgram({Program("xwd"), "-root", "-silent", "-out", xwd}).exitCode != 0) {
        return {};
    }
    const std::string crop = std::to_string(rect.width) + "x" + std::to_string(rect.height) + "+" +
                             std::to_string(rect.x) + "+" + std::to_string(rect.y);
    if (test::RunProgram({Program("convert"), "xwd:" + xwd, "-crop", crop, "+repage", "png:" + png})
            .exitCode != 0) {
        return {};
    }
    return png;
}

// Every QR code zbarimg finds in the picture, one text each.
std::vector<std::string> DecodeCodes(const std::string& png) {
    const test::RunResult read =
        test::RunProgram({Program("zbarimg"), "--raw", "-q", "-Sdisable", "-Sqrcode.enable", png});
    std::vector<std::string> texts;
    std::istringstream lines(read.out);
    for (std::string line; std::getline(lines, line);) {
        texts.push_back(line);
    }
    return texts;
}

// The codes on screen inside `window`, once it has drawn itself.
std::vector<std::string> CodesIn(wxWindow* window, const PictureFolder& folder) {
    window->Raise();
    window->Refresh();
    window->Update();
    test::PumpFor(150ms);
    return DecodeCodes(CaptureScreen(folder, window->GetScreenRect()));
}

// Until the window shows exactly `expected` (it is mapped and drawn a moment after Show()).
std::vector<std::string> CodesOnceShown(wxWindow* window, const PictureFolder& folder,
                                        const std::string& expected) {
    std::vector<std::string> codes;
    test::PumpUntil(
        [&] {
            codes = CodesIn(window, folder);
            return codes == std::vector<std::string>{expected};
        },
        test::Quickly(5s));
    return codes;
}

std::string JoinText(const std::wstring& name, const std::wstring& password) {
    return WifiJoinText(EncodeUtf8(name), EncodeUtf8(password));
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
    PictureFolder pictures;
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
    // The rows' 397 x 228 and, right of them, the code's square (195 at 100 %) with its margin.
    EXPECT_EQ(window->GetClientSize(), wxSize(594, 228));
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
    using namespace text_entry;
    const TextId labels[] = {kSsidRow,      kMaxClientsRow, kAuthenticationRow,   kCipherRow, kBssidRow,
                             kAddressesRow, kChannelRow,    kSharedConnectionRow, kUserKeyRow};
    const wxString values[] = {
        "my.Hotspot", "100", "WPA2-Personal", "CCMP", "5E:51:4F:3A:8E:21", "192.168.137.1 / 192.168.173.1",
        "11",         "-",   "k3y-pa55"};
    ASSERT_EQ(grid->GetNumberRows(), 9);
    // Every row in view, none behind a scroll bar.
    EXPECT_LE(grid->CellToRect(8, 1).GetBottom(), grid->GetClientSize().y);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(grid->GetCellValue(row, 0), wxString(texts.Text(language::kEnglish, labels[row]))) << row;
        EXPECT_EQ(grid->GetCellValue(row, 1), values[row]) << row;
    }
    auto* close = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", window));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetPosition(), wxPoint(152, 192));
    EXPECT_EQ(close->GetSize(), wxSize(86, 25));
    // The code beside the rows, inside the window, overlapping nothing.
    const wxRect code = window->JoinCode()->GetRect();
    EXPECT_TRUE(window->JoinCode()->IsShown());
    EXPECT_GT(code.GetLeft(), grid->GetRect().GetRight());
    EXPECT_GT(code.GetLeft(), close->GetRect().GetRight());
    EXPECT_TRUE(wxRect(window->GetClientSize()).Contains(code)) << code.x << "," << code.y;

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
        const wxString word(texts.Text(language, text_entry::kDetailsWord));
        EXPECT_EQ(window->GetTitle(), language == 0 ? "my.Hotspot " + word : word + " my.Hotspot")
            << language;
        auto* close = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", window));
        EXPECT_EQ(close->GetLabel(), wxString(texts.Text(language, text_entry::kClose))) << language;
        EXPECT_EQ(window->Grid()->GetCellValue(7, 0),
                  wxString(texts.Text(language, text_entry::kSharedConnectionRow)))
            << language;
        EXPECT_EQ(window->Grid()->GetCellValue(7, 1), "Ethernet") << language;
        EXPECT_FALSE(Toggle(language));
        test::PumpFor(20ms);
    }
}

// What is on screen reads back as exactly the join text, for names and passwords that need
// every kind of escape.
TEST_F(DetailsWindow, CodeOnScreenReadsAsTheJoinText) {
    struct Row {
        std::wstring name;
        std::wstring password;
        std::string expected;
    };
    const Row rows[] = {
        {L"my.Hotspot", L"k3y-pa55", "WIFI:T:WPA;S:my.Hotspot;P:k3y-pa55;;"},
        {L"cafe:guest", L"a;b,c:d!e", "WIFI:T:WPA;S:cafe\\:guest;P:a\\;b\\,c\\:d!e;;"},
        {L"back\\slash", L"say\"hi\"\\", "WIFI:T:WPA;S:back\\\\slash;P:say\\\"hi\\\"\\\\;;"},
        {L"CAFE1234", L"deadbeef00", "WIFI:T:WPA;S:\"CAFE1234\";P:\"deadbeef00\";;"},
        {L"Caf\u00e9 \u2713", L"m\u00f6tley;cr\u00fce",
         "WIFI:T:WPA;S:Caf\xC3\xA9 \xE2\x9C\x93;P:m\xC3\xB6tley\\;cr\xC3\xBC"
         "e;;"},
        {L"a longer name, 30 characters.", L"*-+~!?,.;:|=_)(*&@$ and more;;", ""},
    };
    for (const Row& row : rows) {
        details.ssid = row.name;
        details.userKey = row.password;
        const std::string expected = row.expected.empty() ? JoinText(row.name, row.password) : row.expected;
        ASSERT_TRUE(Toggle(0));
        HotspotDetailsWindow* window = FindHotspotDetails(main);
        EXPECT_EQ(window->JoinText(), expected);
        EXPECT_EQ(CodesOnceShown(window, pictures, expected), std::vector<std::string>{expected}) << expected;
        EXPECT_FALSE(Toggle(0));
        test::PumpFor(50ms);
    }
}

// Whole pixels: every pixel of the code is pure black or white, a module is a square of at
// least 3 pixels, and the quiet zone is four modules wide.
TEST_F(DetailsWindow, CodeIsCrispWithItsQuietZone) {
    ASSERT_TRUE(Toggle(0));
    HotspotDetailsWindow* window = FindHotspotDetails(main);
    const std::string expected = JoinText(details.ssid, details.userKey);
    ASSERT_EQ(CodesOnceShown(window, pictures, expected), std::vector<std::string>{expected});
    const std::string png = CaptureScreen(pictures, window->JoinCode()->GetScreenRect());
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(png, wxBITMAP_TYPE_PNG));
    const auto isWhite = [&](int x, int y) {
        return picture.GetRed(x, y) == 255 && picture.GetGreen(x, y) == 255 && picture.GetBlue(x, y) == 255;
    };
    const auto isBlack = [&](int x, int y) {
        return picture.GetRed(x, y) == 0 && picture.GetGreen(x, y) == 0 && picture.GetBlue(x, y) == 0;
    };
    // The white square: its first row and column.
    int left = -1;
    int top = -1;
    for (int y = 0; y < picture.GetHeight() && top < 0; ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            if (isWhite(x, y)) {
                left = x;
                top = y;
                break;
            }
        }
    }
    ASSERT_GE(top, 0) << "no white square";
    int side = 0;
    while (left + side < picture.GetWidth() && isWhite(left + side, top)) {
        ++side;
    }
    ASSERT_LE(top + side, picture.GetHeight());
    // The first black pixel on the diagonal is the corner of the top-left finder pattern.
    int quiet = 0;
    while (quiet < side && !isBlack(left + quiet, top + quiet)) {
        ++quiet;
    }
    ASSERT_EQ(quiet % 4, 0) << quiet;
    const int module = quiet / 4;
    EXPECT_GE(module, 3);
    EXPECT_EQ(side % module, 0) << side << " " << module;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            ASSERT_TRUE(isWhite(x, y) || isBlack(x, y)) << x << "," << y;
            // Each module is one colour throughout.
            const int moduleLeft = left + (x - left) / module * module;
            const int moduleTop = top + (y - top) / module * module;
            ASSERT_EQ(isBlack(x, y), isBlack(moduleLeft, moduleTop)) << x << "," << y;
        }
    }
}

// The rows list the key in clear, so the code is always there beside them; without a key there
// is no code and no empty square either.
TEST_F(DetailsWindow, CodeWheneverThereIsAKeyAndNoEmptySquareWithout) {
    ASSERT_TRUE(Toggle(0));
    HotspotDetailsWindow* window = FindHotspotDetails(main);
    const std::string expected = JoinText(details.ssid, details.userKey);
    EXPECT_TRUE(window->JoinCode()->IsShown());
    EXPECT_EQ(CodesOnceShown(window, pictures, expected), std::vector<std::string>{expected});
    ASSERT_FALSE(Toggle(0));

    details.userKey.clear();
    ASSERT_TRUE(Toggle(0));
    window = FindHotspotDetails(main);
    EXPECT_FALSE(window->JoinCode()->IsShown());
    EXPECT_EQ(window->GetClientSize(), wxSize(397, 228));
    EXPECT_TRUE(window->JoinText().empty());
}

// Beside the main window where the screen has room: the Details button that closes it stays in
// view. (The fixture's main window, at 200 x 150, has no room on either side of Xvfb's 1280.)
TEST_F(DetailsWindow, OpensBesideTheMainWindowWhereTheScreenHasRoom) {
    main->Move(10, 150);
    test::PumpFor(50ms);
    ASSERT_TRUE(Toggle(0));
    HotspotDetailsWindow* window = FindHotspotDetails(main);
    const wxRect mainRect = main->GetRect();
    EXPECT_EQ(window->GetPosition().x, mainRect.GetRight() + 1 + 4);
    EXPECT_EQ(window->GetPosition().y, mainRect.y);
    EXPECT_FALSE(window->GetRect().Intersects(mainRect));
}

// A new key for the network shown changes the key row and the code; an empty key or another
// network's key changes nothing.
TEST_F(DetailsWindow, NewKeyNewCode) {
    ASSERT_TRUE(Toggle(0));
    HotspotDetailsWindow* window = FindHotspotDetails(main);
    const std::string before = JoinText(L"my.Hotspot", L"k3y-pa55");
    ASSERT_EQ(CodesOnceShown(window, pictures, before), std::vector<std::string>{before});

    UpdateHotspotDetailsKey(main, L"other.Hotspot", L"n0t-th1s-one");
    UpdateHotspotDetailsKey(main, L"my.Hotspot", L"");
    EXPECT_EQ(window->JoinText(), before);
    EXPECT_EQ(window->Grid()->GetCellValue(8, 1), "k3y-pa55");

    UpdateHotspotDetailsKey(main, L"my.Hotspot", L"n3w;k3y,2");
    const std::string after = "WIFI:T:WPA;S:my.Hotspot;P:n3w\\;k3y\\,2;;";
    EXPECT_EQ(window->JoinText(), after);
    EXPECT_EQ(window->Grid()->GetCellValue(8, 1), "n3w;k3y,2");
    EXPECT_EQ(CodesOnceShown(window, pictures, after), std::vector<std::string>{after});
}

// Windows' mobile hotspot: band and clients in the rows, and the same code.
TEST_F(DetailsWindow, MobileHotspotRowsAndCode) {
    details = HotspotDetails{};
    details.ssid = L"DESKTOP-7 hotspot";
    details.userKey = L"m0bile:key";
    details.band = L"5 GHz";
    details.clientCount = L"2";
    details.maxClients = L"8";
    ASSERT_TRUE(Toggle(0));
    HotspotDetailsWindow* window = FindHotspotDetails(main);
    wxGrid* grid = window->Grid();
    ASSERT_EQ(grid->GetNumberRows(), 9);
    EXPECT_EQ(grid->GetCellValue(0, 1), "DESKTOP-7 hotspot");
    EXPECT_EQ(grid->GetCellValue(1, 0), wxString(texts.Text(language::kEnglish, text_entry::kClientsLabel)));
    EXPECT_EQ(grid->GetCellValue(1, 1), "2 / 8");
    EXPECT_EQ(grid->GetCellValue(6, 0), wxString(texts.Text(language::kEnglish, text_entry::kBandLabel)));
    EXPECT_EQ(grid->GetCellValue(6, 1), "5 GHz");
    for (int row : {2, 3, 4, 5, 7}) {
        EXPECT_EQ(grid->GetCellValue(row, 1), "-") << row;
    }
    EXPECT_EQ(grid->GetCellValue(8, 1), "m0bile:key");
    const std::string expected = "WIFI:T:WPA;S:DESKTOP-7 hotspot;P:m0bile\\:key;;";
    EXPECT_EQ(CodesOnceShown(window, pictures, expected), std::vector<std::string>{expected});
}

// The main window itself on a simulated machine: its show-password button shows and hides the
// code, and after a restart with a new password the open window shows the key that now runs.
class DetailsOfTheMainWindow : public testing::Test {
protected:
    void SetUp() override {
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        frame->Session().State().options.autoRefreshClients = false;
        frame->Move(200, 100);
        frame->Show();
        Settle();
    }
    void TearDown() override {
        frame->Destroy();
        test::PumpFor(50ms);
    }
    void Settle() {
        ASSERT_TRUE(test::PumpUntil(
            [&] {
                return pauses.Idle() && frame->Session().MainQueue().IsIdle() &&
                       frame->Session().MainQueue().LastIndex() < 0 &&
                       frame->Session().ClientsQueue().IsIdle() &&
                       frame->Session().ClientsQueue().LastIndex() < 0;
            },
            30s));
    }
    void Click(wxWindow* control, wxWindowID id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(control);
        control->ProcessWindowEvent(click);
    }
    // Start or stop, then the monitor's tick that follows a second later.
    void StartStop() {
        Click(frame->Controls().startStop, ID_BUTTON7);
        Settle();
        test::PumpFor(1100ms);
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
    PictureFolder pictures;
};

TEST_F(DetailsOfTheMainWindow, PasswordButtonAndRestartWithANewKey) {
    frame->Controls().ssid->ChangeValue("Cafe:Net");
    frame->Controls().password->ChangeValue("pa;ss,w0rd");
    StartStop();
    ASSERT_EQ(host.StateJson()["hostednetwork"]["started"], true);

    Click(frame->Controls().detailsButton, ID_BUTTON3);
    HotspotDetailsWindow* window = FindHotspotDetails(frame);
    ASSERT_NE(window, nullptr);
    // The password field starts hidden; the window lists the key, and its code with it.
    EXPECT_TRUE(window->JoinCode()->IsShown());
    const std::string first = "WIFI:T:WPA;S:Cafe\\:Net;P:pa\\;ss\\,w0rd;;";
    EXPECT_EQ(CodesOnceShown(window, pictures, first), std::vector<std::string>{first});

    // A new password only counts once the hotspot runs with it.
    StartStop();
    frame->Controls().password->ChangeValue("n3w:pa55word");
    EXPECT_EQ(window->JoinText(), first);
    StartStop();
    ASSERT_EQ(host.StateJson()["hostednetwork"]["key"], "n3w:pa55word");
    const std::string second = "WIFI:T:WPA;S:Cafe\\:Net;P:n3w\\:pa55word;;";
    EXPECT_EQ(window->Grid()->GetCellValue(8, 1), "n3w:pa55word");
    EXPECT_EQ(CodesOnceShown(window, pictures, second), std::vector<std::string>{second});

    // The main window's eye button (which the window may cover) changes nothing here.
    Click(frame->Controls().showPassword, ID_BITMAPBUTTON2);
    Click(frame->Controls().showPassword, ID_BITMAPBUTTON2);
    EXPECT_TRUE(window->JoinCode()->IsShown());
    EXPECT_EQ(CodesOnceShown(window, pictures, second), std::vector<std::string>{second});
}

}  // namespace
}  // namespace skyvane

namespace skyvane {
namespace {

// Windows' mobile hotspot shares by itself: the window names the connection it shares.
class DetailsOfTheMobileHotspot : public DetailsOfTheMainWindow {
protected:
    void SetUp() override {
        host.Ctl({"set", "hosted-network-supported", "no"});
        DetailsOfTheMainWindow::SetUp();
    }
};

TEST_F(DetailsOfTheMobileHotspot, SharedConnectionNamesTheSharedProfile) {
    ASSERT_TRUE(frame->Session().Ways().MobileHotspotInUse());
    frame->Controls().ssid->ChangeValue("Mobile-Net");
    frame->Controls().password->ChangeValue("mobile-pass-1");
    StartStop();
    ASSERT_TRUE(test::PumpUntil([&] { return host.StateJson()["mobilehotspot"]["state"] == "On"; }, 10s));
    ASSERT_TRUE(test::PumpUntil(
        [&] { return frame->Session().State().presentation.hotspotState == kHotspotStarted; }, 10s));
    Click(frame->Controls().detailsButton, ID_BUTTON3);
    HotspotDetailsWindow* window = FindHotspotDetails(frame);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Grid()->GetCellValue(7, 1), "Ethernet");
}

}  // namespace
}  // namespace skyvane
