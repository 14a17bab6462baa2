#include "engine/ServeHelper.h"

#include <wx/log.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/timer.h>

#include "engine/Scheduler.h"
#include "platform/CommandLauncher.h"

namespace skyvane {

// The child itself. It outlives its helper when the run ends first: it keeps emptying its pipes
// until the child has ended, then deletes itself.
class ServeProcess : public wxProcess {
public:
    static constexpr int kDrainIntervalMs = 20;

    explicit ServeProcess(ServeHelper* owner) : wxProcess(nullptr, wxID_ANY), owner_(owner) {
        Redirect();
        drainTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Drain(); });
    }

    // False when nothing could be started; the object is gone then.
    static ServeProcess* Start(ServeHelper* owner, const std::wstring& commandLine) {
        auto* process = new ServeProcess(owner);
        process->launching_ = true;
        const long pid = platform::StartCommandLine(commandLine, process);
        process->launching_ = false;
        if (pid == 0) {
            delete process;
            return nullptr;
        }
        process->pid_ = pid;
        // The helper ends by itself when its input closes, which our own end does, and a request
        // written just before we end must still be carried out: at a session's end Windows ends us
        // as soon as we have answered, and the stop we sent last would otherwise go with us.
        platform::LetCommandTreeOutliveUs(pid);
        process->drainTimer_.Start(kDrainIntervalMs);
        if (process->ended_) {
            // It ended inside the start call: tell the owner from the event loop, as ever.
            process->drainTimer_.StartOnce(1);
        }
        return process;
    }

    bool Send(const std::string& line) {
        wxOutputStream* input = GetOutputStream();
        if (input == nullptr || ended_) {
            return false;
        }
        const std::string withEnd = line + "\n";
        input->Write(withEnd.data(), withEnd.size());
        return input->LastWrite() == withEnd.size();
    }

    // The owner lets go: the child's input is closed so that it ends by itself, once it has
    // carried out what it was asked (at exit, the stop).
    void Disown() {
        owner_ = nullptr;
        CloseOutput();
        if (ended_) {
            drainTimer_.StartOnce(1);
        }
    }

    void Stop() {
        owner_ = nullptr;
        CloseOutput();
        if (!ended_) {
            const wxLogNull quiet;
            wxProcess::Kill(static_cast<int>(pid_), wxSIGKILL, wxKILL_CHILDREN);
        }
    }

    // Replaces the base version, which would delete the object at once. One more Drain has to run
    // first, so that output written just before the end still reaches the owner.
    void OnTerminate(int /*pid*/, int /*status*/) override {
        ended_ = true;
        if (launching_) {
            return;
        }
        drainTimer_.StartOnce(1);
    }

private:
    ~ServeProcess() override = default;

    void Drain() {
        // An interrupted poll of a pipe is "nothing yet", not an error box (CommandProcess.cpp).
        const wxLogNull quiet;
        std::string out;
        while (IsInputAvailable()) {
            char buffer[16384];
            GetInputStream()->Read(buffer, sizeof buffer);
            const size_t got = GetInputStream()->LastRead();
            if (got == 0) {
                break;
            }
            out.append(buffer, got);
        }
        // Nobody reads what it says on standard error; it is emptied so the child never blocks.
        while (IsErrorAvailable()) {
            char buffer[16384];
            GetErrorStream()->Read(buffer, sizeof buffer);
            if (GetErrorStream()->LastRead() == 0) {
                break;
            }
        }
        if (!out.empty() && owner_ != nullptr) {
            owner_->Output(out);
        }
        if (ended_) {
            drainTimer_.Stop();
            platform::ReleaseCommandTree(pid_);
            if (owner_ != nullptr) {
                ServeHelper* owner = owner_;
                owner_ = nullptr;
                owner->Ended();
            }
            delete this;
        }
    }

    ServeHelper* owner_;
    wxTimer drainTimer_;
    long pid_ = 0;
    bool launching_ = false;
    bool ended_ = false;
};

ServeHelper::ServeHelper(std::wstring commandLine, Scheduler& scheduler, int answerTimeoutMs)
    : commandLine_(std::move(commandLine)), scheduler_(scheduler), answerTimeoutMs_(answerTimeoutMs) {}

ServeHelper::~ServeHelper() {
    *alive_ = false;
    if (process_ != nullptr) {
        process_->Disown();
        process_ = nullptr;
    }
}

void ServeHelper::Close() {
    closed_ = true;
    waiting_.clear();
    if (process_ != nullptr) {
        process_->Disown();
        process_ = nullptr;
    }
}

bool ServeHelper::EnsureRunning() {
    if (process_ != nullptr) {
        return true;
    }
    // A fresh stream, so that half a block left by the previous child is not joined to the first
    // output of the new one.
    stream_ = MobileHotspotReplyStream();
    process_ = ServeProcess::Start(this, commandLine_);
    if (process_ == nullptr) {
        wxLogTrace("helper", "the helper could not be started");
        return false;
    }
    ++starts_;
    return true;
}

void ServeHelper::Request(const std::string& line, Answer onAnswer) {
    // A refusal also goes through Deliver, so the caller's answer does not run before Request has
    // returned.
    if (closed_ || !EnsureRunning() || !process_->Send(line)) {
        Deliver(std::move(onAnswer), false, {});
        return;
    }
    wxLogTrace("helper", "request %s", line.c_str());
    waiting_.push_back(std::move(onAnswer));
    if (waiting_.size() == 1) {
        WatchHead();
    }
}

void ServeHelper::WatchHead() {
    // The count at arming time identifies the answer being timed. Say A is asked at 0 s and B at 1
    // s, with 30 s allowed, and A is answered at 10 s. A's timer fires at 30 s with due 0, finds
    // answered_ at 1 and does nothing; B's own timer, armed at 10 s, runs until 40 s.
    const unsigned long long due = answered_;
    watchdog_.After(answerTimeoutMs_, [this, alive = std::weak_ptr<bool>(alive_), due] {
        if (alive.expired() || answered_ != due || waiting_.empty()) {
            return;
        }
        wxLogTrace("helper", "no answer in time: the helper is stopped");
        GiveUp();
    });
}

void ServeHelper::Output(const std::string& bytes) {
    stream_.Append(bytes);
    while (!waiting_.empty()) {
        std::optional<std::string> block = stream_.NextBlock();
        if (!block) {
            break;
        }
        Answer answer = std::move(waiting_.front());
        waiting_.pop_front();
        // Counted before WatchHead is called, which must capture the new number for the next
        // request in line.
        ++answered_;
        if (!waiting_.empty()) {
            WatchHead();
        }
        Deliver(std::move(answer), true, std::move(*block));
    }
    if (stream_.Broken() || (waiting_.empty() && stream_.NextBlock())) {
        // Something that is no answer, or an answer nobody asked for: the helper is not to be trusted.
        GiveUp();
    }
}

void ServeHelper::Ended() {
    process_ = nullptr;
    wxLogTrace("helper", "the helper ended");
    std::deque<Answer> waiting;
    waiting.swap(waiting_);
    // The failed requests count as answered, so their timers no longer match. With answered_ at 7
    // and three waiting it becomes 10, and a timer armed with due 7 can't stop the next child.
    answered_ += waiting.size();
    for (Answer& answer : waiting) {
        Deliver(std::move(answer), false, {});
    }
}

void ServeHelper::GiveUp() {
    if (process_ != nullptr) {
        process_->Stop();
        process_ = nullptr;
    }
    Ended();
}

// Goes through the event loop even with no delay, so an answer that sends another request does not
// re-enter the loop in Output. The step captures no pointer to the helper and can still run after
// it is gone.
void ServeHelper::Deliver(Answer answer, bool answered, std::string block) {
    scheduler_.After(
        0, [answer = std::move(answer), answered, block = std::move(block)] { answer(answered, block); });
}

}  // namespace skyvane
