#include <wx/utils.h>

#include "core/text/Utf8.h"
#include "core/update/WebAddress.h"
#include "platform/Browser.h"

namespace skyvane::platform {

bool OpenInBrowser(const std::wstring& address) {
    // Only a web page: xdg-open would open a file or a program's handler just as readily.
    if (!IsWebAddress(EncodeUtf8(address))) {
        return false;
    }
    // The desktop's own choice of browser (xdg-open); the simulated host has no browser to offer.
    return wxLaunchDefaultBrowser(wxString(address));
}

}  // namespace skyvane::platform
