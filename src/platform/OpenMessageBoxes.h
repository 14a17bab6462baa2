// The program's own modal message boxes, closed from outside their loop: an end of the program
// (a signal, the tray's Close, the session's end) must not wait for the user's OK, and a native
// box's loop does not end when the window behind it goes.
#pragma once

namespace skyvane::platform {

// Answers every message box of the GUI thread that is open now, as its OK would.
void CloseOpenMessageBoxes();

}  // namespace skyvane::platform
