/*
 * Builds the batch file's arguments, then wraps them and the script path into one cmd line. An
 * unfit connection name costs only the second argument; an unfit path gives up the whole command.
 */
#include "core/settings/ResetScript.h"

#include "core/sharing/SharingCommand.h"

namespace skyvane {

std::wstring ResetScriptParameters(const std::wstring& connectionName) {
    if (connectionName.empty() || !IsSafeScriptArgument(connectionName)) {
        return L"r";
    }
    return L"r \"" + connectionName + L"\"";
}

std::optional<std::wstring> ResetScriptCommandParameters(const std::wstring& scriptPath,
                                                         const std::wstring& connectionName) {
    if (!IsSafeQuotedPath(scriptPath)) {
        return std::nullopt;
    }
    // An accepted path C:\x y.bat with an empty name gives: /d /c ""C:\x y.bat" r"
    return L"/d /c \"\"" + scriptPath + L"\" " + ResetScriptParameters(connectionName) + L"\"";
}

}  // namespace skyvane
