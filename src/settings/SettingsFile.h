// The settings file (settings.dat) and the diagnostic file (wlan_info.txt): read once while the
// main window is built, written once when the program really ends.
//
// Where they live: beside the executable on Windows; $XDG_CONFIG_HOME/skyvane/ (else
// ~/.config/skyvane/) on Linux. Both are replaced whole: a temporary file in the same folder is
// written, flushed to disk and renamed over the old one, so a crash or a full disk leaves the
// previous file as it was.
#pragma once

#include <string>

#include "core/settings/SettingsTable.h"
#include "platform/AtomicFile.h"

namespace skyvane {

class InternetSourcePicker;
class Screen;

// Appended to the settings file's name for the copy of a file this run could not use.
inline constexpr const char* kUnreadableSettingsSuffix = ".bad";

// Start-up: the settings file when it can be read, else the defaults; then ID_CHECKBOX1 follows
// the automatic-restart option. The language is applied afterwards by the caller. A file that
// cannot be opened is first moved aside to settings.dat.bad, and the status bar says so.
void LoadSettingsOrDefaults(Screen& screen, InternetSourcePicker& internetSource);

// Reads the record into the controls and options; fields missing from the file are left as they
// are (an older version's file), and items missing from it take their first-run value. A file
// with bytes but no field at all (ClassifySettingsFile) is copied to settings.dat.bad, the status
// bar says so, and only the language index goes to 0.
void LoadSettings(Screen& screen, InternetSourcePicker& internetSource);

// First run: the name "my.Hotspot", a fresh random password, the first internet source, and each
// box of the settings table at its first-run value with its option.
void ApplyDefaultSettings(Screen& screen);

// Writes `record`, with `password` protected in field 2. False when the file could not be
// replaced (the previous one is then untouched). When the password cannot be protected, the
// protected one already in the file is written again; with none, the field stays empty and the
// status bar says the password was not saved.
bool SaveSettings(Screen& screen, SettingsRecord record, const std::wstring& password);

// Exit: replaces wlan_info.txt with the last driver report, brings each option in line with its
// box, and saves what the window holds.
bool SaveSettingsFromWindow(Screen& screen, const InternetSourcePicker& internetSource);

// After the program's first listing: the internet source the settings file named, chosen now.
void ApplyHeldInternetSource(Screen& screen, InternetSourcePicker& internetSource);

// The internet-source field for the choice's selection: "_auto*", "_none*" or the item's text
// (the file's own value while the first listing is still to come).
std::wstring InternetSourceSettingText(const Screen& screen, const InternetSourcePicker& internetSource);

// Both files are written through the platform's whole-file replacement.
using platform::ReplaceFileContents;

}  // namespace skyvane
