// A real HTTP server on 127.0.0.1 for download tests: fixed replies by path, a record of the
// paths asked for, and paths that accept a request and never answer.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace skyvane::test {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;  // a Location header, for redirects
        bool silent = false;   // read the request, then keep the connection open without a word
    };

    // Listens on an ephemeral port; paths without a reply get 404.
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Serve(const std::string& path, Reply reply);
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;
    // The request paths received so far, in order.
    std::vector<std::string> Requests() const;

    // A loopback port where nothing listens (connections are refused).
    static int ClosedPort();

private:
    void Run();
    void Answer(int connection);

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::vector<int> parked_;
    std::thread thread_;
};

}  // namespace skyvane::test
