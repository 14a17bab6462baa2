/*
 * Supplies the program's entry point, which creates the application object and runs it.
 */
#include <wx/app.h>
#include "app/HotspotApp.h"

wxIMPLEMENT_APP(skyvane::HotspotApp);
