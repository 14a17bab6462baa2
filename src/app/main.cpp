#include <wx/app.h>
#include "app/HotspotApp.h"
#include "platform/HostSystem.h"

namespace {

// As early as a static can run, before the toolkit loads anything by a bare name (dbghelp, mpr):
// a DLL of that name beside a copy of the program would otherwise load with its elevation. The
// priority puts it ahead of every other static of the program and the toolkit, whatever the link
// order.
struct LibrarySearchRestriction {
    LibrarySearchRestriction() { skyvane::platform::RestrictLibrarySearch(); }
};
const LibrarySearchRestriction gLibrarySearchRestricted __attribute__((init_priority(101)));

}  // namespace

wxIMPLEMENT_APP(skyvane::HotspotApp);
