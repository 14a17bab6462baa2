/*
 * Unpacks the scripts embedded in the program into the application-data folder and runs one of
 * them hidden. ExtractScripts has to come before RunConnectionScript, which looks for its script
 * on disk and gives up if it can't be read. File names are appended directly to the folder string,
 * so that string must end with a separator.
 */
#include "engine/Scripts.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/FileChecks.h"
#include "engine/HiddenRunner.h"
#include "platform/CodePage.h"
#include "platform/Resources.h"

namespace skyvane {

Scripts::Scripts(std::string appDataFolder, HiddenRunner& runner)
    : appDataFolder_(std::move(appDataFolder)), runner_(runner) {}

// The resource is loaded before the file is opened, because opening truncates: a missing resource
// leaves an old copy intact.
bool WriteResourceToFile(const std::string& path, int id) {
    std::string bytes;
    if (!platform::LoadRcData(id, bytes)) {
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.good();
}

void Scripts::ExtractScripts() {
    if (!IsDirectory(appDataFolder_)) {
        std::error_code ignored;
        std::filesystem::create_directory(appDataFolder_, ignored);
    }
    WriteResourceToFile(SharingScriptPath(), kSharingScriptResource);
    WriteResourceToFile(ConnectionScriptPath(), kConnectionScriptResource);
    WriteResourceToFile(MobileHotspotScriptPath(), kMobileHotspotScriptResource);
}

bool Scripts::RunConnectionScript(int pauseMs) {
    if (!IsReadableFile(ConnectionScriptPath())) {
        return false;
    }
    scriptRunning_ = true;
    runner_.RunHiddenAndWait(L"open", platform::FromSystemCodePage(ConnectionScriptPath()), L"",
                             platform::FromSystemCodePage(appDataFolder_), pauseMs);
    scriptRunning_ = false;
    return true;
}

}  // namespace skyvane
