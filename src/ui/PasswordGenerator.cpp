/*
 * Hands the platform's random function to the core code that builds passwords.
 */
#include "ui/PasswordGenerator.h"

#include "core/hotspot/GeneratedPassword.h"
#include "platform/SecureRandom.h"

namespace skyvane {

std::wstring GenerateHotspotPassword() {
    return MakeGeneratedPassword(platform::RandomBelow);
}

}  // namespace skyvane
