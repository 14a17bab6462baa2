// One copy per simulated machine and user: a lock file held with flock under the simulated
// host's folder (the kernel releases it when the process dies, so a crash never blocks the next
// start), and an abstract-namespace socket on which the first copy hears "activate".
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <glib-unix.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/SingleInstance.h"
#include "store/HostStore.h"

namespace skyvane::platform {
namespace {

// The run folder is made on demand; when it already exists mkdir fails and the result is ignored.
// If it cannot be made at all, the open in AcquireInstanceLock fails and reports that.
std::string LockPath(const std::string& name) {
    const std::string folder = skyvane::simhost::HostRoot() + "/run";
    mkdir(folder.c_str(), 0700);
    return folder + "/" + name + ".lock";
}

// Abstract socket names need no file and vanish with the process; the host folder keeps
// separate simulated machines apart.
sockaddr_un SocketAddress(const std::string& name, socklen_t& length) {
    // Byte 0 of sun_path stays NUL, which marks the name as abstract, so the key is copied from
    // byte 1. Abstract names are compared over their full length, so the length counts only the
    // bytes used: a 10-byte key gives 2 + 1 + 10 = 13 on Linux.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string key = name + "@" + std::to_string(std::hash<std::string>{}(LockPath(name)));
    const std::size_t used = std::min(key.size(), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, key.data(), used);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + used);
    return address;
}

// Owns the lock descriptor from construction; the listening socket exists only once
// ServeActivation has succeeded.
class PosixInstanceLock : public InstanceLock {
public:
    PosixInstanceLock(std::string name, int lockFd) : name_(std::move(name)), lockFd_(lockFd) {}
    ~PosixInstanceLock() override { Release(); }

    // A second call only swaps the callback. When the socket cannot be set up the lock is still
    // held, and a later call tries again.
    void ServeActivation(std::function<void()> onActivate) override {
        onActivate_ = std::move(onActivate);
        if (listenFd_ >= 0) {
            return;
        }
        listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        socklen_t length = 0;
        sockaddr_un address = SocketAddress(name_, length);
        if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listenFd_, 4) != 0) {
            CloseListener();
            return;
        }
        sourceId_ = g_unix_fd_add(listenFd_, G_IO_IN, &PosixInstanceLock::OnReadable, this);
    }

    // Can be called repeatedly, and the destructor calls it too. The listener goes before the
    // lock, so a copy that then wins the lock finds the socket name free.
    void Release() override {
        CloseListener();
        if (lockFd_ >= 0) {
            close(lockFd_);
            lockFd_ = -1;
        }
    }

private:
    static gboolean OnReadable(gint fd, GIOCondition /*condition*/, gpointer data) {
        auto* self = static_cast<PosixInstanceLock*>(data);
        // The connection itself is the message, so nothing is read from it. The listener is
        // non-blocking, so accept4 returns -1 instead of stalling the main loop when no client is
        // waiting.
        const int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            close(client);
            if (self->onActivate_) {
                self->onActivate_();
            }
        }
        return G_SOURCE_CONTINUE;
    }

    void CloseListener() {
        // The source goes before the descriptor is closed, or the main loop would poll a closed or
        // reused number.
        if (sourceId_ != 0) {
            g_source_remove(sourceId_);
            sourceId_ = 0;
        }
        if (listenFd_ >= 0) {
            close(listenFd_);
            listenFd_ = -1;
        }
    }

    std::string name_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    guint sourceId_ = 0;
    std::function<void()> onActivate_;
};

}  // namespace

// Null with alreadyRunning false means the lock could not be tried or failed for another reason;
// only a lock held elsewhere sets it to true.
std::unique_ptr<InstanceLock> AcquireInstanceLock(const std::string& name, bool& alreadyRunning) {
    alreadyRunning = false;
    const int fd = open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it.
        alreadyRunning = errno == EWOULDBLOCK;
        close(fd);
        return nullptr;
    }
    return std::make_unique<PosixInstanceLock>(name, fd);
}

bool ActivateRunningInstance(const std::string& name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    socklen_t length = 0;
    sockaddr_un address = SocketAddress(name, length);
    // The kernel completes the connect from the listen backlog, so true means a copy is listening,
    // not that its callback has run.
    const bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    return sent;
}

}  // namespace skyvane::platform
