// The two places where the notification-area menu depends on the toolkit's port: which left-button
// event a click on the icon brings, and how a menu line is shown in bold.
#pragma once

class wxMenu;
class wxMenuItem;

namespace skyvane::platform {

// True where a left click on the icon arrives as a button press only. GTK's status icon reports an
// activation, which wx passes on as a press with no release; Windows reports both, and the menu
// belongs to the release there.
bool TrayLeftClickIsPress();

// Appends `item` to `menu` with its label in bold. Windows draws such an item itself with its own
// face; GTK's menu item takes the weight as markup on its label.
void AppendBoldItem(wxMenu* menu, wxMenuItem* item);

// Takes down `menu` while it is shown as a popup, so the call that shows it returns. Both toolkits
// show a popup menu in a loop of their own, and a program ended meanwhile would wait for the user.
void ClosePopupMenu(wxMenu* menu);

}  // namespace skyvane::platform
