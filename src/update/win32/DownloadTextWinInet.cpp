// The download on Windows: WinINet, which every Windows has, with the same bounds as the libcurl
// build elsewhere.
#include <windows.h>
#include <wininet.h>

#include <chrono>

#include "ProductSettings.h"
#include "core/text/Utf8.h"
#include "core/update/WebAddress.h"
#include "update/DownloadText.h"

namespace skyvane {
namespace {

class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
    ~InternetHandle() {
        if (handle_ != nullptr) {
            InternetCloseHandle(handle_);
        }
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET Get() const { return handle_; }

private:
    HINTERNET handle_;
};

}  // namespace

std::optional<std::string> DownloadText(const std::string& address, const DownloadLimits& limits,
                                        const std::atomic<bool>* cancel) {
    if (!IsWebAddress(address)) {
        return std::nullopt;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::string product = product::kName;
    const std::wstring agent(product.begin(), product.end());
    InternetHandle session(InternetOpenW(agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (session.Get() == nullptr) {
        return std::nullopt;
    }
    DWORD connectMs = static_cast<DWORD>(limits.connect.count());
    DWORD receiveMs = 1000;  // short reads, so a cancel or the total bound is noticed in time
    InternetSetOptionW(session.Get(), INTERNET_OPTION_CONNECT_TIMEOUT, &connectMs, sizeof connectMs);
    InternetSetOptionW(session.Get(), INTERNET_OPTION_RECEIVE_TIMEOUT, &receiveMs, sizeof receiveMs);
    const std::wstring url(address.begin(), address.end());  // a web address is ASCII
    InternetHandle request(InternetOpenUrlW(session.Get(), url.c_str(), nullptr, 0,
                                            INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                                INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI,
                                            0));
    if (request.Get() == nullptr) {
        return std::nullopt;
    }
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!HttpQueryInfoW(request.Get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
        status >= 400) {
        return std::nullopt;
    }
    std::string body;
    char buffer[4096];
    for (;;) {
        if ((cancel != nullptr && cancel->load()) || std::chrono::steady_clock::now() - started > limits.total) {
            return std::nullopt;
        }
        DWORD got = 0;
        if (!InternetReadFile(request.Get(), buffer, sizeof buffer, &got)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        body.append(buffer, got);
        if (body.size() > limits.maxBytes) {
            return std::nullopt;
        }
    }
    if (!DecodeUtf8(body)) {
        return std::nullopt;
    }
    return body;
}

}  // namespace skyvane
