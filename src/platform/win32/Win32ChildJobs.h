// A job object for each child the program starts, so that a time limit ends the child with
// everything it started (cmd, the tool cmd runs, what a script starts), and so that nothing of a
// hung tool outlives this program: the job ends its processes when its last handle closes, and
// ours closes with the program whatever way it ends.
#pragma once

#include <windows.h>

#include "platform/win32/Win32Handles.h"

namespace skyvane::platform::win32 {

// A new job that ends its processes once its handle closes, with `process` in it; an empty handle
// when Windows refuses (the child then runs alone, as before jobs).
UniqueHandle PutInOwnJob(HANDLE process);

// The job's processes may outlive its handle from now on.
void LetJobOutliveUs(HANDLE job);

}  // namespace skyvane::platform::win32
