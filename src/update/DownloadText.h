// One HTTP(S) GET of a small text, with bounded waiting. Blocking: run it off the GUI thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace skyvane {

struct DownloadLimits {
    std::chrono::milliseconds connect{10000};  // name lookup and TCP/TLS set-up
    std::chrono::milliseconds total{20000};    // the whole transfer, however slowly it trickles
    std::size_t maxBytes = 256 * 1024;         // the update text is a few lines; more is not ours
};

// The body, well-formed UTF-8, or nothing: an address that is not http(s), no connection, an
// error reply (4xx/5xx), a time-out, a body that is too long or not UTF-8. Redirects are followed
// within http(s). Setting `*cancel` makes a running download give up within about a second.
std::optional<std::string> DownloadText(const std::string& address, const DownloadLimits& limits = {},
                                        const std::atomic<bool>* cancel = nullptr);

}  // namespace skyvane
