/*
 * Blocks in wxWidgets' modal message box until the user dismisses it.
 */
#include "ui/Messages.h"

#include <wx/msgdlg.h>

namespace skyvane {

void MessageBoxPresenter::ShowMessage(const wxString& text, const wxString& caption) {
    wxMessageBox(text, caption, wxOK | wxCENTRE, nullptr);
}

}  // namespace skyvane
