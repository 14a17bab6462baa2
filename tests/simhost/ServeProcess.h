// A `simhost exec` child that stays alive with real pipes on its standard input and output, for
// the mobile-hotspot helper's `serve`: the test writes a request, reads its answer, and only then
// writes the next one.
#pragma once

#include <sys/types.h>

#include <string>

namespace skyvane::simhost::testing {

class ServeProcess {
public:
    // Starts `simhost exec <line>` with the current environment (SKYVANE_HOST_ROOT included).
    explicit ServeProcess(const std::string& line);
    ~ServeProcess();
    ServeProcess(const ServeProcess&) = delete;
    ServeProcess& operator=(const ServeProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Writes the text as it is (the caller adds the line end).
    bool Write(const std::string& text);
    // Reads up to and including the next line that starts with "RESULT=" (or the end of the
    // output); empty when nothing complete came within the time.
    std::string ReadBlock(int timeoutMs = 10000);
    // Everything the child writes until it closes its output.
    std::string ReadToEnd(int timeoutMs = 10000);
    void CloseInput();
    // The child's exit code; -1 when it did not end within the time (it is then killed).
    int Wait(int timeoutMs = 10000);

private:
    bool Fill(int timeoutMs);  // false: time up or end of output

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffered_;
};

}  // namespace skyvane::simhost::testing
