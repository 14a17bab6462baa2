// The update dialog's "Don't show this message any more", kept in the program key.
#pragma once

namespace skyvane {

// Sets "ShowUpdateDialog" to "0": from the next run on, an announced update only changes the
// About page. The Wi-Fi reset deletes the value again.
void StoreUpdateDialogOff();
// Deletes the value: the dialog is offered again from the next run on (the Wi-Fi reset).
void AllowUpdateDialogAgain();

}  // namespace skyvane
