#include "update/DownloadText.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "ProductSettings.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        return 0;  // anything but `bytes` makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};

// How often a waiting download looks at the cancel flag: the program's end waits for it.
constexpr int kCancelPollMs = 100;

// Runs the transfer through the multi interface, which waits in short slices, so a cancel is
// seen within one slice in any phase (name lookup, connect, the wait for the headers, the
// body). The easy interface would notice it only at its progress callback, about once a second.
CURLcode Perform(CURL* easy, const std::atomic<bool>* cancel) {
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) {
        return CURLE_OUT_OF_MEMORY;
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (;;) {
        if (cancel != nullptr && cancel->load()) {
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0) {
            int queued = 0;
            const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
            result =
                message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_RECV_ERROR;
            break;
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, kCancelPollMs, nullptr) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
    }
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

std::optional<std::string> DownloadText(const std::string& address, const DownloadLimits& limits,
                                        const std::atomic<bool>* cancel) {
    InitialiseCurlOnce();
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        return std::nullopt;
    }
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    const std::string agent = std::string(product::kName) + "/" + product::kVersion;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    // Only the web: a file:, ftp: or smb: address from a build setting or a redirect is refused.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    // The whole transfer, from the name lookup to the body's last byte: a server that trickles
    // its headers or its body a byte at a time is cut off here too.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // Signals cannot reach the right thread; the threaded resolver keeps the time-outs anyway.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    if (Perform(h, cancel) != CURLE_OK) {
        return std::nullopt;
    }
    if (!DecodeUtf8(transfer.body)) {
        return std::nullopt;
    }
    return std::move(transfer.body);
}

}  // namespace skyvane
