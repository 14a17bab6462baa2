// Strict UTF-8 decoding and encoding for wide text (UTF-16 on Windows, UTF-32 elsewhere).
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// Decodes well-formed UTF-8 (no overlongs, no surrogates); nullopt otherwise.
std::optional<std::wstring> DecodeUtf8(const std::string& bytes);
// Like DecodeUtf8, but a surrogate written on its own (ED A0 80 to ED BF BF) is kept as that
// unit. Windows names (connections, registry strings) are UTF-16 that nobody checks, and
// EncodeUtf8 writes such a unit this way, so a name holding one comes back exactly.
std::optional<std::wstring> DecodeUtf8KeepingLoneSurrogates(const std::string& bytes);

// Well-formed text gives UTF-8; a surrogate without its partner is written as its own
// three-byte sequence, which only DecodeUtf8KeepingLoneSurrogates reads.
std::string EncodeUtf8(const std::wstring& text);

}  // namespace skyvane
