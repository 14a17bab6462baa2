/*
 * Answers name requests from a cache and fills it by running ping in child processes. NameOf
 * returns a stored answer or queues the address; StartWaiting launches queued addresses up to the
 * limit; Ended stores the outcome, starts the next one and tells the owner, who gets the name by
 * calling NameOf again. The set of asked addresses, the waiting queue and the running count
 * describe the same queries and must change together. Nothing here is locked, so calls and
 * completions belong on one thread.
 */
#include "clients/ClientNameQueries.h"

#include <wx/log.h>

#include "core/clients/ArpTable.h"
#include "core/clients/PingName.h"
#include "core/engine/CommandOutput.h"
#include "engine/ProcessLauncher.h"
#include "platform/CodePage.h"

namespace skyvane {

ClientNameQueries::ClientNameQueries(ProcessLauncher& launcher, std::function<void()> answered)
    : launcher_(launcher), answered_(std::move(answered)) {}

ClientNameQueries::~ClientNameQueries() {
    *alive_ = false;
}

std::optional<std::string> ClientNameQueries::NameOf(const std::string& address) {
    auto known = answers_.find(address);
    if (known != answers_.end()) {
        // An answer 59 seconds old is still used; at 60 it is dropped and the address is asked
        // afresh.
        if (std::chrono::steady_clock::now() - known->second.when < kAnswerLifetime) {
            return known->second.name;
        }
        answers_.erase(known);
    }
    if (!IsIPv4Address(address)) {
        return std::string();  // nothing but an address goes on a command line
    }
    // The insert fails for an address already queued or running, so repeated redraws do not start
    // a second ping for it.
    if (asked_.insert(address).second) {
        waiting_.push_back(address);
        StartWaiting();
        known = answers_.find(address);  // a query that could not start answers at once
        if (known != answers_.end()) {
            return known->second.name;
        }
    }
    return std::nullopt;
}

void ClientNameQueries::Forget(const std::string& address) {
    answers_.erase(address);
}

void ClientNameQueries::StartWaiting() {
    while (running_ < kParallel && !waiting_.empty()) {
        const std::string address = waiting_.front();
        waiting_.pop_front();
        ++started_;
        // The member is the only lasting owner of this flag, so the weak pointer expires with the
        // object; the callback must test it before touching `this`.
        std::weak_ptr<bool> alive = alive_;
        const bool started =
            launcher_.Launch(NameQueryCommand(address),
                             [this, alive, address](int, const std::string& out, const std::string& err) {
                                 if (!alive.expired()) {
                                     Ended(address, out, err);
                                 }
                             });
        if (!started) {
            // Counts as no name; the address is asked again once the answer expires.
            wxLogTrace("clients", "name query could not start for %s", address.c_str());
            asked_.erase(address);
            answers_[address] = Answer{std::string(), std::chrono::steady_clock::now()};
            continue;
        }
        ++running_;
    }
}

void ClientNameQueries::Ended(const std::string& address, const std::string& out, const std::string& err) {
    --running_;
    asked_.erase(address);
    const auto narrow = [](const std::wstring& text) { return platform::ToSystemCodePage(text); };
    // Anything on standard error means the query itself went wrong: no name.
    const std::string name = CollectOutputLines(err, narrow).empty()
                                 ? NameFromPingOutput(CollectOutputLines(out, narrow), address)
                                 : std::string();
    // Stored before the callback below, which may call NameOf at once and must find the answer.
    answers_[address] = Answer{name, std::chrono::steady_clock::now()};
    StartWaiting();
    if (answered_) {
        answered_();
    }
}

}  // namespace skyvane
