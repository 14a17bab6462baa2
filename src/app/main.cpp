#include <wx/app.h>
#include "app/HotspotApp.h"
#include "platform/HostSystem.h"

namespace {

// As early as a static can run, before the toolkit loads anything by a bare name (dbghelp, mpr):
// a DLL of that name beside a copy of the program would otherwise load with its elevation.
[[maybe_unused]] const bool gLibrarySearchRestricted = skyvane::platform::RestrictLibrarySearch();

}  // namespace

wxIMPLEMENT_APP(skyvane::HotspotApp);
