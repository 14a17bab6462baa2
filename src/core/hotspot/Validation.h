// Checks on the network name and password typed by the user, before anything reaches netsh.
//
// Each check answers with the text-table entry of the message to show, or kInputValid. Lengths
// are counted in characters of the wide text; the character test is made on the system code page
// form. A text that the code page cannot hold exactly is refused with the character message:
// Windows would send a '?' in its place, and '?' is even an allowed password character, so the
// hotspot would quietly get another password than the one typed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/text/TextEntries.h"

namespace skyvane {

// What a check answers: the message's entry, or kInputValid.
using InputCheck = std::optional<TextId>;
inline constexpr InputCheck kInputValid = std::nullopt;

inline constexpr std::size_t kSsidMaxLength = 30;
inline constexpr std::size_t kPasswordMinLength = 8;
inline constexpr std::size_t kPasswordMaxLength = 30;

// Letters, digits and "_-.:" (netsh accepts the colon; the message does not mention it).
inline constexpr const char* kSsidAllowedCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.:";
// No blank, quote, percent sign or angle bracket: the password goes on a cmd line in quotes.
inline constexpr const char* kPasswordAllowedCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-+~!?,.;:|=_)(&@$";

// Wide text to the system code page; `lossless` tells whether every character had an exact
// equivalent. Windows passes the system's own conversion; the default is the simulated
// machine's Windows-1252.
using CodePageEncoder = std::string (*)(const std::wstring& text, bool* lossless);
std::string DefaultCodePageEncoder(const std::wstring& text, bool* lossless);

InputCheck ValidateSsid(const std::wstring& name, CodePageEncoder encode = DefaultCodePageEncoder);
InputCheck ValidatePassword(const std::wstring& password, CodePageEncoder encode = DefaultCodePageEncoder);

// The first failing message of the pair (the name's before the password's), or kInputValid.
InputCheck ValidateHotspotInput(const std::wstring& name, const std::wstring& password,
                                CodePageEncoder encode = DefaultCodePageEncoder);

// Windows' mobile hotspot takes longer texts than the hosted network: a name of up to 32 bytes
// and a WPA2 passphrase of 8 to 63 characters. The allowed characters and the code-page rule are
// the hosted network's, so a name or password works the same on both ways to a hotspot (and all
// allowed characters are ASCII, so characters and bytes count alike).
inline constexpr std::size_t kMobileSsidMaxLength = 32;
inline constexpr std::size_t kMobilePasswordMaxLength = 63;

InputCheck ValidateMobileHotspotSsid(const std::wstring& name,
                                     CodePageEncoder encode = DefaultCodePageEncoder);
InputCheck ValidateMobileHotspotPassword(const std::wstring& password,
                                         CodePageEncoder encode = DefaultCodePageEncoder);
InputCheck ValidateMobileHotspotInput(const std::wstring& name, const std::wstring& password,
                                      CodePageEncoder encode = DefaultCodePageEncoder);

}  // namespace skyvane
