// The simulated host's ProgramData. Its "administrators" are the account the program runs as,
// so the folder must be that account's, a real folder, and writable by nobody else.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "ProductSettings.h"
#include "platform/ProtectedFolder.h"
#include "store/HostStore.h"

namespace skyvane::platform {
namespace {

std::string WithoutSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

bool IsTrusted(const std::string& folder) {
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool Create(const std::string& folder) {
    if (mkdir(folder.c_str(), 0755) != 0) {
        return false;
    }
    // mkdir's mode passes through the umask; the folder's own must be exact.
    return chmod(folder.c_str(), 0755) == 0 && IsTrusted(folder);
}

// Out of the way without looking inside: a link goes itself, a folder keeps what it holds under
// another name, for whoever wants to see what was planted.
bool SetAside(const std::string& folder) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISDIR(info.st_mode)) {
        return unlink(folder.c_str()) == 0;
    }
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = folder + ".untrusted-" + std::to_string(n);
        struct stat taken {};
        if (lstat(aside.c_str(), &taken) != 0 && rename(folder.c_str(), aside.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string ProtectedDataFolder() {
    // As with AppData, the variable stands for the folder Windows names, so tests can give it
    // blanks or an ampersand; otherwise the simulated machine's own.
    std::string base = skyvane::simhost::HostRoot() + "/ProgramData";
    if (const char* programData = std::getenv("ProgramData"); programData != nullptr && *programData == '/') {
        base = programData;
        while (base.size() > 1 && base.back() == '/') {
            base.pop_back();
        }
    }
    // Windows always has ProgramData; the simulated machine gets it on first use.
    std::error_code ignored;
    std::filesystem::create_directories(base, ignored);
    return base + "/" + product::kName + "/";
}

FolderCheck EnsureProtectedFolder(const std::string& path) {
    const std::string folder = WithoutSeparator(path);
    if (IsTrusted(folder)) {
        return FolderCheck::Trusted;
    }
    if (!SetAside(folder) || !Create(folder)) {
        return FolderCheck::Refused;
    }
    return FolderCheck::Recreated;
}

}  // namespace skyvane::platform
