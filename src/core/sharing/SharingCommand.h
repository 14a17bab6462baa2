// The parameters that carry connection names to the sharing script.
//
// Connection names come from Windows and the user may have typed almost anything into them.
// The synchronous run goes through "cmd /d /c", where each name sits inside double quotes: there
// cmd leaves & | < > ( ) ^ alone, but a double quote ends the quoting, %NAME% is expanded even
// inside quotes, and a line break ends the command. A name holding any of those could change
// what the line does, so it is refused rather than altered (an altered name would share some
// other connection or none). The exit run opens the script directly, where a double quote would
// still split the arguments differently; the same test applies there.
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// False when `text` holds a double quote, a percent sign or a character below U+0020, or ends
// with a backslash.
bool IsSafeScriptArgument(const std::wstring& text);

// A path that can stand inside double quotes on a cmd line: no quote, no percent sign, no
// control character, not empty.
bool IsSafeQuotedPath(const std::wstring& path);

// "/d /c cscript "<script>" "<internet>" "<hotspot>" <enable>>"<output>"", for the cmd run that
// waits and keeps the script's console output in `outputPath`. Nullopt when a name, the switch
// text or a path is not safe.
std::optional<std::wstring> SharingCommandParameters(const std::wstring& scriptPath,
                                                     const std::wstring& outputPath,
                                                     const std::wstring& internetName,
                                                     const std::wstring& hotspotName,
                                                     const std::wstring& enable);

// ""<internet>" "<hotspot>" "false"": the parameters for opening the script directly at exit.
// nullopt when a name is not safe.
std::optional<std::wstring> SharingOffParameters(const std::wstring& internetName,
                                                 const std::wstring& hotspotName);

}  // namespace skyvane
