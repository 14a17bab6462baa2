// Waiting for a WinRT asynchronous operation with a bound: the completion handler is an agile
// object that only signals an event, so it may be called on any thread; an operation still
// running when the bound is reached is cancelled (IAsyncInfo::Cancel).
#pragma once

#include "helper/WinRtAbi.h"

namespace skyvane::winrt {

inline constexpr DWORD kOperationBoundMs = 20000;

enum class WaitResult { Completed, Failed, TimedOut };

struct Waited {
    WaitResult result = WaitResult::Failed;
    HRESULT error = S_OK;  // for Failed
};

// `action` completed, failed (its error code), or ran past the bound and was cancelled.
Waited WaitFor(AsyncAction* action, DWORD boundMs = kOperationBoundMs);
// The same for a tethering operation; on completion `result` holds its result.
Waited WaitFor(TetheringOperation* operation, Ref<TetheringResult>& result,
               DWORD boundMs = kOperationBoundMs);

}  // namespace skyvane::winrt
