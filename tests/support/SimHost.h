// A fresh simulated Windows machine for one test, and its control surface.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane::test {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments (no shell) and captures both streams.
RunResult RunProgram(const std::vector<std::string>& argv);

class SimHost {
public:
    // Points SKYVANE_HOST_ROOT at a new temporary folder (a fresh machine) for this process and
    // its children.
    SimHost();
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    const std::string& Root() const { return root_; }

    // `simhost ctl <args...>`
    RunResult Ctl(const std::vector<std::string>& args) const;
    // `simhost exec "<line>"`
    RunResult Exec(const std::string& commandLine) const;
    // The command lines carried out so far, without their exit codes.
    std::vector<std::string> LoggedCommands() const;
    // `simhost ctl state`
    std::string State() const;
    nlohmann::json StateJson() const;

    static std::string SimhostPath();

private:
    std::string root_;
};

}  // namespace skyvane::test
