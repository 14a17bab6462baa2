#include "helper/AsyncWait.h"

#include <atomic>

#include "core/winrt/TetheringIids.h"
#include "helper/ComObject.h"
#include "helper/Iids.h"

// The handlers implement COM interfaces, which are released, never deleted through a pointer.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

namespace skyvane::winrt {
namespace {

// The handler: its own reference count and event, so a completion that comes after the bound
// finds both alive.
template <typename Interface, typename Source>
class CompletionHandler final : public ComObject<Interface> {
public:
    explicit CompletionHandler(const GUID& iid)
        : iid_(iid), event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        static const GUID agile = Iid(winrt_iid::kAgileObject);
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, iid_) || IsEqualGUID(riid, agile)) {
            *object = static_cast<Interface*>(this);
            this->AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE Invoke(Source*, int status) override {
        status_ = status;
        SetEvent(event_);
        return S_OK;
    }

    HANDLE Event() const { return event_; }
    int Status() const { return status_; }

private:
    ~CompletionHandler() override { CloseHandle(event_); }

    GUID iid_;
    HANDLE event_;
    std::atomic<int> status_{kAsyncStarted};
};

// Sets the handler, waits, and cancels on the bound. `Status` of the handler tells the outcome.
template <typename Operation, typename Handler>
Waited Wait(Operation* operation, Handler* handler, DWORD boundMs) {
    if (handler->Event() == nullptr) {
        return {WaitResult::Failed, HRESULT_FROM_WIN32(GetLastError())};
    }
    const HRESULT set = operation->put_Completed(handler);
    if (FAILED(set)) {
        return {WaitResult::Failed, set};
    }
    if (WaitForSingleObject(handler->Event(), boundMs) != WAIT_OBJECT_0) {
        static const GUID asyncInfo = Iid(winrt_iid::kAsyncInfo);
        Ref<AsyncInfo> info;
        if (SUCCEEDED(operation->QueryInterface(asyncInfo, info.PutVoid()))) {
            info->Cancel();
        }
        return {WaitResult::TimedOut, S_OK};
    }
    if (handler->Status() == kAsyncCompleted) {
        return {WaitResult::Completed, S_OK};
    }
    static const GUID asyncInfo = Iid(winrt_iid::kAsyncInfo);
    Ref<AsyncInfo> info;
    HRESULT error = handler->Status() == kAsyncCanceled ? HRESULT_FROM_WIN32(ERROR_CANCELLED) : E_FAIL;
    if (SUCCEEDED(operation->QueryInterface(asyncInfo, info.PutVoid()))) {
        HRESULT code = S_OK;
        if (SUCCEEDED(info->get_ErrorCode(&code)) && FAILED(code)) {
            error = code;
        }
    }
    return {WaitResult::Failed, error};
}

}  // namespace

Waited WaitFor(AsyncAction* action, DWORD boundMs) {
    auto* handler = new CompletionHandler<AsyncActionCompletedHandler, AsyncAction>(
        Iid(winrt_iid::kAsyncActionCompletedHandler));
    Waited waited = Wait(action, handler, boundMs);
    handler->Release();
    if (waited.result == WaitResult::Completed) {
        const HRESULT hr = action->GetResults();
        if (FAILED(hr)) {
            waited = {WaitResult::Failed, hr};
        }
    }
    return waited;
}

Waited WaitFor(TetheringOperation* operation, Ref<TetheringResult>& result, DWORD boundMs) {
    static const GUID handlerIid = ToGuid(winrt_iid::AsyncOperationOfResultHandler());
    auto* handler =
        new CompletionHandler<AsyncOperationCompletedHandler<TetheringResult>, TetheringOperation>(
            handlerIid);
    Waited waited = Wait(operation, handler, boundMs);
    handler->Release();
    if (waited.result == WaitResult::Completed) {
        const HRESULT hr = operation->GetResults(result.Put());
        if (FAILED(hr) || !result) {
            waited = {WaitResult::Failed, FAILED(hr) ? hr : E_POINTER};
        }
    }
    return waited;
}

}  // namespace skyvane::winrt
