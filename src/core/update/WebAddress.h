// The only addresses the program hands to a browser.
#pragma once

#include <string>

namespace skyvane {

// True for an absolute http:// or https:// address with a host and nothing a URL cannot hold
// unescaped (blanks, quotes, angle brackets, control or non-ASCII characters). Such characters
// are where a shell, a command line or HTML would read more into the text than an address.
bool IsWebAddress(const std::string& address);

}  // namespace skyvane
