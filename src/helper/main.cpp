// SkyvaneMobileHotspot.exe: the program's helper for Windows' mobile hotspot. It speaks the line
// protocol of docs/mobile-hotspot-script.md on its standard input and output, one-shot
// (`SkyvaneMobileHotspot.exe status`) or for a whole run (`serve`), and calls Windows' tethering
// API through our own declarations of its interfaces.
#include <windows.h>

#include <shellapi.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/mobilehelper/HelperSession.h"
#include "helper/WinRtTethering.h"

namespace {

// Set once the requests have run out (the input has ended) or a one-shot request is answered.
std::atomic<bool> gRequestsDone{false};

// The desktop session ends (or the console goes): the program ends first and sends its stop as
// its last request, and Windows ends this process as soon as the handler returns, so the handler
// sees the requests through first, within the few seconds Windows gives it.
BOOL WINAPI OnConsoleEnd(DWORD event) {
    if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT) {
        return FALSE;
    }
    for (int waited = 0; waited < 4500 && !gRequestsDone.load(); waited += 50) {
        Sleep(50);
    }
    return TRUE;
}

// Standard input, a line at a time; false at its end.
class StandardInput {
public:
    bool ReadLine(std::string& line) {
        line.clear();
        for (;;) {
            if (at_ == size_) {
                DWORD read = 0;
                if (!ReadFile(input_, buffer_, sizeof buffer_, &read, nullptr) || read == 0) {
                    if (line.empty()) {
                        gRequestsDone = true;
                        return false;
                    }
                    return true;
                }
                at_ = 0;
                size_ = read;
            }
            const char c = buffer_[at_++];
            if (c == '\n') {
                return true;
            }
            line += c;
        }
    }

private:
    HANDLE input_ = GetStdHandle(STD_INPUT_HANDLE);
    char buffer_[4096] = {};
    DWORD at_ = 0;
    DWORD size_ = 0;
};

void WriteAll(const std::string& text) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        if (!WriteFile(output, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                       nullptr) ||
            written == 0) {
            return;
        }
        done += written;
    }
}

std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words != nullptr && i < count; ++i) {
        arguments.push_back(skyvane::winrt::Utf8FromWide(words[i]));
    }
    if (words != nullptr) {
        LocalFree(words);
    }
    return arguments;
}

}  // namespace

int main() {
    // Nothing is loaded from the program's folder or the current one: it runs elevated.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetConsoleCtrlHandler(OnConsoleEnd, TRUE);
    skyvane::winrt::WinRtTethering tethering;
    StandardInput input;
    const int code = skyvane::RunHelper(
        tethering, Arguments(), [&input](std::string& line) { return input.ReadLine(line); }, WriteAll);
    gRequestsDone = true;
    return code;
}
