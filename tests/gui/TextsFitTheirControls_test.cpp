// Every text the main window and the details window show fits its control, in every language:
// the text's extent in the control's own font, plus what the control draws around it (a check
// box's box, a button's frame, a choice's arrow), is no wider than the control. A misfit names
// the language, the control, the text and both widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/treebook.h>
#include <wx/treectrl.h>

#include "core/hotspot/HotspotDetails.h"
#include "core/text/TextTable.h"
#include "core/troubleshoot/TroubleshootChecks.h"
#include "support/GuiTestMain.h"
#include "support/MainWindowFixture.h"
#include "ui/HotspotDetailsWindow.h"
#include "ui/HotspotFrame.h"
#include "ui/TroubleshooterWindow.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

const char* const kLanguageNames[kLanguageCount] = {"English", "Romanian",   "French",
                                                    "Polish",  "Vietnamese", "Spanish"};

// The messages the status bar's first field shows, one at a time.
using namespace text_entry;
constexpr TextId kStatusBarEntries[] = {kChooseSource,
                                        kReadyToManage,
                                        kNoHostedNetworkSupport,
                                        kNoInternetConnection,
                                        kCreatingHotspot,
                                        kApplyingSharing,
                                        kActivatingWifi,
                                        kHotspotRunning,
                                        kSharingFailedHotspotRunning,
                                        kValidatingConfiguration,
                                        kDisablingSharing,
                                        kReadyToActivate,
                                        kHotspotNotStarted,
                                        kHotspotNotCreated,
                                        kHotspotFirstStartFailed,
                                        kResetDone,
                                        kResetFailed,
                                        kSharingNotReset,
                                        kLocalIpNotReset,
                                        kNeedsAdministrator,
                                        kCheckingWireless,
                                        kStartingWirelessService,
                                        kNoWirelessAdapter,
                                        kWirelessServiceNotStarted,
                                        kUnsafeConnectionName,
                                        kMobileHotspotReady,
                                        kMobileDisabledByGroupPolicy,
                                        kMobileDisabledByHardware,
                                        kMobileDisabledByOperator,
                                        kMobileDisabledBySku,
                                        kMobileRequiredAppMissing,
                                        kMobileDisabledUnknownCause,
                                        kMobileDisabledBySystemCapability,
                                        kMobileNoConnectionToShare,
                                        kMobileHotspotUnreachable,
                                        kMobileWiFiOff,
                                        kMobileBroadbandOff,
                                        kMobileBluetoothOff,
                                        kMobileEntitlementFailed,
                                        kMobileEntitlementTimeout,
                                        kMobileOperationInProgress,
                                        kMobileLimitedConnectivity,
                                        kMobileRadioRestriction,
                                        kMobileBandInterference,
                                        kMobileNoReason,
                                        kMobileTimeout,
                                        kHotspotNotStopped,
                                        kMobileUnreadableAnswer,
                                        kMobileConfigurationRefused,
                                        kMobileAlreadyOn};

wxSize Extent(wxWindow* window, const wxString& text, const wxFont& font) {
    wxClientDC dc(window);
    dc.SetFont(font);
    return dc.GetMultiLineTextExtent(text);
}

// What a control of a kind draws beside its text, measured on a one-letter probe of that kind in
// the same font: its natural width less the letter's.
class Decorations {
public:
    explicit Decorations(wxWindow* parent) : parent_(parent) {}

    int CheckBox(const wxFont& font) {
        return Measure(font, [this] { return new wxCheckBox(parent_, wxID_ANY, "M"); });
    }
    int RadioButton(const wxFont& font) {
        return Measure(font, [this] { return new wxRadioButton(parent_, wxID_ANY, "M"); });
    }
    int Button(const wxFont& font) {
        return Measure(font, [this] {
            return new wxButton(parent_, wxID_ANY, "M", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        });
    }
    int Choice(const wxFont& font) {
        return Measure(font, [this] {
            const wxString items[] = {"M"};
            return new wxChoice(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, items);
        });
    }
    int StaticBox(const wxFont& font) {
        return Measure(font, [this] { return new wxStaticBox(parent_, wxID_ANY, "M"); });
    }

private:
    int Measure(const wxFont& font, const std::function<wxWindow*()>& make) {
        wxWindow* probe = make();
        probe->SetFont(font);
        probe->InvalidateBestSize();
        const int decoration = probe->GetBestSize().x - Extent(probe, "M", font).x;
        probe->Destroy();
        return std::max(0, decoration);
    }

    wxWindow* parent_;
};

struct Misfit {
    std::string where;
    std::string text;
    int needed;
    int width;
};

class Measurer {
public:
    Measurer(const char* language, wxWindow* probeParent) : language_(language), decorations_(probeParent) {}

    void Check(const std::string& control, const wxString& text, int needed, int width) {
        if (!text.empty() && needed > width) {
            misfits_.push_back({std::string(language_) + " / " + control, text.utf8_string(), needed, width});
        }
    }

    // Every text control under `window`, its children first.
    void Walk(wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (child->IsTopLevel()) {
                continue;  // the details window is measured on its own
            }
            Control(child);
            Walk(child);
        }
    }

    void Control(wxWindow* child) {
        const std::string name = child->GetName().utf8_string();
        const wxFont font = child->GetFont();
        // What shows of the control: its parent cuts off what runs past its own right edge.
        const int width =
            std::min(child->GetSize().x, child->GetParent()->GetClientSize().x - child->GetPosition().x);
        if (auto* box = dynamic_cast<wxCheckBox*>(child)) {
            Check(name, box->GetLabel(), Extent(box, box->GetLabel(), font).x + decorations_.CheckBox(font),
                  width);
        } else if (auto* radio = dynamic_cast<wxRadioButton*>(child)) {
            Check(name, radio->GetLabel(),
                  Extent(radio, radio->GetLabel(), font).x + decorations_.RadioButton(font), width);
        } else if (auto* button = dynamic_cast<wxButton*>(child);
                   button != nullptr && !button->GetLabel().empty()) {
            Check(name, button->GetLabel(),
                  Extent(button, button->GetLabel(), font).x + decorations_.Button(font), width);
        } else if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            const wxSize text = Extent(label, label->GetLabel(), font);
            Check(name, label->GetLabel(), text.x, width);
            Check(name + " (height)", label->GetLabel(), text.y, label->GetSize().y);
        } else if (auto* choice = dynamic_cast<wxChoice*>(child)) {
            // The item the closed list shows; the open list takes the width of its items.
            const wxString shown = choice->GetStringSelection();
            Check(name, shown, Extent(choice, shown, font).x + decorations_.Choice(font), width);
        } else if (auto* frame = dynamic_cast<wxStaticBox*>(child)) {
            Check(name, frame->GetLabel(),
                  Extent(frame, frame->GetLabel(), font).x + decorations_.StaticBox(font), width);
        } else if (auto* tree = dynamic_cast<wxTreeCtrl*>(child)) {
            Tree(name, tree);
        }
    }

    // Every item's text inside the list's visible width.
    void Tree(const std::string& name, wxTreeCtrl* tree) {
        const int width = tree->GetClientSize().x;
        wxTreeItemIdValue cookie;
        const wxTreeItemId root = tree->GetRootItem();
        if (!root.IsOk()) {
            return;
        }
        std::vector<wxTreeItemId> items;
        if (!tree->HasFlag(wxTR_HIDE_ROOT)) {
            items.push_back(root);
        }
        for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk();
             item = tree->GetNextChild(root, cookie)) {
            items.push_back(item);
        }
        for (const wxTreeItemId& item : items) {
            wxRect rect;
            if (tree->GetBoundingRect(item, rect, true)) {
                const wxString text = tree->GetItemText(item);
                const int left = std::max(0, rect.x);
                Check(name + " item", text, left + Extent(tree, text, tree->GetFont()).x, width);
            }
        }
    }

    // The tabs side by side in the strip; a tab adds its padding on both sides of its label.
    void Tabs(wxNotebook* notebook, int padding) {
        int needed = 0;
        wxString labels;
        for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
            needed += Extent(notebook, notebook->GetPageText(page), notebook->GetFont()).x + 2 * padding;
            labels += (page == 0 ? "" : " | ") + notebook->GetPageText(page);
        }
        Check("ID_NOTEBOOK1 tabs", labels, needed, notebook->GetClientSize().x);
    }

    // The version in the second field; the message, a label of its own, inside the first.
    void StatusBar(wxStatusBar* bar, wxWindow* message, const wxString& text, int margin) {
        wxRect first;
        wxRect second;
        bar->GetFieldRect(0, first);
        bar->GetFieldRect(1, second);
        Check("status bar field 1", bar->GetStatusText(1),
              Extent(bar, bar->GetStatusText(1), bar->GetFont()).x + 2 * margin, second.width);
        const int start = message->GetPosition().x;
        Check("status bar message", text, start + Extent(message, text, message->GetFont()).x,
              first.GetRight() - margin);
    }

    // The details window's rows: label and value, each inside its column, the text a couple of
    // pixels in from the cell's edge and clear of the next column by as much.
    void Grid(const std::string& name, wxGrid* grid, int cellMargin) {
        const wxFont font = grid->GetDefaultCellFont();
        for (int row = 0; row < grid->GetNumberRows(); ++row) {
            for (int col = 0; col < grid->GetNumberCols(); ++col) {
                const wxString text = grid->GetCellValue(row, col);
                Check(name + " row " + std::to_string(row) + " column " + std::to_string(col), text,
                      Extent(grid->GetGridWindow(), text, font).x + 2 * cellMargin, grid->GetColSize(col));
            }
        }
    }

    // A report list's column titles and every row's texts, each inside its column with the list's
    // margin on both sides.
    void List(const std::string& name, wxListCtrl* list, int margin) {
        const wxFont font = list->GetFont();
        for (int col = 0; col < list->GetColumnCount(); ++col) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(col, column);
            const int width = list->GetColumnWidth(col);
            Check(name + " column " + std::to_string(col) + " title", column.GetText(),
                  Extent(list, column.GetText(), font).x + 2 * margin, width);
            for (long row = 0; row < list->GetItemCount(); ++row) {
                const wxString text = list->GetItemText(row, col);
                Check(name + " row " + std::to_string(row) + " column " + std::to_string(col), text,
                      Extent(list, text, font).x + 2 * margin, width);
            }
        }
    }

    std::string Report() const {
        std::ostringstream out;
        for (const Misfit& misfit : misfits_) {
            out << "\n  " << misfit.where << ": \"" << misfit.text << "\" needs " << misfit.needed
                << " px, has " << misfit.width;
        }
        return out.str();
    }
    bool Clean() const { return misfits_.empty(); }

private:
    const char* language_;
    Decorations decorations_;
    std::vector<Misfit> misfits_;
};

// The window stays as it is built while it is measured.
class TextsFit : public test::MainWindowFixture {
protected:
    void ChooseLanguageAndDraw(int language) {
        ChooseLanguage(language);
        test::PumpFor(20ms);
    }

    // Shows every page once, so each has been laid out at its size.
    void VisitPages() {
        wxNotebook* notebook = frame->Controls().notebook;
        for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
            notebook->SetSelection(page);
            test::PumpFor(20ms);
        }
        wxTreebook* sections = frame->Controls().sections;
        for (size_t page = 0; page < sections->GetPageCount(); ++page) {
            sections->SetSelection(page);
            test::PumpFor(20ms);
        }
        notebook->SetSelection(0);
        test::PumpFor(20ms);
    }
};

// GTK's tab: the style sheet's 8 pixels each side of the label, and a pixel of frame.
constexpr int kTabPadding = 9;
// The status bar's text starts a few pixels inside its field.
constexpr int kFieldMargin = 2;
// A grid cell's text starts two pixels in from its edge.
constexpr int kCellMargin = 2;
// A report list's text keeps this far from its column's edges.
constexpr int kListMargin = 4;
// A value after its label keeps at least this far from the label's text.
constexpr int kMinLabelGap = 2;

TEST_F(TextsFit, EveryControlOfTheMainWindowInEveryLanguage) {
    std::string report;
    for (int language = 0; language < kLanguageCount; ++language) {
        ChooseLanguageAndDraw(language);
        VisitPages();
        Measurer measure(kLanguageNames[language], frame->Controls().configPage);
        measure.Walk(frame);
        measure.Tabs(frame->Controls().notebook, kTabPadding);
        const MainControls& c = frame->Controls();
        for (const TextId entry : kStatusBarEntries) {
            const wxString text = frame->Text(entry);
            frame->ShowStatusMessage(text.ToStdWstring(), kStatusInfo);
            measure.StatusBar(c.statusBar, c.statusMessage, text, kFieldMargin);
        }
        // A failure the troubleshooter looks into ends with its hint, which always shows whole.
        const wxString hint = frame->Text(kTroubleshootHint);
        for (const TextId entry : FailuresToTroubleshoot()) {
            frame->ShowStatusMessage(frame->Text(entry).ToStdWstring(), kStatusError);
            const wxString shown = c.statusMessage->GetLabel();
            measure.StatusBar(c.statusBar, c.statusMessage, shown, kFieldMargin);
            if (!shown.EndsWith(hint)) {
                report += "\n  " + std::string(kLanguageNames[language]) + ": the failure \"" +
                          shown.utf8_string() + "\" does not end with its hint";
            }
        }
        frame->ShowStatusMessage(frame->Text(kReadyToManage).ToStdWstring(), kStatusInfo);
        report += measure.Report();
        // Two slips a text's width alone does not show: the internet-source list starts where the
        // fields above it do, and the client count keeps clear of its label's colon.
        const std::string name = kLanguageNames[language];
        if (c.internetSource->GetPosition().x != c.ssid->GetPosition().x) {
            report += "\n  " + name + ": the internet-source list at x " +
                      std::to_string(c.internetSource->GetPosition().x) + ", the fields above it at " +
                      std::to_string(c.ssid->GetPosition().x);
        }
        const int labelEnd =
            c.clientsLabel->GetPosition().x + c.clientsLabel->GetTextExtent(c.clientsLabel->GetLabel()).x;
        if (c.clientCount->GetPosition().x < labelEnd + kMinLabelGap) {
            report += "\n  " + name + ": the client count at x " +
                      std::to_string(c.clientCount->GetPosition().x) + " touches \"" +
                      c.clientsLabel->GetLabel().utf8_string() + "\", which ends at " +
                      std::to_string(labelEnd);
        }
    }
    EXPECT_TRUE(report.empty()) << "texts wider than their controls:" << report;
}

TEST_F(TextsFit, TheDetailsWindowInEveryLanguage) {
    TextTable texts;
    texts.FillTextTable();
    HotspotDetails details;
    details.ssid = L"Skyvane-7F3A";
    details.maxClients = L"100";
    details.authentication = L"WPA2-Personal";
    details.cipher = L"CCMP";
    details.bssid = L"5e:51:4f:3a:8e:21";
    details.scopeAddress = L"192.168.137.1";
    details.standaloneDhcpAddress = L"192.168.173.1";
    details.channel = L"11";
    details.sharedConnection = L"Ethernet";
    details.userKey = L"k3y-pa55-w0rd";
    std::string report;
    for (int language = 0; language < kLanguageCount; ++language) {
        ASSERT_TRUE(ToggleHotspotDetails(frame, texts, language, details));
        HotspotDetailsWindow* window = FindHotspotDetails(frame);
        ASSERT_NE(window, nullptr);
        test::PumpFor(20ms);
        Measurer measure(kLanguageNames[language], window);
        measure.Grid("details", window->Grid(), kCellMargin);
        measure.Walk(window);
        report += measure.Report();
        ToggleHotspotDetails(frame, texts, language, details);
        test::PumpFor(20ms);
    }
    EXPECT_TRUE(report.empty()) << "texts wider than their controls:" << report;
}

// The troubleshooter's window: its buttons, and its list with every check's title and every
// result there is, in each language.
TEST_F(TextsFit, TheTroubleshooterWindowInEveryLanguage) {
    std::vector<CheckResult> results;
    constexpr CheckOutcome kOutcomes[] = {CheckOutcome::Running, CheckOutcome::Passed, CheckOutcome::Problem,
                                          CheckOutcome::Advice, CheckOutcome::NotChecked};
    for (int kind = 0; kind <= static_cast<int>(CheckKind::ClientsWithoutAddress); ++kind) {
        CheckResult result;
        result.kind = static_cast<CheckKind>(kind);
        result.outcome = kOutcomes[static_cast<std::size_t>(kind) % std::size(kOutcomes)];
        results.push_back(result);
    }
    ASSERT_GE(results.size(), std::size(kOutcomes));
    std::string report;
    for (int language = 0; language < kLanguageCount; ++language) {
        ChooseLanguageAndDraw(language);
        // Built in the language, as the program opens it; filled without running a check.
        auto* window = new TroubleshooterWindow(frame, frame->Session());
        window->Show();
        window->ShowChecks(results);
        test::PumpFor(20ms);
        ASSERT_EQ(window->Checks()->GetItemCount(), static_cast<int>(results.size()));
        Measurer measure(kLanguageNames[language], window);
        measure.List("checks", window->Checks(), kListMargin);
        measure.Walk(window);
        report += measure.Report();
        window->Destroy();
        test::PumpFor(20ms);
    }
    EXPECT_TRUE(report.empty()) << "texts wider than their controls:" << report;
}

// The measure itself finds a misfit: a check box whose label runs past its width.
TEST_F(TextsFit, ALabelLongerThanItsBoxIsReported) {
    wxCheckBox* box = frame->Controls().runAtStartup;
    box->SetLabel("A label far too long to fit into the hundred pixels this box is given");
    box->SetSize(100, box->GetSize().y);
    Measurer measure("English", frame->Controls().configPage);
    measure.Control(box);
    EXPECT_FALSE(measure.Clean());
    EXPECT_NE(measure.Report().find("ID_CHECKBOX3"), std::string::npos) << measure.Report();
}

}  // namespace
}  // namespace skyvane
