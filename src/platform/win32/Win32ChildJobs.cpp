#include "platform/win32/Win32ChildJobs.h"

namespace skyvane::platform::win32 {
namespace {

bool SetKillOnClose(HANDLE job, bool on) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = on ? JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE : 0;
    return SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) != FALSE;
}

}  // namespace

UniqueHandle PutInOwnJob(HANDLE process) {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job || !SetKillOnClose(job.Get(), true) || !AssignProcessToJobObject(job.Get(), process)) {
        return UniqueHandle();
    }
    return job;
}

void LetJobOutliveUs(HANDLE job) {
    SetKillOnClose(job, false);
}

}  // namespace skyvane::platform::win32
