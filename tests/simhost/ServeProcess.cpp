/*
 * Runs a simhost child over two pipes so that a test can hold a conversation with it. Write feeds
 * the child's input, while Fill moves its output into buffered_, from which ReadBlock and
 * ReadToEnd take their text. CloseInput signals the end of input, and Wait collects the exit code.
 * Wait also resets pid_, so a child is reaped only once.
 */
#include "ServeProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace skyvane::simhost::testing {

ServeProcess::ServeProcess(const std::string& line) {
    int input[2];
    int output[2];
    // Close-on-exec keeps the child from inheriting the parent's pipe ends; holding the write end
    // of its own input, it would never see the end of that input. The dup2 actions below give it
    // descriptors 0 and 1 without the flag.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string binary = SIMHOST_BINARY;
    std::string exec = "exec";
    std::string text = line;
    char* argv[] = {binary.data(), exec.data(), text.data(), nullptr};
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // The parent must drop its copy of the write end, or reading would never report the end of
    // output.
    close(output[1]);
    in_ = input[1];
    out_ = output[0];
}

ServeProcess::~ServeProcess() {
    // Closing the input first lets a child that reads to the end finish by itself; Wait kills it
    // after five seconds otherwise.
    CloseInput();
    if (pid_ > 0 && Wait(5000) == -1) {
        pid_ = -1;
    }
    if (out_ >= 0) {
        close(out_);
    }
}

bool ServeProcess::Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text, so the loop goes on from the first unwritten
        // byte.
        const ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ServeProcess::Fill(int timeoutMs) {
    pollfd wanted{out_, POLLIN, 0};
    if (poll(&wanted, 1, timeoutMs) <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) {
        return false;
    }
    buffered_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Scans whole lines only. With "a\nRESULT=0\nb" buffered, the block is "a\nRESULT=0\n" and "b"
// stays for the next call. On failure the buffered text is kept too, and ReadToEnd can still
// return it.
std::string ServeProcess::ReadBlock(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::size_t start = 0;
        while (start < buffered_.size()) {
            const std::size_t end = buffered_.find('\n', start);
            if (end == std::string::npos) {
                break;
            }
            if (buffered_.compare(start, 7, "RESULT=") == 0) {
                const std::string block = buffered_.substr(0, end + 1);
                buffered_.erase(0, end + 1);
                return block;
            }
            start = end + 1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Fill(static_cast<int>(left.count()))) {
            return "";
        }
    }
}

std::string ServeProcess::ReadToEnd(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Fill(static_cast<int>(left.count()))) {
            break;
        }
    }
    std::string all;
    all.swap(buffered_);
    return all;
}

void ServeProcess::CloseInput() {
    if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
}

int ServeProcess::Wait(int timeoutMs) {
    if (pid_ <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace skyvane::simhost::testing
