#include <gtk/gtk.h>

#include "platform/OpenMessageBoxes.h"

namespace skyvane::platform {

void CloseOpenMessageBoxes() {
    // The toolkit's message box is a GtkMessageDialog run by gtk_dialog_run: a response ends
    // that run as the OK button would.
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        if (GTK_IS_MESSAGE_DIALOG(item->data)) {
            gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_OK);
        }
    }
    g_list_free(windows);
}

}  // namespace skyvane::platform
