// Strict UTF-8 decoding and encoding for wide text (UTF-16 on Windows, UTF-32 elsewhere).
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// Decodes well-formed UTF-8 (no overlongs, no surrogates); nullopt otherwise.
std::optional<std::wstring> DecodeUtf8(const std::string& bytes);
std::string EncodeUtf8(const std::wstring& text);

}  // namespace skyvane
