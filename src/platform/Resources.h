// The program's own resources: RCDATA blobs (the two scripts) and named images.
// Windows: FindResource in our module. Elsewhere: bytes compiled into the executable.
#pragma once

#include <string>

namespace skyvane::platform {

// The bytes of RCDATA resource `id`; false when there is none.
bool LoadRcData(int id, std::string& bytes);

// The SVG source of the named image ("refresh", "greenLed", "logo", ...); false when missing.
bool LoadImageSource(const std::string& name, std::string& svg);

}  // namespace skyvane::platform
