// Planted by the Windows stage beside a copy of Skyvane.exe under the name of a system tool
// (cmd.exe, netsh.exe, ...), as anything could be in a Downloads folder. The program must never
// start it. When it does run, it adds its command line to "planted-ran.txt" in its own folder and
// fails.
#include "PlantedMark.h"

int main() {
    LeavePlantedMark(nullptr, GetCommandLineW());
    return 1;
}
