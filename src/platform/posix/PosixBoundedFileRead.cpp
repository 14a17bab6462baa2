#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/BoundedFileRead.h"

namespace skyvane::platform {

FileRead ReadFileBounded(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK: a FIFO planted in the file's place must not hold the program up in open().
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ELOOP ? FileRead::NotAFile : FileRead::Missing;
    }
    struct stat info {};
    FileRead result = FileRead::Read;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = FileRead::NotAFile;
    } else if (static_cast<unsigned long long>(info.st_size) > limit) {
        result = FileRead::TooLarge;
    } else {
        // The size was looked at on this handle; a file that grows meanwhile is still cut at the
        // bound plus one byte, which tells that it grew past it.
        char buffer[65536];
        while (true) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
            if (bytes.size() > limit) {
                bytes.clear();
                result = FileRead::TooLarge;
                break;
            }
        }
    }
    close(fd);
    return result;
}

}  // namespace skyvane::platform
