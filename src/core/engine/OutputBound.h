// How much of what a child writes, or of a file another program writes, the program reads.
//
// A tool's output, the scripts' files and the settings file are a few kilobytes at most. Without
// a bound, a tool that runs away (or a file someone else filled) would take the program's memory
// with it, and what it wrote would reach the parsers and the window whole.
#pragma once

#include <cstddef>
#include <string>

namespace skyvane {

// Each standard stream of a console command.
inline constexpr std::size_t kCommandOutputLimit = 1024 * 1024;
// The files the scripts write (conn.txt, ics_out) and the fixed address's backup: a few
// kilobytes, read only when no larger than this.
inline constexpr std::size_t kScriptFileLimit = 1024 * 1024;
// The settings file: one record of a few hundred bytes.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;
// What a command that wrote more than the bound reports on its standard error instead of its
// output: a failed command.
inline constexpr const char* kOutputTooLarge = "The command wrote more than 1 MiB; its output was not read.";

// A sink that keeps at most `limit` bytes and remembers whether anything was dropped. Reading goes
// on after the bound (a child blocked on a full pipe would never end), only the bytes go.
class BoundedOutput {
public:
    explicit BoundedOutput(std::size_t limit = kCommandOutputLimit) : limit_(limit) {}

    void Append(const char* data, std::size_t size);
    bool Overflowed() const { return overflowed_; }
    std::string& Bytes() { return bytes_; }
    const std::string& Bytes() const { return bytes_; }

private:
    std::size_t limit_;
    std::string bytes_;
    bool overflowed_ = false;
};

}  // namespace skyvane
