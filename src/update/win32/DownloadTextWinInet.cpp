// The download on Windows: WinINet, which every Windows has, with the same bounds as the libcurl
// build elsewhere.
//
// WinINet's time-outs bound each connect, send and receive, not the whole: a server that
// trickles its headers a byte at a time keeps InternetOpenUrlW (name lookup, redirects, the wait
// for the headers) busy without end. So the calls run on a thread of their own, and the caller
// waits for them only until the total time is up or it is told to stop. Then it closes the
// session handle, WinINet's documented way to make a call blocked on it return, and returns
// without waiting for that to happen (Wine's WinINet, for one, does not give the call back).
#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "ProductSettings.h"
#include "core/text/Utf8.h"
#include "core/update/WebAddress.h"
#include "update/DownloadText.h"

namespace skyvane {
namespace {

using Clock = std::chrono::steady_clock;

// How often the waiting caller looks at its cancel flag.
constexpr std::chrono::milliseconds kCancelPoll{50};

// Shared by the caller and the thread that talks to the server, which may outlive the call.
class Transfer {
public:
    explicit Transfer(HINTERNET session) : session_(session) {}
    ~Transfer() { Cut(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HINTERNET Session() const { return session_; }

    // Ends the transfer: closes the session handle (and the request under it) once. After a cut
    // the talking thread makes no further call, so it never uses a closed handle's number again.
    void Cut() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (cut_) {
                return;
            }
            cut_ = true;
        }
        InternetCloseHandle(session_);
    }
    bool IsCut() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return cut_;
    }

    void Finish(std::optional<std::string> body) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            body_ = std::move(body);
            finished_ = true;
        }
        done_.notify_all();
    }

    // The body once the thread finished, or nothing when time ran out or `cancel` was set first.
    std::optional<std::string> Wait(Clock::time_point deadline, const std::atomic<bool>* cancel) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (finished_) {
                return std::move(body_);
            }
            const auto now = Clock::now();
            if (now >= deadline || (cancel != nullptr && cancel->load())) {
                break;
            }
            done_.wait_for(lock, std::min<Clock::duration>(kCancelPoll, deadline - now));
        }
        lock.unlock();
        Cut();
        return std::nullopt;
    }

private:
    const HINTERNET session_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool cut_ = false;
    bool finished_ = false;
    std::optional<std::string> body_;
};

// The blocking part, on its own thread. Any failure, or a cut meanwhile, gives nothing.
std::optional<std::string> Fetch(Transfer& transfer, const std::wstring& url, std::size_t maxBytes) {
    const HINTERNET request = InternetOpenUrlW(
        transfer.Session(), url.c_str(), nullptr, 0,
        INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI,
        0);
    if (request == nullptr || transfer.IsCut()) {
        return std::nullopt;
    }
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!HttpQueryInfoW(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
        status >= 400) {
        return std::nullopt;
    }
    std::string body;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (transfer.IsCut() || !InternetReadFile(request, buffer, sizeof buffer, &got)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        body.append(buffer, got);
        if (body.size() > maxBytes) {
            return std::nullopt;
        }
    }
    if (!DecodeUtf8(body)) {
        return std::nullopt;
    }
    return body;
}

DWORD Milliseconds(std::chrono::milliseconds duration) {
    return static_cast<DWORD>(std::max<long long>(1, duration.count()));
}

}  // namespace

std::optional<std::string> DownloadText(const std::string& address, const DownloadLimits& limits,
                                        const std::atomic<bool>* cancel) {
    if (!IsWebAddress(address) || (cancel != nullptr && cancel->load())) {
        return std::nullopt;
    }
    const auto deadline = Clock::now() + limits.total;
    const std::string product = product::kName;
    const std::wstring agent(product.begin(), product.end());
    const HINTERNET session = InternetOpenW(agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (session == nullptr) {
        return std::nullopt;
    }
    const auto transfer = std::make_shared<Transfer>(session);
    // Each step's own bound; the wait below bounds their sum.
    DWORD connectMs = Milliseconds(limits.connect);
    DWORD stepMs = Milliseconds(std::min(limits.connect, limits.total));
    InternetSetOptionW(session, INTERNET_OPTION_CONNECT_TIMEOUT, &connectMs, sizeof connectMs);
    InternetSetOptionW(session, INTERNET_OPTION_SEND_TIMEOUT, &stepMs, sizeof stepMs);
    InternetSetOptionW(session, INTERNET_OPTION_RECEIVE_TIMEOUT, &stepMs, sizeof stepMs);
    const std::wstring url(address.begin(), address.end());  // a web address is ASCII
    try {
        std::thread([transfer, url, maxBytes = limits.maxBytes] {
            std::optional<std::string> body = Fetch(*transfer, url, maxBytes);
            transfer->Cut();
            transfer->Finish(std::move(body));
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;  // the transfer closes the session
    }
    return transfer->Wait(deadline, cancel);
}

}  // namespace skyvane
