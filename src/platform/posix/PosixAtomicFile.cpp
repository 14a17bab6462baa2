// A save holds an exclusive lock on its temporary file from creation to rename. The lock dies
// with the process, so a temporary file whose lock can be taken belongs to a save that was
// killed, and the next save may delete it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/AtomicFile.h"

namespace skyvane::platform {
namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

void RemoveAbandonedTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = name + kPartialFileMark;
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const int fd = openat(dirFd, candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            unlinkat(dirFd, candidate.c_str(), 0);
        }
        close(fd);
    }
    closedir(dir);
}

// Makes the rename durable: until the folder's entry reaches the disk, a power cut can bring
// back the old name or, on some file systems, an empty file.
void FlushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
    std::string folder;
    std::string name;
    SplitPath(path, folder, name);
    RemoveAbandonedTemporaries(folder, name);

    std::string temp = path + kPartialFileMark + "XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Between mkostemp and flock another save could take the lock and delete this file; the
    // rename below then fails and the previous file stays, which is the safe outcome.
    const bool written =
        flock(fd, LOCK_EX) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    // The lock is released only by the close after the rename, so no other save takes the file.
    const bool renamed = written && rename(temp.c_str(), path.c_str()) == 0;
    if (!renamed) {
        unlink(temp.c_str());
        close(fd);
        return false;
    }
    FlushFolder(folder);
    close(fd);
    return true;
}

}  // namespace skyvane::platform
