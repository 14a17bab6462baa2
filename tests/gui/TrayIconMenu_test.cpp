// The notification-area icon's menu as GTK shows it: the hotspot line in bold, its text exactly as
// the name reads (an SSID set outside the program may hold '&' or '<'), the other lines plain.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <chrono>
#include <memory>
#include <string>

#include <wx/menu.h>

#include "state/TrayMenu.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"
#include "ui/TrayIcon.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// Looks past wxMenu to the GTK widget, because the bold weight and the characters really drawn can
// only be read there. Null comes back for an unknown id, an item with no native widget, or a child
// that is not a plain label, so callers assert on the result before using it.
GtkLabel* NativeLabel(wxMenu& menu, int id) {
    wxMenuItem* item = menu.FindItem(id);
    if (item == nullptr || item->GetMenuItem() == nullptr) {
        return nullptr;
    }
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item->GetMenuItem()));
    return child != nullptr && GTK_IS_LABEL(child) ? GTK_LABEL(child) : nullptr;
}

// Reads the attributes of the label's Pango layout, the ones it is drawn with. One weight
// attribute of at least PANGO_WEIGHT_BOLD is enough, whatever part of the text it covers.
bool IsBold(GtkLabel* label) {
    PangoAttrList* attributes = pango_layout_get_attributes(gtk_label_get_layout(label));
    bool bold = false;
    if (attributes != nullptr) {
        GSList* list = pango_attr_list_get_attributes(attributes);
        for (GSList* node = list; node != nullptr; node = node->next) {
            const auto* attribute = static_cast<const PangoAttribute*>(node->data);
            // The type has to be tested before the cast: only an integer-valued attribute such as
            // the weight may be read as a PangoAttrInt.
            if (attribute->klass->type == PANGO_ATTR_WEIGHT &&
                reinterpret_cast<const PangoAttrInt*>(attribute)->value >= PANGO_WEIGHT_BOLD) {
                bold = true;
            }
        }
        // Pango hands over copies here, so both the list nodes and the attributes in them must be
        // freed.
        g_slist_free_full(list, reinterpret_cast<GDestroyNotify>(pango_attribute_destroy));
    }
    return bold;
}

class TrayIconMenu : public testing::Test {
protected:
    // The tray icon is built on the frame, so the frame comes first here and goes last in
    // TearDown.
    void SetUp() override {
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}});
        tray = std::make_unique<TrayIcon>(*frame);
        test::PumpFor(50ms);
    }
    void TearDown() override {
        tray.reset();
        frame->Destroy();
        // Destroy() on a top-level window only schedules the deletion; pumping events lets it
        // happen while host and pauses still exist.
        test::PumpFor(50ms);
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    HotspotFrame* frame = nullptr;
    std::unique_ptr<TrayIcon> tray;
};

TEST_F(TrayIconMenu, TheHotspotLineIsBoldAndReadsAsTheNameDoes) {
    struct Case {
        int language;
        bool running;
        std::string ssid;  // as the status query reported it (Windows-1252)
        std::string line;  // UTF-8, as shown
    };
    // GTK returns the text after any markup and mnemonics are taken out, so the tea row would lose
    // its tags or its '&' if the name went in unescaped. In the row after it, the single byte E9
    // must come out as the two UTF-8 bytes C3 A9.
    const Case cases[] = {
        {0, false, "", "No Hotspot is active"},
        {0, true, "Cafe", "Cafe is active"},
        {0, true, "Tea & <b>Cake</b>", "Tea & <b>Cake</b> is active"},
        {0, true, "Caf\xE9", "Caf\xC3\xA9 is active"},
        {3, false, "", "Brak aktywnego Hotspota"},
        {3, true, "Cafe", "Cafe jest aktywny"},
    };
    ProgramState& state = frame->Session().State();
    for (const Case& c : cases) {
        state.languageIndex = c.language;
        state.presentation.hotspotRunning = c.running;
        state.runningSsid = c.ssid;
        // The caller owns the menu, and it is built anew for each case because its lines come from
        // the state set just above.
        std::unique_ptr<wxMenu> menu(tray->BuildTrayMenu());
        GtkLabel* line = NativeLabel(*menu, kTrayHotspotLine);
        ASSERT_NE(line, nullptr) << c.line;
        EXPECT_EQ(std::string(gtk_label_get_text(line)), c.line);
        EXPECT_TRUE(IsBold(line)) << c.line;
        // The hotspot line can be chosen only while a hotspot runs; the other three items stay
        // enabled in both states.
        EXPECT_EQ(menu->IsEnabled(kTrayHotspotLine), c.running) << c.line;
        for (const int id : {kTrayShowApplication, kTrayStartStop, kTrayClose}) {
            GtkLabel* label = NativeLabel(*menu, id);
            ASSERT_NE(label, nullptr) << c.line << " item " << id;
            EXPECT_FALSE(IsBold(label)) << c.line << " item " << id;
            EXPECT_TRUE(menu->IsEnabled(id)) << c.line << " item " << id;
        }
    }
}

}  // namespace
}  // namespace skyvane

namespace skyvane {
namespace {

TEST_F(TrayIconMenu, TheTooltipFollowsTheRunningHotspotAndItsDevices) {
    tray->SetTrayIcon();
    EXPECT_EQ(tray->Tooltip(), L"Skyvane\nCreate and manage virtual Wi-Fi hotspots");
    ProgramState& state = frame->Session().State();
    state.presentation.hotspotRunning = true;
    state.runningSsid = "Cafe";
    state.clientMacs = {{"aa:bb:cc:dd:ee:01", ""}};
    // Changing the state is followed by an explicit UpdateTooltip() before the text is compared.
    tray->UpdateTooltip();
    EXPECT_EQ(tray->Tooltip(), L"Skyvane\nCafe is active\nDevices connected: 1");
    // The name and the device list stay filled in on purpose: the running flag alone must bring
    // back the idle text.
    state.presentation.hotspotRunning = false;
    tray->UpdateTooltip();
    EXPECT_EQ(tray->Tooltip(), L"Skyvane\nCreate and manage virtual Wi-Fi hotspots");
}

}  // namespace
}  // namespace skyvane
