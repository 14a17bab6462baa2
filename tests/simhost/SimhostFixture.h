// A fresh simulated machine per test, and a way to run the real `simhost` binary against it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skyvane::simhost::testing {

struct RunResult {
    int exitCode = -1;
    std::string out;  // raw bytes as the process wrote them
    std::string err;
};

class SimhostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // simhost with these arguments, in `Work()` as its working directory.
    RunResult Run(const std::vector<std::string>& args, const std::string& input = "",
                  const std::vector<std::string>& extraEnv = {});
    RunResult Exec(const std::string& line, const std::string& input = "") {
        return Run({"exec", line}, input);
    }
    RunResult Ctl(const std::vector<std::string>& args);
    // Runs a ctl command that must succeed.
    void MustCtl(const std::vector<std::string>& args);
    // Configures and starts the hosted network through netsh, as the program does.
    void StartHotspot(const std::string& ssid = "my.Hotspot", const std::string& key = "secret-pass");

    const std::string& Root() const { return root_; }
    const std::string& Work() const { return work_; }
    std::string ReadFile(const std::string& name) const;  // relative to Work()
    void WriteFile(const std::string& name, const std::string& bytes) const;

private:
    std::string base_;
    std::string root_;
    std::string work_;
};

// "a\r\nb\r\n" -> {"a", "b"}.
std::vector<std::string> Lines(const std::string& text);
bool HasLine(const std::string& text, const std::string& line);
// UTF-16LE bytes (with or without BOM) to UTF-8, for checking files the tools write.
std::string FromUtf16(const std::string& bytes);

}  // namespace skyvane::simhost::testing
