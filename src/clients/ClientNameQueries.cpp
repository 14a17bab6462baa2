#include "clients/ClientNameQueries.h"

#include <algorithm>

#include <wx/log.h>

#include "core/clients/ArpTable.h"
#include "core/clients/PingName.h"
#include "core/engine/CommandOutput.h"
#include "engine/CommandProcess.h"
#include "platform/CodePage.h"

namespace skyvane {

ClientNameQueries::ClientNameQueries(wxEvtHandler* parent, std::function<void()> answered)
    : parent_(parent), answered_(std::move(answered)) {}

ClientNameQueries::~ClientNameQueries() {
    // Queries still running end later and report to nobody.
    for (CommandProcess* process : running_) {
        process->Disown();
    }
}

std::optional<std::string> ClientNameQueries::NameOf(const std::string& address) {
    auto known = answers_.find(address);
    if (known != answers_.end()) {
        if (std::chrono::steady_clock::now() - known->second.when < kAnswerLifetime) {
            return known->second.name;
        }
        answers_.erase(known);
    }
    if (!IsIPv4Address(address)) {
        return std::string();  // nothing but an address goes on a command line
    }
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
    while (running_.size() < kParallel && !waiting_.empty()) {
        const std::string address = waiting_.front();
        waiting_.pop_front();
        auto* process = new CommandProcess(
            parent_, platform::FromSystemCodePage(NameQueryCommand(address)),
            [this, address](CommandProcess* ended, int exitCode, const std::string& out,
                            const std::string& err) { Ended(ended, address, exitCode, out, err); });
        ++started_;
        if (!process->Start()) {
            // Counts as no name; the address is asked again once the answer expires.
            wxLogTrace("clients", "name query could not start for %s", address.c_str());
            delete process;
            asked_.erase(address);
            answers_[address] = Answer{std::string(), std::chrono::steady_clock::now()};
            continue;
        }
        running_.push_back(process);
    }
}

void ClientNameQueries::Ended(CommandProcess* process, const std::string& address, int /*exitCode*/,
                              const std::string& out, const std::string& err) {
    running_.remove(process);
    asked_.erase(address);
    const auto narrow = [](const std::wstring& text) { return platform::ToSystemCodePage(text); };
    // Anything on standard error means the query itself went wrong: no name.
    const std::string name = CollectOutputLines(err, narrow).empty()
                                 ? NameFromPingOutput(CollectOutputLines(out, narrow), address)
                                 : std::string();
    answers_[address] = Answer{name, std::chrono::steady_clock::now()};
    StartWaiting();
    if (answered_) {
        answered_();
    }
}

}  // namespace skyvane
