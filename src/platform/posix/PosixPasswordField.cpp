/*
 * Shows or masks the text of a password box by setting the visibility flag of the GTK entry behind
 * the wx control.
 */
#include <gtk/gtk.h>

#include <wx/textctrl.h>

#include "platform/PasswordField.h"

namespace skyvane::platform {

void SetPasswordVisible(wxTextCtrl* field, bool visible) {
    // A single-line wxTextCtrl is a GtkEntry.
    GtkWidget* widget = static_cast<GtkWidget*>(field->GetHandle());
    if (widget != nullptr && GTK_IS_ENTRY(widget)) {
        gtk_entry_set_visibility(GTK_ENTRY(widget), visible ? TRUE : FALSE);
    }
}

}  // namespace skyvane::platform
