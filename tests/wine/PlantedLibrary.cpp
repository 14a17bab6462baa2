// Planted by the Windows stage beside a copy of Skyvane.exe under the names of the system DLLs
// the program imports or the toolkit loads by name (version.dll, uxtheme.dll, dbghelp.dll, ...),
// as anything could be in a Downloads folder. It must never load: when it does, it adds its own
// path to "planted-ran.txt" in its folder.
#include "PlantedMark.h"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        LeavePlantedMark(instance, ModulePath(instance));
    }
    return TRUE;
}
