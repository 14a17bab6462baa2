// Console command lines as hidden children: the asynchronous start goes through the toolkit, the
// blocking one through CreateProcessW with both pipes drained as the child writes. Both start
// Windows' tools by their full path, in the system folder (core/engine/SystemTools.h).
#include "platform/CommandLauncher.h"

#include <windows.h>

#include <map>
#include <thread>

#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "core/engine/OutputBound.h"
#include "core/engine/SystemTools.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/win32/Win32ChildJobs.h"
#include "platform/win32/Win32Handles.h"

namespace skyvane::platform {
namespace {

using win32::UniqueHandle;

bool MakePipe(UniqueHandle& readEnd, UniqueHandle& writeEnd) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 0)) {
        return false;
    }
    readEnd.Reset(read);
    writeEnd.Reset(write);
    // Only the child's end is inherited, or the pipe would never report its end.
    return SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0) != FALSE;
}

void Drain(HANDLE pipe, BoundedOutput& sink) {
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        sink.Append(buffer, got);
    }
}

std::wstring SystemFolderW() {
    return FromSystemCodePage(SystemFolder());
}

// The job of each child started by StartCommandLine and not yet released (GUI thread only).
std::map<long, UniqueHandle>& ChildJobs() {
    static std::map<long, UniqueHandle> jobs;
    return jobs;
}

}  // namespace

long StartCommandLine(const std::wstring& commandLine, wxProcess* process) {
    // A start that fails (a tool missing, no process slot) is the caller's failed command; the
    // toolkit would otherwise log it as an error, which wxMSW shows as a modal English box.
    const wxLogNull quiet;
    // The system folder as the working folder: cmd looks for a program in its current folder
    // before the path, and the program's own folder may be anyone's (Downloads).
    const std::wstring folder = SystemFolderW();
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.cwd = folder;
    const long pid = wxExecute(wxString(QualifySystemTool(commandLine, folder)),
                               wxEXEC_ASYNC | wxEXEC_HIDE_CONSOLE, process, &env);
    if (pid != 0) {
        // The toolkit has already let the child run; what cmd starts from here on is in the job.
        const UniqueHandle child(
            OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid)));
        if (child) {
            UniqueHandle job = win32::PutInOwnJob(child.Get());
            if (job) {
                ChildJobs()[pid] = std::move(job);
            }
        }
    }
    return pid;
}

void EndCommandTree(long pid) {
    const auto found = ChildJobs().find(pid);
    if (found != ChildJobs().end()) {
        TerminateJobObject(found->second.Get(), 1);
        return;
    }
    // No job (Windows refused one): the child alone.
    const UniqueHandle child(OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid)));
    if (child) {
        TerminateProcess(child.Get(), 1);
    }
}

void LetCommandTreeOutliveUs(long pid) {
    const auto found = ChildJobs().find(pid);
    if (found != ChildJobs().end()) {
        win32::LetJobOutliveUs(found->second.Get());
    }
}

void ReleaseCommandTree(long pid) {
    const auto found = ChildJobs().find(pid);
    if (found == ChildJobs().end()) {
        return;
    }
    // What the child left running (nothing, as a rule) is not ended with the handle.
    win32::LetJobOutliveUs(found->second.Get());
    ChildJobs().erase(found);
}

CapturedRun RunCommandLineBlocking(const std::wstring& commandLine) {
    CapturedRun run;
    UniqueHandle outRead, outWrite, errRead, errWrite;
    if (!MakePipe(outRead, outWrite) || !MakePipe(errRead, errWrite)) {
        return run;
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const UniqueHandle input(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                         OPEN_EXISTING, 0, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = input.Get();
    startup.hStdOutput = outWrite.Get();
    startup.hStdError = errWrite.Get();
    PROCESS_INFORMATION child{};
    const std::wstring folder = SystemFolderW();
    std::wstring line = QualifySystemTool(commandLine, folder);  // CreateProcessW may write into it
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        folder.c_str(), &startup, &child)) {
        return run;
    }
    const UniqueHandle process(child.hProcess);
    const UniqueHandle thread(child.hThread);
    // Our copies of the child's ends go, so the reads end when the child's do.
    outWrite.Reset();
    errWrite.Reset();
    BoundedOutput outBytes;
    BoundedOutput errBytes;
    std::thread errors([&] { Drain(errRead.Get(), errBytes); });
    Drain(outRead.Get(), outBytes);
    errors.join();
    WaitForSingleObject(process.Get(), INFINITE);
    DWORD exitCode = 0;
    if (GetExitCodeProcess(process.Get(), &exitCode)) {
        run.exitCode = static_cast<int>(exitCode);
    }
    if (outBytes.Overflowed() || errBytes.Overflowed()) {
        run.exitCode = -1;
        run.stderrBytes = std::string(kOutputTooLarge) + "\n";
    } else {
        run.stdoutBytes = std::move(outBytes.Bytes());
        run.stderrBytes = std::move(errBytes.Bytes());
    }
    return run;
}

}  // namespace skyvane::platform
