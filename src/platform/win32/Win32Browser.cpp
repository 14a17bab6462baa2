// The program runs elevated, and a browser it started would run elevated too (with every page it
// opens). So the address goes to the desktop's own shell, which runs as the signed-in user
// without elevation: the desktop window's shell view, its Shell.Application, and that object's
// ShellExecute, the way Windows' documentation of the shell's automation objects allows a
// program to ask Explorer to open something. When there is no desktop shell to ask, nothing
// opens: the page is not worth an elevated browser.
#include <windows.h>
// After <windows.h>:
#include <exdisp.h>
#include <oleauto.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include "core/update/WebAddress.h"
#include "platform/Browser.h"
#include "platform/CodePage.h"

namespace skyvane::platform {
namespace {

// Releases a COM interface when it goes.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* Get() const { return pointer_; }
    T** Out() { return &pointer_; }
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
    T* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    T* pointer_ = nullptr;
};

// The desktop's Shell.Application, as the user's Explorer holds it.
bool DesktopShell(ComPtr<IShellDispatch2>& shell) {
    ComPtr<IShellWindows> windows;
    if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                                windows.OutVoid()))) {
        return false;
    }
    VARIANT location;
    VariantInit(&location);
    location.vt = VT_I4;
    location.lVal = CSIDL_DESKTOP;
    VARIANT empty;
    VariantInit(&empty);
    long window = 0;
    ComPtr<IDispatch> desktop;
    if (windows->FindWindowSW(&location, &empty, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.Out()) !=
            S_OK ||
        !desktop) {
        return false;
    }
    ComPtr<IServiceProvider> services;
    ComPtr<IShellBrowser> browser;
    ComPtr<IShellView> view;
    ComPtr<IDispatch> background;
    ComPtr<IShellFolderViewDual> folderView;
    ComPtr<IDispatch> application;
    return SUCCEEDED(desktop->QueryInterface(IID_IServiceProvider, services.OutVoid())) &&
           SUCCEEDED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.OutVoid())) &&
           SUCCEEDED(browser->QueryActiveShellView(view.Out())) &&
           SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.OutVoid())) &&
           SUCCEEDED(background->QueryInterface(IID_IShellFolderViewDual, folderView.OutVoid())) &&
           SUCCEEDED(folderView->get_Application(application.Out())) &&
           SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, shell.OutVoid()));
}

}  // namespace

bool OpenInBrowser(const std::wstring& address) {
    // Only a web page: the shell would open a file or start a program just as readily.
    bool lossless = false;
    if (!IsWebAddress(ToSystemCodePage(address, &lossless)) || !lossless) {
        return false;
    }
    // The toolkit has COM set up on the GUI thread; a call from elsewhere gets its own.
    const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool opened = false;
    {
        ComPtr<IShellDispatch2> shell;
        if (DesktopShell(shell)) {
            BSTR file = SysAllocString(address.c_str());
            BSTR verb = SysAllocString(L"open");
            VARIANT arguments;
            VariantInit(&arguments);
            VARIANT directory;
            VariantInit(&directory);
            VARIANT operation;
            VariantInit(&operation);
            operation.vt = VT_BSTR;
            operation.bstrVal = verb;
            VARIANT show;
            VariantInit(&show);
            show.vt = VT_I4;
            show.lVal = SW_SHOWNORMAL;
            opened = file != nullptr && verb != nullptr &&
                     SUCCEEDED(shell->ShellExecute(file, arguments, directory, operation, show));
            SysFreeString(file);
            SysFreeString(verb);
        }
    }
    if (SUCCEEDED(initialised)) {
        CoUninitialize();
    }
    return opened;
}

}  // namespace skyvane::platform
