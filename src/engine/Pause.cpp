/*
 * Blocks the calling thread; the check keeps a negative length from becoming a huge unsigned one.
 */
#include "engine/Pause.h"

#include <wx/utils.h>

namespace skyvane {

void SleepingPauser::Pause(int ms) {
    if (ms > 0) {
        wxMilliSleep(static_cast<unsigned long>(ms));
    }
}

}  // namespace skyvane
