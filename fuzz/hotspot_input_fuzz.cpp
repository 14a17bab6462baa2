// The name and password typed by the user: whatever passes the checks makes a command line
// with exactly the four quotes around the two values.
#include <algorithm>

#include "Check.h"
#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/Validation.h"
#include "core/sharing/SharingCommand.h"
#include "core/text/Utf16.h"

using namespace skyvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t half = size / 2 & ~std::size_t{1};
    const std::wstring name = FromUtf16Le(std::vector<std::uint8_t>(data, data + half));
    const std::wstring password = FromUtf16Le(std::vector<std::uint8_t>(data + half, data + size));
    const std::optional<std::string> command = BuildCreateCommand(name, password);
    FUZZ_CHECK(command.has_value() == (ValidateHotspotInput(name, password) == kInputValid));
    if (command) {
        FUZZ_CHECK(std::count(command->begin(), command->end(), '"') == 4);
        FUZZ_CHECK(command->find_first_of("%\r\n") == std::string::npos);
    }
    if (IsSafeScriptArgument(name)) {
        FUZZ_CHECK(name.find_first_of(L"\"%\r\n") == std::wstring::npos);
    }
    return 0;
}
