// simhost: the simulated Windows host.
//   simhost exec "<Windows command line>"   carry out one command line as Windows would
//   simhost ctl <command> ...               look at or change the machine (tests, demos)
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "CmdRunner.h"
#include "Ctl.h"
#include "store/HostStore.h"
#include "store/Text.h"

namespace {

using namespace skyvane::simhost;

void WriteAll(int fd, const std::string& utf8) {
    const std::string bytes = Utf8ToCp1252(utf8);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadStdin() {
    if (isatty(STDIN_FILENO)) {
        return std::string();
    }
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return Cp1252ToUtf8(bytes);
}

// One line of standard input (its LF removed), read as it arrives: a long-lived tool answers
// each line before the next one is written.
bool ReadStdinLine(std::string& line) {
    static std::string pending;
    static bool ended = false;
    for (;;) {
        const std::size_t end = pending.find('\n');
        if (end != std::string::npos) {
            line = Cp1252ToUtf8(pending.substr(0, end));
            pending.erase(0, end + 1);
            return true;
        }
        if (ended) {
            if (pending.empty()) {
                return false;
            }
            line = Cp1252ToUtf8(pending);
            pending.clear();
            return true;
        }
        char buffer[4096];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ended = true;
        } else {
            pending.append(buffer, static_cast<std::size_t>(n));
        }
    }
}

std::string WithCrLf(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    std::string out = ToCrLf(text);
    if (out.back() != '\n') {
        out += "\r\n";
    }
    return out;
}

int Exec(const std::string& rawLine) {
    // The line arrives as UTF-8; stray bytes are read as the code page they came from.
    const std::string line = CodePointsToUtf8(Utf8ToCodePoints(rawLine));
    auto store = HostStore::Open();
    Io io;
    io.readInput = ReadStdin;
    io.readLine = ReadStdinLine;
    // A long-lived program is logged as it starts, its exit code filled in when it ends.
    std::int64_t logId = 0;
    io.started = [&] { logId = store->AppendLog(line, kLogRunning); };
    io.writeOut = [](const std::string& text) { WriteAll(STDOUT_FILENO, text); };
    io.writeErr = [](const std::string& text) { WriteAll(STDERR_FILENO, text); };

    int exitCode = 0;
    const auto rule = store->TakeFailRule(line);
    if (rule && rule->delayMs > 0) {
        // A slow tool: a driver that takes its time, a name query that waits for an answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(rule->delayMs));
    }
    if (rule && !rule->runToo) {
        io.writeOut(WithCrLf(rule->out));
        io.writeErr(WithCrLf(rule->err));
        exitCode = rule->exitCode;
    } else {
        exitCode = RunProgram(*store, line, io);
        if (rule) {
            io.writeOut(WithCrLf(rule->out));
            io.writeErr(WithCrLf(rule->err));
            if (rule->exitCode != INT_MIN) {
                exitCode = rule->exitCode;
            }
        }
    }
    if (logId != 0) {
        store->SetLogExitCode(logId, exitCode);
    } else {
        store->AppendLog(line, exitCode);
    }
    return exitCode;
}

int Usage() {
    std::cerr << "usage: simhost exec \"<command line>\"\n"
                 "       simhost ctl <command> [arguments...]   (see tools/simhost/README.md)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 2 && args[0] == "exec") {
            std::string line = args[1];
            for (std::size_t i = 2; i < args.size(); ++i) {
                line += " " + args[i];
            }
            return Exec(line);
        }
        if (!args.empty() && args[0] == "ctl") {
            auto store = HostStore::Open();
            return RunCtl(*store, std::vector<std::string>(args.begin() + 1, args.end()));
        }
    } catch (const std::exception& error) {
        std::cerr << "simhost: " << error.what() << "\n";
        return 70;
    }
    return Usage();
}
