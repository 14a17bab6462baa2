// Showing a password field's characters, or hiding them again, in place: the native control
// keeps its text, selection and focus (EM_SETPASSWORDCHAR on Windows, the entry's visibility on
// GTK).
#pragma once

class wxTextCtrl;

namespace skyvane::platform {

void SetPasswordVisible(wxTextCtrl* field, bool visible);

}  // namespace skyvane::platform
