// Device-name queries (`ping -a`) run as child processes of their own, so the window never
// waits for a name: a device that does not answer costs the user nothing. Answers are kept
// for a while per address and handed to the client records when they are next brought up to
// date.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace skyvane {

class ProcessLauncher;

class ClientNameQueries {
public:
    // At most this many queries run at once; the rest wait their turn.
    static constexpr std::size_t kParallel = 4;
    // An answer is trusted this long; after that the address is asked again when needed (a
    // lease may have passed to another device).
    static constexpr std::chrono::seconds kAnswerLifetime{60};

    // `answered` runs on the GUI thread after each answer arrives.
    ClientNameQueries(ProcessLauncher& launcher, std::function<void()> answered);
    ~ClientNameQueries();
    ClientNameQueries(const ClientNameQueries&) = delete;
    ClientNameQueries& operator=(const ClientNameQueries&) = delete;

    // The name known for `address` (empty when it reported none), or no value while it is being
    // asked; an address never asked (or whose answer expired) is queued now.
    std::optional<std::string> NameOf(const std::string& address);

    // Forgets the answer for `address` (its ARP entry went, so the next one may be another
    // device's).
    void Forget(const std::string& address);

    // Queries started so far (for tests and measurements).
    std::size_t Started() const { return started_; }
    bool Busy() const { return running_ > 0 || !waiting_.empty(); }

private:
    struct Answer {
        std::string name;
        std::chrono::steady_clock::time_point when;
    };

    void StartWaiting();
    void Ended(const std::string& address, const std::string& out, const std::string& err);

    ProcessLauncher& launcher_;
    std::function<void()> answered_;
    std::map<std::string, Answer> answers_;
    std::set<std::string> asked_;  // queued or running
    std::deque<std::string> waiting_;
    std::size_t running_ = 0;
    // Answers arriving after the queries' owner has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::size_t started_ = 0;
};

}  // namespace skyvane
