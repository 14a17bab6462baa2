// What every simulated console tool gets: the machine, its standard input, and buffers for what
// it writes (UTF-8 text with CRLF line ends; the runner converts to the code page at the edge).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/HostStore.h"

namespace skyvane::simhost {

class ToolContext {
public:
    ToolContext(HostStore& store, std::function<std::string()> readInput)
        : store_(store), readInput_(std::move(readInput)) {}

    HostStore& Store() { return store_; }
    // The whole standard input (a pipe's text, or this process's own stdin), read once.
    const std::string& Input();
    // The token's elevation: the machine says so, or this process descends from an accepted
    // elevation prompt (SKYVANE_SIM_ELEVATED=1).
    bool Elevated() const;

    void Out(const std::string& line) { out += line + "\r\n"; }
    void Err(const std::string& line) { err += line + "\r\n"; }

    std::string out;
    std::string err;

private:
    HostStore& store_;
    std::function<std::string()> readInput_;
    bool inputRead_ = false;
    std::string input_;
};

// Each tool reads its own arguments from the text after the program name, as Windows programs
// do, and returns its exit code.
int RunNetsh(ToolContext& ctx, const std::string& args);
int RunNet(ToolContext& ctx, const std::string& args);
int RunSc(ToolContext& ctx, const std::string& args);
int RunArp(ToolContext& ctx, const std::string& args);
int RunFindstr(ToolContext& ctx, const std::string& args);
int RunPing(ToolContext& ctx, const std::string& args);
int RunReg(ToolContext& ctx, const std::string& args);
// `console` is true for cscript, false for wscript (which prints nothing: its echo would be a
// message box nobody sees in a hidden process).
int RunScriptHost(ToolContext& ctx, const std::string& args, bool console);
int RunScriptFile(ToolContext& ctx, const std::string& script, const std::vector<std::string>& args,
                  bool console);

// Text helpers shared by the tools.
std::string PadRight(const std::string& text, std::size_t width);
bool IsIpv4(const std::string& text);

}  // namespace skyvane::simhost
