#include "platform/Appearance.h"

// The layout was drawn on Windows: its faces and control sizes are the system's own.
namespace skyvane::platform {

void PrepareLayoutAppearance() {}

}  // namespace skyvane::platform
