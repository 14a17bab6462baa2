/*
 * A single server thread polls the listening socket and a wake pipe, and answers one connection at
 * a time with the reply stored for its path. The test's thread stores replies and reads the
 * recorded paths, so both sides share them under one mutex. Destruction wakes the thread through
 * the pipe and joins it before any descriptor is closed.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace skyvane::test {
namespace {

int BoundLoopbackSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot bind a loopback socket");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    // The port arrives in network byte order: 8080 is stored as the bytes 1F 90, which a
    // little-endian machine would read as 36895 without the conversion.
    port = ntohs(address.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // `send` may take only a part, so the loop goes on from `done`. MSG_NOSIGNAL turns a
        // client that has hung up into an error instead of a SIGPIPE that would end the test
        // program.
        const ssize_t n = send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = BoundLoopbackSocket(port_);
    if (listen(listener_, 16) != 0 || pipe2(wake_, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    // Started last, because Run uses the listener and the pipe at once.
    thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 'x';
    (void)!write(wake_[1], &stop, 1);
    thread_.join();
    for (int fd : parked_) {
        close(fd);
    }
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

void LoopbackHttpServer::Serve(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int LoopbackHttpServer::ClosedPort() {
    int port = 0;
    close(BoundLoopbackSocket(port));
    return port;
}

void LoopbackHttpServer::Run() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            continue;
        }
        // Checked before the listener, so a stop wins over a connection that is waiting as well.
        if (fds[1].revents != 0) {
            return;
        }
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            Answer(connection);
        }
    }
}

void LoopbackHttpServer::Answer(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd fd{connection, POLLIN, 0};
        // Each wait is bounded to two seconds, since a client that sends nothing would otherwise
        // hold up the only thread. Whatever has arrived by then is used.
        if (poll(&fd, 1, 2000) <= 0) {
            break;
        }
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET <path> HTTP/1.1"
    const std::size_t start = request.find(' ') + 1;
    // For "GET /a HTTP/1.1" `start` is 4 and the next space is at 6, which gives "/a". Without any
    // space, npos + 1 wraps to 0 and the whole text counts as the path.
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply{404, "not here\n", "", false};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the reply goes out, so a client that has its answer finds its path in
        // Requests().
        requests_.push_back(path);
        if (const auto found = replies_.find(path); found != replies_.end()) {
            reply = found->second;
        }
        if (reply.silent) {
            // The descriptor stays open until the destructor closes it, while the thread goes on
            // to other connections.
            parked_.push_back(connection);
            return;
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                       std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
    if (!reply.location.empty()) {
        head += "Location: " + reply.location + "\r\n";
    }
    WriteAll(connection, head + "\r\n" + reply.body);
    shutdown(connection, SHUT_WR);
    close(connection);
}

}  // namespace skyvane::test
