// Texts the program compares against to tell a failure from a result.
#pragma once

namespace skyvane {

// Returned by registry reads and captured commands when they fail (with a zero digit).
inline constexpr const wchar_t* kFailureMarker = L"ERR0R";

}  // namespace skyvane
