// Programs that must finish before the caller's next step: the two scripts, registry exports,
// switching the hosted network off. The window keeps handling its events while they run.
#pragma once

#include <string>

namespace skyvane {

class Pauser;

class HiddenRunner {
public:
    explicit HiddenRunner(Pauser& pauser) : pauser_(pauser) {}

    // Starts `file` hidden through the shell, waits for it while dispatching events, then
    // pauses `pauseMs` (without dispatching). Returns the exit code; -1 if nothing started.
    int RunHiddenAndWait(const std::wstring& verb, const std::wstring& file,
                         const std::wstring& parameters, const std::wstring& directory, int pauseMs);

    // The same start, returning at once.
    bool LaunchHidden(const std::wstring& verb, const std::wstring& file,
                      const std::wstring& parameters, const std::wstring& directory);

    Pauser& Pauses() { return pauser_; }

    // True while a RunHiddenAndWait is on the stack (events are being dispatched inside it).
    bool Waiting() const { return waitDepth_ > 0; }

private:
    Pauser& pauser_;
    int waitDepth_ = 0;
};

}  // namespace skyvane
