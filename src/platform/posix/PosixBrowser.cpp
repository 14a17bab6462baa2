#include <wx/utils.h>

#include "platform/Browser.h"

namespace skyvane::platform {

bool OpenInBrowser(const std::wstring& address) {
    // The desktop's own choice of browser (xdg-open); the simulated host has no browser to offer.
    return wxLaunchDefaultBrowser(wxString(address));
}

}  // namespace skyvane::platform
