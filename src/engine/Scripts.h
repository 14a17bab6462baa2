// The scripts the program carries inside itself, written out at every start, and the run of the
// connection-listing script.
#pragma once

#include <string>

namespace skyvane {

class HiddenRunner;

// Resource ids of the scripts.
inline constexpr int kSharingScriptResource = 2;        // ics.vbs
inline constexpr int kConnectionScriptResource = 3;     // lconn.vbs
inline constexpr int kMobileHotspotScriptResource = 4;  // mhotspot.ps1

class Scripts {
public:
    Scripts(std::string appDataFolder, HiddenRunner& runner);

    // Creates the application-data folder (one level) and writes every script, replacing old
    // copies. Failures are silent; later runs simply find no script.
    void ExtractScripts();

    // Runs lconn.vbs in the application-data folder (its conn.txt lands there) and pauses
    // `pauseMs`. False at once when the script is not there.
    bool RunConnectionScript(int pauseMs);

    // True only while RunConnectionScript waits; the monitor holds its restart meanwhile.
    bool ScriptRunning() const { return scriptRunning_; }

    const std::string& AppDataFolder() const { return appDataFolder_; }
    std::string SharingScriptPath() const { return appDataFolder_ + "ics.vbs"; }
    std::string ConnectionScriptPath() const { return appDataFolder_ + "lconn.vbs"; }
    std::string MobileHotspotScriptPath() const { return appDataFolder_ + "mhotspot.ps1"; }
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
