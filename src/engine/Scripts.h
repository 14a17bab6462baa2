// The scripts the program carries inside itself, written out at every start, and the run of the
// connection-listing script.
//
// They live in the protected data folder (platform/ProtectedFolder.h), which is checked before
// each use, and each is written again from the program's own bytes right before it runs: what
// runs as administrator is always what the program carries. A .vbs runs by its engine,
// cscript.exe by its full path, never through the file association, which the user's own
// (HKCU) choice overrides.
#pragma once

#include <string>

namespace skyvane {

class HiddenRunner;

// Resource ids of the scripts.
inline constexpr int kSharingScriptResource = 2;     // ics.vbs
inline constexpr int kConnectionScriptResource = 3;  // lconn.vbs
inline constexpr int kResetScriptResource = 5;       // reset.bat

class Scripts {
public:
    Scripts(std::string dataFolder, HiddenRunner& runner);

    // Makes sure of the data folder and writes every script, replacing old copies (never through
    // a link). Failures are silent; later runs simply find no script.
    void ExtractScripts();

    // The data folder may be used: it is the administrators' own (made anew, with the scripts
    // written again, when it was not). False when it cannot be trusted.
    bool PrepareFolder();

    // Writes script resource `id` to `path` again, right before it runs, so that whatever is
    // there now never runs. False when the folder cannot be trusted, the script is not there (as
    // when a virus scanner took it) or it cannot be written.
    bool RefreshScript(const std::string& path, int id);

    // Runs lconn.vbs in the data folder (its conn.txt lands there) and pauses `pauseMs`. False at
    // once when the script is not there.
    bool RunConnectionScript(int pauseMs);

    // True only while RunConnectionScript waits; the monitor holds its restart meanwhile.
    bool ScriptRunning() const { return scriptRunning_; }

    const std::string& DataFolder() const { return appDataFolder_; }
    std::string SharingScriptPath() const { return appDataFolder_ + "ics.vbs"; }
    std::string ConnectionScriptPath() const { return appDataFolder_ + "lconn.vbs"; }
    std::string ConnectionListPath() const { return appDataFolder_ + "conn.txt"; }
    std::string SharingOutputPath() const { return appDataFolder_ + "ics_out"; }

private:
    std::string appDataFolder_;
    HiddenRunner& runner_;
    bool scriptRunning_ = false;
};

// Writes RCDATA resource `id` to `path`, replacing the file; false on any failure.
bool WriteResourceToFile(const std::string& path, int id);

}  // namespace skyvane
