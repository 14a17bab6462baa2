// How a .vbs is run: by the console script host, by its full path in the system folder, never
// by opening the file, which runs whatever the .vbs association names (and a user's own choice
// under HKCU comes before the machine's).
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// "<systemFolder>\cscript.exe".
std::wstring ScriptEnginePath(const std::wstring& systemFolder);

// //B //NoLogo "<script>": the connection listing, which answers in its file, not on the console
// (batch mode also keeps a script error from waiting for a click nobody can give).
std::optional<std::wstring> ConnectionScriptParameters(const std::wstring& scriptPath);

}  // namespace skyvane
