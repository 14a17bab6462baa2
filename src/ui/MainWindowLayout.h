// Builds the main window's fixed layout: every control at its place, with its font and style.
#pragma once

#include <wx/font.h>

class wxFrame;

namespace skyvane {

struct Bitmaps;
struct MainControls;

// Creates the controls of `frame` in their order (the status box before the configuration
// fields, each notebook page added once its controls exist, the status bar last) and fills
// `controls`. Every check box starts unchecked.
void BuildMainWindow(wxFrame& frame, const Bitmaps& bitmaps, MainControls& controls);

// Arial 9 bold: the start/stop button's face.
wxFont StartStopFont();

}  // namespace skyvane
