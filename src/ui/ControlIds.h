// Window ids of the main window's controls. Handlers are bound by these ids, and every control
// also carries its id's name as its window name ("ID_BUTTON7"), so it can be found by name.
#pragma once

#include <wx/defs.h>

namespace skyvane {

enum ControlId : int {
    ID_NOTEBOOK1 = wxID_HIGHEST + 100,
    ID_PANEL1,
    ID_PANEL6,
    ID_BITMAPBUTTON4,
    ID_STATICTEXT12,
    ID_BUTTON3,
    ID_STATICTEXT1,
    ID_TEXTCTRL1,
    ID_STATICTEXT2,
    ID_TEXTCTRL2,
    ID_BITMAPBUTTON2,
    ID_BITMAPBUTTON3,
    ID_STATICTEXT4,
    ID_STATICTEXT3,
    ID_CHOICE1,
    ID_BITMAPBUTTON1,
    ID_BUTTON7,
    ID_BUTTON6,
    ID_PANEL2,
    ID_STATICTEXT13,
    ID_STATICTEXT6,
    ID_STATICTEXT7,
    ID_BUTTON4,
    ID_GRID1,
    ID_PANEL3,
    ID_TREEBOOK2,
    ID_PANEL12,
    ID_STATICTEXT5,
    ID_CHOICE2,
    ID_CHECKBOX3,
    ID_CHECKBOX2,
    ID_CHECKBOX5,
    ID_CHECKBOX7,
    ID_CHECKBOX4,
    ID_CHECKBOX1,
    ID_BUTTON5,
    ID_PANEL11,
    ID_CHECKBOX6,
    ID_STATICTEXT8,
    ID_PANEL4,
    ID_HTMLWINDOW1,
    ID_STATUSBAR1,
    ID_PANEL13,
    ID_STATICTEXT9,
    ID_CHOICE3,
    ID_STATICTEXT10,
    ID_CHECKBOX8,
    ID_BUTTON8,  // the Application section's "Troubleshooter..."
    ID_STATICTEXT11,
    ID_CHOICE4,
    ID_STATICTEXT14,
};

}  // namespace skyvane
