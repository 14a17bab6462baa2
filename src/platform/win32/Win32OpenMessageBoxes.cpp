#include <windows.h>

#include <commctrl.h>

#include "platform/OpenMessageBoxes.h"

namespace skyvane::platform {
namespace {

BOOL CALLBACK AnswerBox(HWND window, LPARAM) {
    wchar_t className[16] = {};
    // A message box and a task dialog are both of the dialog class; the OK button answers
    // either, as a click would (a task dialog takes it as TDM_CLICK_BUTTON).
    if (GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0 &&
        IsWindowVisible(window)) {
        PostMessageW(window, TDM_CLICK_BUTTON, IDOK, 0);
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return TRUE;
}

}  // namespace

void CloseOpenMessageBoxes() {
    EnumThreadWindows(GetCurrentThreadId(), AnswerBox, 0);
}

}  // namespace skyvane::platform
