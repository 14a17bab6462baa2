#include "core/engine/ScriptEngine.h"

#include "core/sharing/SharingCommand.h"

namespace skyvane {

std::wstring ScriptEnginePath(const std::wstring& systemFolder) {
    return systemFolder + L"\\cscript.exe";
}

std::optional<std::wstring> ConnectionScriptParameters(const std::wstring& scriptPath) {
    if (!IsSafeQuotedPath(scriptPath)) {
        return std::nullopt;
    }
    return L"//B //NoLogo \"" + scriptPath + L"\"";
}

}  // namespace skyvane
