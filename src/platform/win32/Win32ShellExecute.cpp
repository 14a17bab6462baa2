// Hidden programs started through the shell. The wait keeps the GUI thread's messages flowing
// (timer ticks, the ends of queued commands, clicks), the way MsgWaitForMultipleObjects allows.
#include "platform/ShellExecute.h"

// The toolkit's headers first: they bring <winsock2.h>, which must precede <windows.h>.
#include <wx/app.h>

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "core/engine/SystemTools.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/win32/Win32ChildJobs.h"
#include "platform/win32/Win32Handles.h"

namespace skyvane::platform {
namespace {

// The request as the shell receives it: a system tool by its full path (the shell, too, looks in
// the program's own folder first), and the system folder as the working folder unless the caller
// names one, so that the tools a cmd line names are the system's own.
struct ShellStart {
    std::wstring file;
    std::wstring directory;
    SHELLEXECUTEINFOW info{};
};

void Prepare(const ShellRequest& request, ULONG mask, ShellStart& start) {
    const std::wstring systemFolder = FromSystemCodePage(SystemFolder());
    const std::wstring tool = SystemToolPath(request.file, systemFolder);
    start.file = tool.empty() ? request.file : tool;
    start.directory = request.directory.empty() ? systemFolder : request.directory;
    SHELLEXECUTEINFOW& info = start.info;
    info.cbSize = sizeof info;
    info.fMask = mask;
    info.lpVerb = request.verb.empty() ? nullptr : request.verb.c_str();
    info.lpFile = start.file.c_str();
    info.lpParameters = request.parameters.empty() ? nullptr : request.parameters.c_str();
    info.lpDirectory = start.directory.c_str();
    info.nShow = SW_HIDE;
}

void DispatchPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // No keyboard translation: nothing typed is meant for a program we are waiting for.
        DispatchMessageW(&message);
    }
    // Events the toolkit queued itself (CallAfter, posted events) wait for its loop otherwise.
    if (wxTheApp != nullptr) {
        wxTheApp->ProcessPendingEvents();
    }
}

class WaitedProcessScope;
// The innermost wait's program; each names the one of the wait around it (GUI thread only).
WaitedProcessScope* gInnermostWait = nullptr;

// Names the waited program for the wait's lifetime.
class WaitedProcessScope {
public:
    WaitedProcessScope(HANDLE process, HANDLE job) : process_(process), job_(job), outer_(gInnermostWait) {
        gInnermostWait = this;
    }
    ~WaitedProcessScope() { gInnermostWait = outer_; }
    WaitedProcessScope(const WaitedProcessScope&) = delete;
    WaitedProcessScope& operator=(const WaitedProcessScope&) = delete;

    HANDLE Process() const { return process_; }
    const WaitedProcessScope* Outer() const { return outer_; }
    // The program with everything it started (only the program when Windows gave no job).
    void End() const {
        if (job_ != nullptr) {
            TerminateJobObject(job_, 1);
        } else {
            TerminateProcess(process_, 1);
        }
    }

private:
    HANDLE process_;
    HANDLE job_;
    WaitedProcessScope* outer_;
};

}  // namespace

int ShellExecuteAndWait(const ShellRequest& request) {
    ShellStart start;
    Prepare(request, SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI, start);
    SHELLEXECUTEINFOW& info = start.info;
    if (!ShellExecuteExW(&info) || info.hProcess == nullptr) {
        return -1;  // nothing started, or nothing we could wait for
    }
    const win32::UniqueHandle process(info.hProcess);
    const win32::UniqueHandle job = win32::PutInOwnJob(process.Get());
    const WaitedProcessScope waited(process.Get(), job.Get());
    HANDLE handles[] = {process.Get()};
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(request.timeLimitMs);
    for (;;) {
        DWORD wait = INFINITE;
        if (request.timeLimitMs > 0) {
            const ULONGLONG now = GetTickCount64();
            wait = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
        }
        const DWORD woken = MsgWaitForMultipleObjects(1, handles, FALSE, wait, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) {
            break;
        }
        if (woken == WAIT_TIMEOUT) {
            // A hung script (a sharing service that never answers) must not hold the window.
            waited.End();
            WaitForSingleObject(process.Get(), 2000);
            return -1;
        }
        if (woken != WAIT_OBJECT_0 + 1) {
            return -1;  // the wait itself failed; do not spin
        }
        DispatchPendingMessages();
    }
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.Get(), &exitCode)) {
        return -1;
    }
    return static_cast<int>(exitCode);
}

bool FinishWaitedProgram(int timeoutMs) {
    std::vector<HANDLE> processes;
    for (const WaitedProcessScope* wait = gInnermostWait; wait != nullptr; wait = wait->Outer()) {
        processes.push_back(wait->Process());
    }
    if (processes.empty()) {
        return true;
    }
    // Waits nest only as deep as the window's events start them, far below the call's limit.
    const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(processes.size()), processes.data(), TRUE,
                                               static_cast<DWORD>(timeoutMs < 0 ? 0 : timeoutMs));
    return woken < WAIT_OBJECT_0 + processes.size();
}

void EndWaitedPrograms() {
    for (const WaitedProcessScope* wait = gInnermostWait; wait != nullptr; wait = wait->Outer()) {
        wait->End();
        WaitForSingleObject(wait->Process(), 2000);
    }
}

bool ShellExecuteNoWait(const ShellRequest& request) {
    ShellStart start;
    Prepare(request, SEE_MASK_FLAG_NO_UI, start);
    return ShellExecuteExW(&start.info) != FALSE;
}

}  // namespace skyvane::platform
