// The text of a "join this Wi-Fi" QR code, as phone cameras read it:
// WIFI:T:WPA;S:<name>;P:<password>;;
#pragma once

#include <string>
#include <string_view>

namespace skyvane {

// `name` and `password` are UTF-8. In both, `\`, `;`, `,`, `:` and `"` get a backslash before
// them, and a value made only of hexadecimal digits is put in double quotes, so a reader does
// not take it for the hex form of the name or of a key. An empty password gives an open
// network's text (T:nopass, no P field).
std::string WifiJoinText(std::string_view name, std::string_view password);

}  // namespace skyvane
