// Starting console command lines as hidden children, for the queues and the name queries.
#pragma once

#include <functional>
#include <string>

namespace skyvane {

class ProcessLauncher {
public:
    // The child's exit code and everything it wrote, once it has ended.
    using EndHandler =
        std::function<void(int exitCode, const std::string& stdoutBytes, const std::string& stderrBytes)>;

    virtual ~ProcessLauncher() = default;

    // Starts `commandLine` (system code page) hidden. Its end is reported from the event loop,
    // never inside this call, however fast the child is. False when nothing could be started;
    // `onEnd` is then never called.
    virtual bool Launch(const std::string& commandLine, EndHandler onEnd) = 0;

    // Ends every child still running, each with what it started; their ends are reported as
    // usual. For an end of the program that must not wait behind a slow or hung command.
    virtual void EndRunning() {}
};

}  // namespace skyvane
