#include <gtk/gtk.h>

#include <wx/menu.h>

#include "platform/TrayMenuNative.h"

namespace skyvane::platform {

bool TrayLeftClickIsPress() {
    return true;
}

void AppendBoldItem(wxMenu* menu, wxMenuItem* item) {
    menu->Append(item);
    // wx creates the GtkMenuItem on Append; its child is the label. The text is escaped, so an SSID
    // with '<' or '&' is shown as typed and never read as markup.
    GtkWidget* native = item->GetMenuItem();
    GtkWidget* label = native != nullptr && GTK_IS_BIN(native) ? gtk_bin_get_child(GTK_BIN(native)) : nullptr;
    if (label == nullptr || !GTK_IS_LABEL(label)) {
        return;
    }
    const wxString text = item->GetItemLabelText();
    gchar* escaped = g_markup_escape_text(text.utf8_str(), -1);
    gchar* markup = g_strconcat("<b>", escaped, "</b>", nullptr);
    gtk_label_set_markup(GTK_LABEL(label), markup);
    g_free(markup);
    g_free(escaped);
}

void ClosePopupMenu(wxMenu* menu) {
    if (menu->m_menu != nullptr && GTK_IS_MENU(menu->m_menu)) {
        gtk_menu_popdown(GTK_MENU(menu->m_menu));
    }
}

}  // namespace skyvane::platform
