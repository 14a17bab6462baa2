#include "engine/HelperLocation.h"

#include "platform/AtomicFile.h"
#include "platform/BoundedFileRead.h"
#include "platform/ProtectedFolder.h"
#include "platform/Resources.h"

namespace skyvane {

std::string MobileHotspotHelperPath() {
    return platform::ProtectedDataFolder() + kMobileHotspotHelperName;
}

bool PlaceMobileHotspotHelper() {
    if (platform::EnsureProtectedFolder(platform::ProtectedDataFolder()) == platform::FolderCheck::Refused) {
        return false;
    }
    std::string carried;
    if (!platform::LoadRcData(kMobileHotspotHelperResource, carried) || carried.empty()) {
        return false;
    }
    const std::string path = MobileHotspotHelperPath();
    std::string present;
    // Never through a link, and never more than the helper's own size.
    if (platform::ReadFileBounded(path, carried.size(), present) == platform::FileRead::Read &&
        present == carried) {
        return true;
    }
    // A new file renamed into place: whatever was there (a link too) is replaced, never written
    // through.
    return platform::ReplaceFileContents(path, carried);
}

}  // namespace skyvane
