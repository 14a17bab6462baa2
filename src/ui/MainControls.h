// The main window's controls, as the features reach them.
#pragma once

#include <optional>
#include <vector>

#include "core/settings/SettingsTable.h"
#include "core/text/TextEntries.h"
#include "core/ui/WindowGeometry.h"

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxHtmlWindow;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;
class wxTreebook;

class wxGrid;

namespace skyvane {

// An option box of the Settings page: its control, the text of its label and the size the
// language switch gives it with that label (none: it keeps its size).
struct OptionBoxControl {
    OptionBox box;
    wxCheckBox* control;
    TextId label;
    std::optional<geometry::Size> relabelledSize;
};

struct MainControls {
    wxNotebook* notebook = nullptr;  // ID_NOTEBOOK1
    // Configuration page
    wxPanel* configPage = nullptr;               // ID_PANEL1
    wxPanel* statusBox = nullptr;                // ID_PANEL6
    wxBitmapButton* lamp = nullptr;              // ID_BITMAPBUTTON4
    wxStaticText* statusLine = nullptr;          // ID_STATICTEXT12
    wxButton* detailsButton = nullptr;           // ID_BUTTON3
    wxStaticText* ssidLabel = nullptr;           // ID_STATICTEXT1
    wxTextCtrl* ssid = nullptr;                  // ID_TEXTCTRL1
    wxStaticText* passwordLabel = nullptr;       // ID_STATICTEXT2
    wxTextCtrl* password = nullptr;              // ID_TEXTCTRL2
    wxBitmapButton* showPassword = nullptr;      // ID_BITMAPBUTTON2
    wxBitmapButton* generatePassword = nullptr;  // ID_BITMAPBUTTON3
    wxStaticText* passwordHint = nullptr;        // ID_STATICTEXT4
    wxStaticText* sourceLabel = nullptr;         // ID_STATICTEXT3
    wxChoice* internetSource = nullptr;          // ID_CHOICE1
    wxBitmapButton* refreshSources = nullptr;    // ID_BITMAPBUTTON1
    wxButton* startStop = nullptr;               // ID_BUTTON7
    wxButton* hideToTray = nullptr;              // ID_BUTTON6
    // Connected clients page
    wxPanel* clientsPage = nullptr;        // ID_PANEL2
    wxStaticText* noHotspot = nullptr;     // ID_STATICTEXT13
    wxStaticText* clientsLabel = nullptr;  // ID_STATICTEXT6
    wxStaticText* clientCount = nullptr;   // ID_STATICTEXT7
    wxButton* refreshClients = nullptr;    // ID_BUTTON4
    wxGrid* clientsGrid = nullptr;         // ID_GRID1
    // Settings page
    wxPanel* settingsPage = nullptr;           // ID_PANEL3
    wxTreebook* sections = nullptr;            // ID_TREEBOOK2
    wxPanel* generalSection = nullptr;         // ID_PANEL12
    wxStaticText* languageLabel = nullptr;     // ID_STATICTEXT5
    wxChoice* language = nullptr;              // ID_CHOICE2
    wxCheckBox* runAtStartup = nullptr;        // ID_CHECKBOX3
    wxCheckBox* startSavedHotspot = nullptr;   // ID_CHECKBOX2
    wxCheckBox* closeToTray = nullptr;         // ID_CHECKBOX5
    wxCheckBox* autoRefreshClients = nullptr;  // ID_CHECKBOX7
    wxCheckBox* checkUpdates = nullptr;        // ID_CHECKBOX4
    wxCheckBox* autoRestart = nullptr;         // ID_CHECKBOX1
    wxButton* resetWifi = nullptr;             // ID_BUTTON5
    wxButton* troubleshoot = nullptr;          // ID_BUTTON8
    wxPanel* ipSection = nullptr;              // ID_PANEL11
    wxCheckBox* fixedAddress = nullptr;        // ID_CHECKBOX6
    wxStaticText* fixedAddressInfo = nullptr;  // ID_STATICTEXT8
    wxPanel* hotspotSection = nullptr;         // ID_PANEL13
    wxStaticText* bandLabel = nullptr;         // ID_STATICTEXT9
    wxChoice* band = nullptr;                  // ID_CHOICE3
    wxStaticText* bandReason = nullptr;        // ID_STATICTEXT10
    wxCheckBox* joinNotice = nullptr;          // ID_CHECKBOX8
    wxStaticText* securityLabel = nullptr;     // ID_STATICTEXT11
    wxChoice* security = nullptr;              // ID_CHOICE4
    wxStaticText* securityReason = nullptr;    // ID_STATICTEXT14
    // About page
    wxPanel* aboutPage = nullptr;   // ID_PANEL4
    wxHtmlWindow* about = nullptr;  // ID_HTMLWINDOW1
    // Status bar
    wxStatusBar* statusBar = nullptr;       // ID_STATUSBAR1
    wxStaticText* statusMessage = nullptr;  // "staticText"

    // Every OptionBox's control: the view, the clicks and the language switch find them here.
    std::vector<OptionBoxControl> optionBoxes;
};

}  // namespace skyvane
