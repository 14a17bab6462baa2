#include "settings/UpdateDialogChoice.h"

#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"

namespace skyvane {

void StoreUpdateDialogOff() {
    WriteRegistryString(ProgramKeyPath(), L"ShowUpdateDialog", L"0");
}

}  // namespace skyvane
