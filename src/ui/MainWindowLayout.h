// Builds the main window's fixed layout: every control at its place, with its font and style.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

#include "core/ui/WindowGeometry.h"

class wxCheckBox;
class wxFrame;
class wxWindow;

namespace skyvane {

struct Bitmaps;
struct MainControls;

// Creates the controls of `frame` in their order (the status box before the configuration
// fields, each notebook page added once its controls exist, the status bar last) and fills
// `controls`. Every check box starts unchecked.
void BuildMainWindow(wxFrame& frame, const Bitmaps& bitmaps, MainControls& controls);

// A face of the layout: `faceName` empty means the sans-serif default (Arial).
wxFont Face(int points, const char* faceName = "", wxFontWeight weight = wxFONTWEIGHT_NORMAL);

// Sizes a check box, keeping at least the height the toolkit needs to draw its box.
void SetCheckBoxSize(wxCheckBox* box, int width, int height);

// Arial 9 bold: the start/stop button's face.
wxFont StartStopFont();

// A place of the layout as the toolkit takes it.
inline wxPoint PositionOf(const geometry::Rect& rect) {
    return {rect.x, rect.y};
}
inline wxSize SizeOf(const geometry::Rect& rect) {
    return {rect.width, rect.height};
}
inline wxRect WxRect(const geometry::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Moves and sizes `window` to `rect`.
void Place(wxWindow* window, const geometry::Rect& rect);

}  // namespace skyvane
