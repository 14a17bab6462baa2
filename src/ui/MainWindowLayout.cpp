/*
 * Builds the main window's widgets at fixed pixel positions and records their pointers in
 * MainControls, through which the view reaches them later. BuildMainWindow drives it: it creates
 * the notebook, sets its font, lets one builder per page fill in its controls, then adds the pages
 * and creates the status bar. The wx parents own the widgets, so the recorded pointers must not be
 * deleted and are valid only while the window lives. Labels start with English text, and the
 * option table built with the Settings page pairs its boxes with the text entries for relabelling.
 * The font and placement helpers also serve the view when it relabels the start button.
 */
#include "ui/MainWindowLayout.h"

#include <algorithm>
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treebook.h>
#include <wx/treectrl.h>

#include "core/text/TextEntries.h"
#include "platform/Appearance.h"
#include "ui/Bitmaps.h"
#include "ui/ControlIds.h"
#include "ui/MainControls.h"

namespace skyvane {
namespace {}  // namespace

// Windows resolves the sans-serif family to Arial; naming it keeps the fixed layout's text the
// width it was laid out for (Linux maps Arial to the metric-compatible Liberation Sans). A face
// that lacks some language's letters (Wine's Tahoma has no Vietnamese) gives way to one that has
// them all.
wxFont Face(int points, const char* faceName, wxFontWeight weight) {
    // An empty name means Arial. The pointer itself must not be null, as its first character is
    // read here. The face returned may differ from the one asked for.
    const std::string face = platform::FaceCoveringAllLanguages(*faceName == '\0' ? "Arial" : faceName);
    // The family is only wx's fallback for when the named face cannot be found.
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, face);
}

void SetCheckBoxSize(wxCheckBox* box, int width, int height) {
    // GTK cannot draw its check mark below its natural height; grow to that, never shrink.
    box->SetSize(width, std::max(height, box->GetBestSize().y));
}

namespace {

// With style 0 a label resizes itself to its text whenever SetLabel is called. Pass
// wxST_NO_AUTORESIZE where the given size has to survive a new text.
wxStaticText* Label(wxWindow* parent, int id, const char* name, const wxString& text, wxPoint pos,
                    wxSize size, long style = 0) {
    return new wxStaticText(parent, id, text, pos, size, style, name);
}

wxCheckBox* Check(wxWindow* parent, int id, const char* name, const wxString& text, wxPoint pos, wxSize size,
                  const wxFont& font) {
    // Created at the default size, then given its font, and sized last: SetCheckBoxSize measures
    // the natural height, which depends on the font. A box asked for at 350 by 13 whose natural
    // height is 17 ends up 350 by 17.
    auto* box = new wxCheckBox(parent, id, text, pos, wxDefaultSize, 0, wxDefaultValidator, name);
    box->SetFont(font);
    SetCheckBoxSize(box, size.x, size.y);
    box->SetValue(false);
    return box;
}

// Takes its rectangle from the shared geometry, so code that places a button again later, as
// SetStartStopLabel does, can use the same constant and not drift from the layout.
wxButton* Button(wxWindow* parent, int id, const char* name, const wxString& text,
                 const geometry::Rect& rect) {
    return new wxButton(parent, id, text, PositionOf(rect), SizeOf(rect), 0, wxDefaultValidator, name);
}

void BuildConfigurationPage(wxNotebook* notebook, const Bitmaps& bitmaps, MainControls& c) {
    c.configPage =
        new wxPanel(notebook, ID_PANEL1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    wxPanel* page = c.configPage;

    // The lamp, the status line and the Details button are children of this box, so their
    // positions count from its corner: the lamp's (5, 5) lies near (165, 176) on the page. Moving
    // the box moves them along.
    c.statusBox = new wxPanel(page, ID_PANEL6, wxPoint(160, 171), wxSize(318, 63),
                              wxBORDER_SIMPLE | wxTAB_TRAVERSAL, "ID_PANEL6");
    // Starts with an empty bitmap; ShowLamp gives it the red or green one.
    c.lamp = new wxBitmapButton(c.statusBox, ID_BITMAPBUTTON4, wxBitmapBundle(), wxPoint(5, 5),
                                wxSize(20, 20), wxBORDER_NONE, wxDefaultValidator, "ID_BITMAPBUTTON4");
    c.statusLine = Label(c.statusBox, ID_STATICTEXT12, "ID_STATICTEXT12", "No Hotspot is active",
                         wxPoint(25, 8), wxSize(282, 13));
    c.statusLine->SetFont(Face(8, "Tahoma", wxFONTWEIGHT_BOLD));
    c.detailsButton = Button(c.statusBox, ID_BUTTON3, "ID_BUTTON3", "Details", geometry::kDetails);
    c.detailsButton->SetFont(Face(9));

    // The captions are right-aligned and end at x = 145, 15 pixels before the fields, which start
    // at 160. The right edge is common too: the name field ends at 160 + 318 = 478, and in the
    // password row the field ends at 408, with the two buttons filling 412 to 442 and 448 to 478.
    c.ssidLabel = Label(page, ID_STATICTEXT1, "ID_STATICTEXT1", "Hotspot name", wxPoint(10, 24),
                        wxSize(135, 22), wxALIGN_RIGHT);
    c.ssid = new wxTextCtrl(page, ID_TEXTCTRL1, "", wxPoint(160, 19), wxSize(318, 25), 0, wxDefaultValidator,
                            "ID_TEXTCTRL1");
    c.passwordLabel = Label(page, ID_STATICTEXT2, "ID_STATICTEXT2", "Password", wxPoint(10, 62),
                            wxSize(135, 22), wxALIGN_RIGHT);
    // The password style hides only what is drawn; HotspotPassword still reads the real text.
    c.password = new wxTextCtrl(page, ID_TEXTCTRL2, "", wxPoint(160, 56), wxSize(248, 25), wxTE_PASSWORD,
                                wxDefaultValidator, "ID_TEXTCTRL2");
    c.showPassword =
        new wxBitmapButton(page, ID_BITMAPBUTTON2, bitmaps.showPass, wxPoint(412, 53), wxSize(30, 30),
                           wxBORDER_SIMPLE, wxDefaultValidator, "ID_BITMAPBUTTON2");
    c.generatePassword = new wxBitmapButton(page, ID_BITMAPBUTTON3, bitmaps.generatePass, wxPoint(448, 53),
                                            wxSize(30, 30), 0, wxDefaultValidator, "ID_BITMAPBUTTON3");
    c.passwordHint = Label(page, ID_STATICTEXT4, "ID_STATICTEXT4", "At least 8 characters", wxPoint(160, 88),
                           wxSize(312, 21));
    c.sourceLabel = Label(page, ID_STATICTEXT3, "ID_STATICTEXT3", "Shared connection", wxPoint(10, 120),
                          wxSize(135, 22), wxALIGN_RIGHT);
    // Created without items; SetSourceItems fills it.
    c.internetSource =
        new wxChoice(page, ID_CHOICE1, PositionOf(geometry::kInternetSource),
                     SizeOf(geometry::kInternetSource), 0, nullptr, 0, wxDefaultValidator, "ID_CHOICE1");
    c.refreshSources =
        new wxBitmapButton(page, ID_BITMAPBUTTON1, bitmaps.refresh, wxPoint(448, 112), wxSize(30, 30),
                           wxBORDER_THEME, wxDefaultValidator, "ID_BITMAPBUTTON1");
    c.startStop = Button(page, ID_BUTTON7, "ID_BUTTON7", "Start Hotspot", geometry::kStartStop);
    // Goes through StartStopFont rather than Face, so that the button looks the same after
    // SetStartStopLabel sets its font again.
    c.startStop->SetFont(StartStopFont());
    // The label contains a character outside ASCII, written as UTF-8 bytes. FromUTF8 decodes it
    // the same way on any system, where a plain literal would depend on the locale.
    c.hideToTray = Button(page, ID_BUTTON6, "ID_BUTTON6", wxString::FromUTF8("Hide to taskbar \xC2\xBB"),
                          geometry::kHideToTray);
    c.hideToTray->SetFont(Face(9));
}

void BuildClientsPage(wxNotebook* notebook, MainControls& c) {
    c.clientsPage =
        new wxPanel(notebook, ID_PANEL2, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL2");
    wxPanel* page = c.clientsPage;
    c.noHotspot = Label(page, ID_STATICTEXT13, "ID_STATICTEXT13", "No hotspot is created", wxPoint(8, 24),
                        wxSize(264, 16));
    c.noHotspot->SetFont(Face(9));
    c.noHotspot->SetForegroundColour(*wxRED);
    // Sits at the same (8, 24) as the noHotspot text above, so the two must not be visible
    // together. Nothing is hidden here; ShowClientsHeader decides which one shows.
    c.clientsLabel = Label(page, ID_STATICTEXT6, "ID_STATICTEXT6", "Clients:", wxPoint(8, 24), wxSize(40, 18),
                           wxALIGN_RIGHT);
    c.clientsLabel->SetFont(Face(9));
    c.clientCount = Label(page, ID_STATICTEXT7, "ID_STATICTEXT7", "-",
                          PositionOf(geometry::kClientCountAtFirst), SizeOf(geometry::kClientCountAtFirst));
    c.refreshClients = Button(page, ID_BUTTON4, "ID_BUTTON4", "Refresh", geometry::kRefreshClientsAtFirst);
    c.refreshClients->SetFont(Face(9));

    c.clientsGrid = new wxGrid(page, ID_GRID1, wxPoint(8, 48), wxSize(480, 192), wxWANTS_CHARS, "ID_GRID1");
    wxGrid* grid = c.clientsGrid;
    // A MAC address in the window's 10-point face is as wide as its 125-pixel column; one point
    // less keeps it whole.
    grid->SetFont(Face(9));
    // Has to come before the calls that name or size columns, as it creates the table they work
    // on. It starts with no rows; ShowClientRows adds and removes them.
    grid->CreateGrid(0, 3);
    // Blocks typing by the user only; ShowClientRows can still write the cells.
    grid->EnableEditing(false);
    grid->EnableGridLines(true);
    grid->SetColLabelSize(25);
    grid->SetRowLabelSize(25);
    grid->SetDefaultRowSize(25, true);
    // True applies the size to the three columns that already exist, not just to later ones. With
    // the 25 pixels of row labels they take 25 + 3 * 150 = 475 of the grid's 480.
    grid->SetDefaultColSize(150, true);
    // The order must match kDeviceColumn, kIpColumn and kMacColumn in the view, which fills the
    // cells by those numbers and finds the selected device by its MAC column.
    grid->SetColLabelValue(0, "Device");
    grid->SetColLabelValue(1, "IP");
    grid->SetColLabelValue(2, "MAC");
    // Cells have a default font of their own and do not follow the grid's. Copying it after the
    // SetFont above brings the 9-point face to them.
    grid->SetDefaultCellFont(grid->GetFont());
    grid->SetDefaultCellTextColour(grid->GetForegroundColour());
}

void BuildSettingsPage(wxNotebook* notebook, MainControls& c) {
    c.settingsPage =
        new wxPanel(notebook, ID_PANEL3, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL3");
    c.sections = new wxTreebook(c.settingsPage, ID_TREEBOOK2, wxDefaultPosition, wxSize(500, 295),
                                wxBK_DEFAULT, "ID_TREEBOOK2");
    // Set before the sections are created, so that controls without a font of their own, such as
    // the two buttons of the General section, inherit the 9-point face.
    c.sections->SetFont(Face(9));

    c.generalSection =
        new wxPanel(c.sections, ID_PANEL12, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL12");
    // The option boxes below stand 25 pixels apart, from y = 45 to y = 170. Check may make a box
    // taller than the height given here, so the gap has to leave room for that.
    wxPanel* general = c.generalSection;
    c.languageLabel =
        Label(general, ID_STATICTEXT5, "ID_STATICTEXT5", "Language:", wxPoint(10, 18), wxDefaultSize);
    c.languageLabel->SetFont(Face(9, "Arial"));
    c.language = new wxChoice(general, ID_CHOICE2, PositionOf(geometry::kLanguageChoiceAtFirst),
                              SizeOf(geometry::kLanguageChoiceAtFirst), 0, nullptr, 0, wxDefaultValidator,
                              "ID_CHOICE2");
    c.runAtStartup = Check(general, ID_CHECKBOX3, "ID_CHECKBOX3", "Run on Windows Startup", wxPoint(10, 45),
                           wxSize(358, 15), Face(9));
    c.startSavedHotspot = Check(general, ID_CHECKBOX2, "ID_CHECKBOX2", "Start Hotspot with program",
                                wxPoint(10, 70), wxSize(350, 13), Face(9));
    c.closeToTray =
        Check(general, ID_CHECKBOX5, "ID_CHECKBOX5", "Minimize to Tray at exit if a hotspot is active",
              wxPoint(10, 95), wxSize(390, 15), Face(9, "Arial"));
    c.autoRefreshClients =
        Check(general, ID_CHECKBOX7, "ID_CHECKBOX7", "Enable auto-refresh of connected clients list",
              wxPoint(10, 120), wxSize(358, 15), Face(9));
    c.checkUpdates = Check(general, ID_CHECKBOX4, "ID_CHECKBOX4", "Check for updates automatically",
                           wxPoint(10, 145), wxSize(358, 15), Face(9));
    // Uses the font the section inherited, where the boxes above name theirs. A change to the font
    // of the section list therefore reaches this box as well.
    c.autoRestart = Check(general, ID_CHECKBOX1, "ID_CHECKBOX1", "Restart hotspot when stopped unexpectedly",
                          wxPoint(10, 170), wxSize(342, 16), general->GetFont());
    c.resetWifi = Button(general, ID_BUTTON5, "ID_BUTTON5", "Reset WiFi configuration", geometry::kResetWifi);
    c.troubleshoot = Button(general, ID_BUTTON8, "ID_BUTTON8", "Troubleshooter...", geometry::kTroubleshoot);

    c.ipSection =
        new wxPanel(c.sections, ID_PANEL11, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL11");
    c.fixedAddress =
        Check(c.ipSection, ID_CHECKBOX6, "ID_CHECKBOX6", "Manually assign hotspot's local IP Address",
              wxPoint(10, 20), wxSize(358, 15), Face(9));
    // Starts empty, with its room already reserved by the geometry.
    c.fixedAddressInfo = Label(c.ipSection, ID_STATICTEXT8, "ID_STATICTEXT8", "",
                               PositionOf(geometry::kFixedAddressInfo), SizeOf(geometry::kFixedAddressInfo));
    c.fixedAddressInfo->SetFont(Face(9, "Arial"));

    // The Hotspot section: the mobile hotspot's band (greyed, with its reason beneath, where
    // Windows offers no choice) and the notice when a device joins.
    c.hotspotSection =
        new wxPanel(c.sections, ID_PANEL13, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL13");
    // Both labels keep their room whatever the language: Windows draws a line a few pixels wider
    // than the toolkit measures it, so a label sized to its text would cut its last letter.
    c.bandLabel = Label(c.hotspotSection, ID_STATICTEXT9, "ID_STATICTEXT9", "Wi-Fi band:", wxPoint(10, 18),
                        wxSize(192, 17), wxST_NO_AUTORESIZE);
    c.bandLabel->SetFont(Face(9));
    // This choice and the security choice below are created without items, so they have no
    // selection until they are filled.
    c.band = new wxChoice(c.hotspotSection, ID_CHOICE3, wxPoint(10, 38), wxSize(192, 25), 0, nullptr, 0,
                          wxDefaultValidator, "ID_CHOICE3");
    // Without automatic resizing the label keeps its full area when a reason is set or cleared. A
    // label that shrank around its empty text would leave a later reason no room.
    c.bandReason =
        Label(c.hotspotSection, ID_STATICTEXT10, "ID_STATICTEXT10", "", PositionOf(geometry::kBandReason),
              SizeOf(geometry::kBandReason), wxST_NO_AUTORESIZE);
    c.bandReason->SetFont(Face(9));
    c.joinNotice =
        Check(c.hotspotSection, ID_CHECKBOX8, "ID_CHECKBOX8", "Show a notice when a device joins",
              PositionOf(geometry::kJoinNoticeOption), SizeOf(geometry::kJoinNoticeOption), Face(9));
    // The security of the mobile hotspot (greyed, with its reason, before Windows 11 24H2).
    c.securityLabel = Label(c.hotspotSection, ID_STATICTEXT11, "ID_STATICTEXT11",
                            "Security:", PositionOf(geometry::kSecurityLabel),
                            SizeOf(geometry::kSecurityLabel), wxST_NO_AUTORESIZE);
    c.securityLabel->SetFont(Face(9));
    c.security =
        new wxChoice(c.hotspotSection, ID_CHOICE4, PositionOf(geometry::kSecurityChoice),
                     SizeOf(geometry::kSecurityChoice), 0, nullptr, 0, wxDefaultValidator, "ID_CHOICE4");
    c.securityReason =
        Label(c.hotspotSection, ID_STATICTEXT14, "ID_STATICTEXT14", "", PositionOf(geometry::kSecurityReason),
              SizeOf(geometry::kSecurityReason), wxST_NO_AUTORESIZE);
    c.securityReason->SetFont(Face(9));

    // Each option box by its OptionBox, with its label's text and the size it takes with it.
    c.optionBoxes = {
        {OptionBox::RunAtStartup, c.runAtStartup, text_entry::kRunAtStartupOption,
         geometry::kRelabelledOption},
        {OptionBox::StartSavedHotspot, c.startSavedHotspot, text_entry::kStartSavedHotspotOption, {}},
        {OptionBox::CloseToTray, c.closeToTray, text_entry::kCloseToTrayOption, geometry::kRelabelledOption},
        {OptionBox::AutoRefreshClients, c.autoRefreshClients, text_entry::kAutoRefreshOption,
         geometry::kRelabelledOption},
        {OptionBox::CheckUpdates, c.checkUpdates, text_entry::kCheckUpdatesOption,
         geometry::kRelabelledOption},
        {OptionBox::AutoRestart, c.autoRestart, text_entry::kAutoRestartOption, geometry::kRelabelledOption},
        {OptionBox::FixedAddress, c.fixedAddress, text_entry::kFixedAddressOption,
         geometry::kRelabelledOption},
        {OptionBox::JoinNotice, c.joinNotice, text_entry::kJoinNoticeOption,
         geometry::Size{geometry::kJoinNoticeOption.width, geometry::kJoinNoticeOption.height}},
    };

    // The order of these calls gives the sections their index in the tree. The panels were created
    // as children of the treebook, which AddPage requires. False means that the call does not ask
    // for the page to be selected.
    c.sections->AddPage(c.generalSection, "General", false);
    c.sections->AddPage(c.ipSection, "IP configuration", false);
    c.sections->AddPage(c.hotspotSection, "Hotspot", false);
    // The section list has no nesting: no room for expander buttons before the labels.
    c.sections->GetTreeCtrl()->SetIndent(0);
    c.sections->GetTreeCtrl()->SetSpacing(2);
}

void BuildAboutPage(wxNotebook* notebook, MainControls& c) {
    c.aboutPage =
        new wxPanel(notebook, ID_PANEL4, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL4");
    c.about = new wxHtmlWindow(c.aboutPage, ID_HTMLWINDOW1, wxPoint(0, 0), wxSize(496, 296),
                               wxHW_SCROLLBAR_AUTO, "ID_HTMLWINDOW1");
    // The view is drawn taller than the page it sits on; kept at that size its last lines could
    // never be scrolled into sight. It stays within the page.
    wxHtmlWindow* about = c.about;
    // The handler holds a plain pointer to the HTML view. That view is a child of the page whose
    // event is handled, so the two are destroyed together.
    c.aboutPage->Bind(wxEVT_SIZE, [about](wxSizeEvent& event) {
        const wxSize page = event.GetSize();
        // Shrinks with the page but does not grow past 496 by 296: a page of 480 by 260 gives a
        // view of that size, one of 600 by 400 leaves it at 496 by 296.
        about->SetSize(0, 0, std::min(496, page.x), std::min(296, page.y));
        // Lets the page's normal size handling run as well.
        event.Skip();
    });
}

}  // namespace

// The one definition of this font, used when the button is built and again at each relabelling.
wxFont StartStopFont() {
    return Face(9, "Arial", wxFONTWEIGHT_BOLD);
}

// Sets position and size in one step, with coordinates relative to the window's parent.
void Place(wxWindow* window, const geometry::Rect& rect) {
    window->SetSize(rect.x, rect.y, rect.width, rect.height);
}

// Fills `c` as it goes, and the page builders read back what they have just stored, so it should
// run once per window, before anything uses the controls.
void BuildMainWindow(wxFrame& frame, const Bitmaps& bitmaps, MainControls& c) {
    c.notebook = new wxNotebook(&frame, ID_NOTEBOOK1, wxDefaultPosition, wxDefaultSize, 0, "ID_NOTEBOOK1");
    // Must come before the page builders: controls inherit their parent's font when created, and
    // those that set none, such as the text fields, get this 10-point face.
    c.notebook->SetFont(Face(10, "Arial"));

    BuildConfigurationPage(c.notebook, bitmaps, c);
    BuildClientsPage(c.notebook, c);
    BuildSettingsPage(c.notebook, c);
    BuildAboutPage(c.notebook, c);
    // The page panels must already exist as the notebook's children. The order here is what
    // CurrentPage reports, from 0 for Configuration to 3 for About, so inserting a page shifts the
    // numbers after it.
    c.notebook->AddPage(c.configPage, "Configuration", false);
    c.notebook->AddPage(c.clientsPage, "Clients", false);
    c.notebook->AddPage(c.settingsPage, "Settings", false);
    c.notebook->AddPage(c.aboutPage, "About", false);

    c.statusBar = new wxStatusBar(&frame, ID_STATUSBAR1, 0, "ID_STATUSBAR1");
    c.statusBar->SetFont(Face(9));
    // Negative widths are shares of the bar, not pixels: of 350 usable pixels the first field gets
    // 320 and the second 30. ShowStatusMessage fits its text into the first.
    const int widths[] = {-32, -3};
    const int styles[] = {wxSB_NORMAL, wxSB_NORMAL};
    // The field count has to be set before the styles, which must be given for exactly that many
    // fields. Adding a field means extending both arrays and both counts.
    c.statusBar->SetFieldsCount(2, widths);
    c.statusBar->SetStatusStyles(2, styles);
}

}  // namespace skyvane
