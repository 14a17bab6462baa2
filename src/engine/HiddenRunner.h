// Programs that must finish before the caller's next step: the two scripts, registry exports,
// switching the hosted network off. The window keeps handling its events while they run.
#pragma once

#include <string>

#include "core/engine/CommandTimeLimits.h"

namespace skyvane {

class Scheduler;

class HiddenRunner {
public:
    virtual ~HiddenRunner() = default;

    // Starts `file` hidden through the shell, waits for it while dispatching events, then lets
    // `pauseMs` pass (still dispatching). Returns the exit code; -1 if nothing started.
    virtual int RunHiddenAndWait(const std::wstring& verb, const std::wstring& file,
                                 const std::wstring& parameters, const std::wstring& directory,
                                 int pauseMs) = 0;

    // The same start, returning at once.
    virtual bool LaunchHidden(const std::wstring& verb, const std::wstring& file,
                              const std::wstring& parameters, const std::wstring& directory) = 0;

    // True while a RunHiddenAndWait is on the stack (events are being dispatched inside it).
    bool Waiting() const { return waitDepth_ > 0; }

    // From an event handled inside a RunHiddenAndWait: waits up to `timeoutMs`, handling nothing,
    // for the program that wait is waiting for (and those of the waits around it). For an end that cannot
    // count on the wait coming back (once Windows has been told the session may end, it may end the process
    // at any time). True when the program has ended or nothing is waited for.
    virtual bool FinishWaitedProgram(int timeoutMs) = 0;

    // From an event handled inside a RunHiddenAndWait: ends the programs of every wait under way
    // (each with what it started), and returns once they are gone; the waits then return -1.
    virtual void EndWaitedPrograms() = 0;

    // Once the window is going, no new wait begins: a wait dispatches events, the window could be
    // deleted in one of them, and the caller would go on with a freed window. Such a request
    // starts nothing and returns -1, as one the shell could not start.
    void RefuseNewWaits() { refusingWaits_ = true; }
    bool RefusingWaits() const { return refusingWaits_; }

protected:
    // Counts the waits on the stack for the lifetime of a wait.
    class WaitScope {
    public:
        explicit WaitScope(HiddenRunner& runner) : runner_(runner) { ++runner_.waitDepth_; }
        ~WaitScope() { --runner_.waitDepth_; }
        WaitScope(const WaitScope&) = delete;
        WaitScope& operator=(const WaitScope&) = delete;

    private:
        HiddenRunner& runner_;
    };

private:
    int waitDepth_ = 0;
    bool refusingWaits_ = false;
};

// Through the shell (ShellExecuteEx on Windows, the simulated host's shell on Linux). Each wait
// has the time limit of what it runs (CommandTimeLimits); a program that outlasts it is ended
// with what it started, and the wait returns -1.
class ShellHiddenRunner : public HiddenRunner {
public:
    explicit ShellHiddenRunner(Scheduler& scheduler, CommandTimeLimits limits = {})
        : scheduler_(scheduler), limits_(limits) {}

    int RunHiddenAndWait(const std::wstring& verb, const std::wstring& file, const std::wstring& parameters,
                         const std::wstring& directory, int pauseMs) override;
    bool LaunchHidden(const std::wstring& verb, const std::wstring& file, const std::wstring& parameters,
                      const std::wstring& directory) override;
    bool FinishWaitedProgram(int timeoutMs) override;
    void EndWaitedPrograms() override;

private:
    Scheduler& scheduler_;
    CommandTimeLimits limits_;
};

}  // namespace skyvane
