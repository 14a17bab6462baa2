// Windows' sockets before the rest of Windows, which would otherwise bring the old ones.
#include <winsock2.h>

#include "ListenerClient.h"

#include <cstdlib>
#include <cstring>

namespace skyvane::wine_stage {
namespace {

// Sends length-prefixed requests over one TCP connection per command line and reads the answer
// back in the same framing. send may take fewer bytes than it is offered, so the loop carries on
// from `sent` until all are gone.
bool SendAll(SOCKET s, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const int n = send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// recv returns whatever has arrived, perhaps part of a frame; 0 means the peer closed, which fails
// here because bytes are still owed.
bool ReceiveAll(SOCKET s, std::string& bytes, std::size_t size) {
    bytes.assign(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const int n = recv(s, bytes.data() + got, static_cast<int>(size - got), 0);
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// The length goes out in the machine's own byte order: on a little-endian one "run" becomes 03 00
// 00 00 and its three letters, seven bytes.
std::string Framed(const std::string& bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    return std::string(reinterpret_cast<const char*>(&size), 4) + bytes;
}

bool ReceiveFramed(SOCKET s, std::string& bytes) {
    std::string size;
    if (!ReceiveAll(s, size, 4)) {
        return false;
    }
    std::uint32_t length = 0;
    std::memcpy(&length, size.data(), 4);
    return ReceiveAll(s, bytes, length);
}

}  // namespace

ListenerAnswer RunOnSimulatedHost(const std::string& line, const std::string& folder,
                                  const std::string& input) {
    ListenerAnswer answer;
    const char* port = std::getenv("SKYVANE_SIMHOST_PORT");
    WSADATA wsa;
    // The early return skips WSACleanup, which may only match a WSAStartup that succeeded.
    if (port == nullptr || WSAStartup(MAKEWORD(2, 2), &wsa) != 0) {
        answer.failure = ListenerFailure::NoPort;
        return answer;
    }
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(std::atoi(port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s == INVALID_SOCKET || connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        answer.failure = ListenerFailure::NoListener;
    } else {
        std::string exitCode;
        // The reads follow the order of the answer, and the first failure stops the chain.
        const bool answered = SendAll(s, Framed("run") + Framed(line) + Framed(folder) + Framed(input)) &&
                              ReceiveAll(s, exitCode, 4) && ReceiveFramed(s, answer.out) &&
                              ReceiveFramed(s, answer.err);
        if (answered) {
            // Copied only when the whole answer came; after a failure `out` and `err` may be
            // partial, so callers must look at `failure` first.
            std::memcpy(&answer.exitCode, exitCode.data(), 4);
        } else {
            answer.failure = ListenerFailure::NoAnswer;
        }
    }
    if (s != INVALID_SOCKET) {
        closesocket(s);
    }
    WSACleanup();
    return answer;
}

}  // namespace skyvane::wine_stage
