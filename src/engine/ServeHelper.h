// The real helper channel: one hidden child with redirected pipes, kept for the whole run.
//
// Requests are written to the child's input as they come and their answers read from its output
// as it writes them, never blocking the event loop. The answers are matched to the requests in
// order. A child that ends, overruns the time given to one answer, or writes what cannot be read
// fails every request still waiting (each one's caller treats it as a failed command) and is
// started again by the next request.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/hotspot/MobileHotspotReply.h"
#include "engine/HelperChannel.h"
#include "engine/WxScheduler.h"

namespace skyvane {

class Scheduler;
class ServeProcess;

class ServeHelper : public HelperChannel {
public:
    // The longest wait for one answer, counted from when it is the next one due. The helper
    // gives each of Windows' asynchronous calls 20 seconds.
    static constexpr int kAnswerTimeoutMs = 30000;

    ServeHelper(std::wstring commandLine, Scheduler& scheduler, int answerTimeoutMs = kAnswerTimeoutMs);
    ~ServeHelper() override;
    ServeHelper(const ServeHelper&) = delete;
    ServeHelper& operator=(const ServeHelper&) = delete;

    void Request(const std::string& line, Answer onAnswer) override;
    void Close() override;

    // How many times the helper was started during the run.
    int Starts() const { return starts_; }
    bool Running() const { return process_ != nullptr; }

private:
    friend class ServeProcess;

    bool EnsureRunning();
    // From the child: output as it comes, and its end.
    void Output(const std::string& bytes);
    void Ended();
    // The child is given up: it is stopped, and every waiting request fails.
    void GiveUp();
    void Deliver(Answer answer, bool answered, std::string block);
    void WatchHead();

    std::wstring commandLine_;
    Scheduler& scheduler_;
    // The time given to an answer is the clock's own: a scheduler that shortens the program's
    // pauses (the window tests') must not cut a helper off before it could answer.
    WxScheduler watchdog_;
    int answerTimeoutMs_;
    ServeProcess* process_ = nullptr;
    MobileHotspotReplyStream stream_;
    std::deque<Answer> waiting_;
    // Counts answers taken from the head of the line; a time-out checks that its answer is still due.
    unsigned long long answered_ = 0;
    int starts_ = 0;
    bool closed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace skyvane
