// A long-lived helper program that answers one request a line: the mobile hotspot's helper in
// its `serve` mode. One helper serves a whole run instead of one program per request, and a call
// into Windows that hangs can be ended with its process.
#pragma once

#include <functional>
#include <string>

namespace skyvane {

class HelperChannel {
public:
    // The helper's answer block, or `answered` false when none came: the helper could not be
    // started, died, took too long or wrote what cannot be read. `block` is empty then.
    using Answer = std::function<void(bool answered, const std::string& block)>;

    virtual ~HelperChannel() = default;

    // Sends one request line (without its line end). Answers come in the order of the requests,
    // always from the event loop, never inside this call. A helper that is not running is
    // started first; one that died is started again.
    virtual void Request(const std::string& line, Answer onAnswer) = 0;

    // The run ends: the helper's input is closed, so it ends once it has answered what it was
    // sent. Nothing is answered any more.
    virtual void Close() = 0;
};

}  // namespace skyvane
