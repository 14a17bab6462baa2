// The Configuration page's "Generate a strong password".
#pragma once

#include <string>

namespace skyvane {

// Nine digits and lower-case letters from the system's secure random source: about 46 bits that
// cannot be replayed from the clock, and always acceptable to the password check.
std::wstring GenerateHotspotPassword();

}  // namespace skyvane
