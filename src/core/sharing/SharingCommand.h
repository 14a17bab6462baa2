// The parameters that carry connection names to the sharing script.
//
// Connection names come from Windows and the user may have typed almost anything into them.
// The synchronous run goes through "cmd /d /c", where each name sits inside double quotes: there
// cmd leaves & | < > ( ) ^ alone, but a double quote ends the quoting, %NAME% is expanded even
// inside quotes, and a line break ends the command. A name holding any of those could change
// what the line does, so it is refused rather than altered (an altered name would share some
// other connection or none). The exit run starts the script host directly, where a double quote
// would still split the arguments differently; the same test applies there.
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// False when `text` holds a double quote, a percent sign or a character below U+0020, or ends
// with a backslash.
bool IsSafeScriptArgument(const std::wstring& text);

// A path that can stand inside double quotes on a cmd line: no quote, no percent sign, no
// control character, not empty, no backslash at its end.
bool IsSafeQuotedPath(const std::wstring& path);

// /d /c ""<engine>" //NoLogo "<script>" "<internet>" "<hotspot>" <enable>>"<output>"", for the
// cmd run that waits and keeps the script's console output in `outputPath`. Not in batch mode
// (//B): that silences the script's WScript.Echo, whose line is the answer read. The outer
// quotes are cmd's /c rule for a line that begins with a quoted program. Nullopt when a name,
// the switch text or a path is not safe.
std::optional<std::wstring> SharingCommandParameters(
    const std::wstring& enginePath, const std::wstring& scriptPath, const std::wstring& outputPath,
    const std::wstring& internetName, const std::wstring& hotspotName, const std::wstring& enable);

// //B //NoLogo "<script>" "<internet>" "<hotspot>" "false": the script host's parameters for the
// switch-off at exit, whose answer nobody reads. Nullopt when a name or the path is not safe.
std::optional<std::wstring> SharingOffParameters(const std::wstring& scriptPath,
                                                 const std::wstring& internetName,
                                                 const std::wstring& hotspotName);

}  // namespace skyvane
