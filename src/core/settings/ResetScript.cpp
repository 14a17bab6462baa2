#include "core/settings/ResetScript.h"

#include "core/sharing/SharingCommand.h"

namespace skyvane {

std::wstring ResetScriptParameters(const std::wstring& connectionName) {
    if (connectionName.empty() || !IsSafeScriptArgument(connectionName)) {
        return L"r";
    }
    return L"r \"" + connectionName + L"\"";
}

}  // namespace skyvane
