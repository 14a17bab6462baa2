/*
 * Stores the opt-out as a "0" value and withdraws it by deleting that value; neither reports a
 * failure.
 */
#include "settings/UpdateDialogChoice.h"

#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"

namespace skyvane {

void StoreUpdateDialogOff() {
    WriteRegistryString(ProgramKeyPath(), kShowUpdateDialogValue, L"0");
}

void AllowUpdateDialogAgain() {
    DeleteRegistryValue(ProgramKeyPath(), kShowUpdateDialogValue);
}

}  // namespace skyvane
