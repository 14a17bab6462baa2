#include "engine/Scripts.h"

#include "core/engine/ScriptEngine.h"
#include "engine/HiddenRunner.h"
#include "platform/AtomicFile.h"
#include "platform/BoundedFileRead.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "platform/Resources.h"

namespace skyvane {

Scripts::Scripts(std::string dataFolder, HiddenRunner& runner)
    : appDataFolder_(std::move(dataFolder)), runner_(runner) {}

bool WriteResourceToFile(const std::string& path, int id) {
    std::string bytes;
    if (!platform::LoadRcData(id, bytes)) {
        return false;
    }
    // A new file renamed into place: a link planted under the name is replaced, never written
    // through.
    return platform::ReplaceFileContents(path, bytes);
}

void Scripts::ExtractScripts() {
    if (platform::EnsureProtectedFolder(appDataFolder_) == platform::FolderCheck::Refused) {
        return;
    }
    WriteResourceToFile(SharingScriptPath(), kSharingScriptResource);
    WriteResourceToFile(ConnectionScriptPath(), kConnectionScriptResource);
}

bool Scripts::PrepareFolder() {
    switch (platform::EnsureProtectedFolder(appDataFolder_)) {
        case platform::FolderCheck::Trusted:
            return true;
        case platform::FolderCheck::Recreated:
            // Whatever was there went aside with the untrusted folder; the scripts are the program's.
            ExtractScripts();
            return true;
        case platform::FolderCheck::Refused:
            break;
    }
    return false;
}

bool Scripts::RefreshScript(const std::string& path, int id) {
    if (!PrepareFolder()) {
        return false;
    }
    std::string ignored;
    if (platform::ReadFileBounded(path, 0, ignored) == platform::FileRead::Missing) {
        return false;
    }
    return WriteResourceToFile(path, id);
}

bool Scripts::RunConnectionScript(int pauseMs) {
    if (!RefreshScript(ConnectionScriptPath(), kConnectionScriptResource)) {
        return false;
    }
    const auto parameters = ConnectionScriptParameters(platform::FromSystemCodePage(ConnectionScriptPath()));
    if (!parameters) {
        return false;
    }
    scriptRunning_ = true;
    runner_.RunHiddenAndWait(L"open",
                             ScriptEnginePath(platform::FromSystemCodePage(platform::SystemFolder())),
                             *parameters, platform::FromSystemCodePage(appDataFolder_), pauseMs);
    scriptRunning_ = false;
    return true;
}

}  // namespace skyvane
