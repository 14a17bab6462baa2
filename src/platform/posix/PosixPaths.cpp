/*
 * Works out the program's own path and its data folders from /proc, environment variables and the
 * simulated machine's root. Folder creation errors are dropped, so a returned path may not exist.
 * SettingsFolder builds on XdgConfigHome and supplies a fallback when that is empty.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ProductSettings.h"
#include "platform/Paths.h"
#include "platform/posix/PosixSimhost.h"
#include "store/HostStore.h"

namespace skyvane::platform {

const char kPathSeparator = '/';

std::string ExecutablePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return {};
    }
    // readlink writes no terminating null, so the returned length bounds the string.
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string AppDataFolder() {
    std::string base;
    if (const char* appData = std::getenv("AppData"); appData != nullptr && *appData != '\0') {
        base = appData;
    } else {
        // The simulated machine's user profile, so every simulated host has its own.
        base = skyvane::simhost::HostRoot() + "/Users/user/AppData/Roaming";
    }
    if (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    // Windows always has the AppData folder; the simulated profile gets it on first use.
    std::error_code ignored;
    // Creates only the parent; the product's own subfolder is left to the caller.
    std::filesystem::create_directories(base, ignored);
    return base + "/" + product::kName + "/";
}

std::string SystemFolder() {
    return "C:\\Windows\\System32";
}

bool IsProtectedProgramFolder(const std::string& executablePath) {
    const std::size_t slash = executablePath.find_last_of('/');
    // "/opt/x/app" gives "/opt/x"; for "/app" the slash is at 0 and one character is kept, giving
    // "/".
    const std::string folder =
        slash == std::string::npos ? "." : executablePath.substr(0, slash == 0 ? 1 : slash);
    struct stat info {};
    // lstat does not follow a link, so a folder that is itself a link answers false.
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == 0 &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string XdgConfigHome() {
    // A relative value is ignored, as the XDG rules ask, and HOME decides.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
        return config;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.config";
    }
    return {};
}

std::string SettingsFolder() {
    std::string base = XdgConfigHome();
    if (base.empty()) {
        base = "/tmp";
    }
    std::string folder = base + "/skyvane/";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Repeated on each call, which also narrows an already existing folder to 0700.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    return folder;
}

}  // namespace skyvane::platform
