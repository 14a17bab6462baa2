// One running copy per user session, and the way a second start brings the first copy forward.
// Windows: a named semaphore, and a message-only window of a class named after it through which
// a second start asks the first copy for its main window. POSIX: a lock
// file held with flock (the kernel drops it when the process dies, so a crash leaves no stale
// lock) and a local socket on which the first copy listens for "activate".
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace skyvane::platform {

class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Calls `onActivate` on the GUI thread whenever another copy asks for the window.
    virtual void ServeActivation(std::function<void()> onActivate) = 0;
    // Gives the lock up before the process ends (the elevated relaunch must not find it).
    virtual void Release() = 0;
};

// Takes the lock named `name`. When another copy holds it, returns null and sets
// `alreadyRunning`. Any other failure returns null with `alreadyRunning` false.
std::unique_ptr<InstanceLock> AcquireInstanceLock(const std::string& name, bool& alreadyRunning);

// Asks the copy holding `name` to restore, raise and focus its main window.
bool ActivateRunningInstance(const std::string& name);

}  // namespace skyvane::platform
