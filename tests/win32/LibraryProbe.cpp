// Loaded only by its full path in the tests; found by its bare name only if the program's own
// folder were searched.
#include <windows.h>

extern "C" __declspec(dllexport) int SkyvaneLibraryProbe() {
    return 42;
}
