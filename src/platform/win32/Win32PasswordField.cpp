#include <windows.h>

#include <wx/textctrl.h>

#include "platform/PasswordField.h"

namespace skyvane::platform {

void SetPasswordVisible(wxTextCtrl* field, bool visible) {
    // The edit control keeps its text and caret; only the character it draws changes.
    HWND edit = static_cast<HWND>(field->GetHandle());
    SendMessageW(edit, EM_SETPASSWORDCHAR, visible ? 0 : static_cast<WPARAM>(0x25CF), 0);
    InvalidateRect(edit, nullptr, TRUE);
}

}  // namespace skyvane::platform
