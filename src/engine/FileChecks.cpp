#include "engine/FileChecks.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace skyvane {

bool IsDirectory(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool IsReadableFile(const std::string& path) {
    if (IsDirectory(path)) {
        return false;  // Linux opens a directory for reading; Windows does not
    }
    std::ifstream stream(path, std::ios::binary);
    return stream.good();
}

}  // namespace skyvane
