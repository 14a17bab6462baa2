// The settings file's text fields (hotspot name, internet source) in the system code page.
//
// The file is 8-bit text in the ANSI code page, so that earlier versions of the program keep
// reading it. A text the code page cannot hold exactly (a connection renamed with letters from
// another script, a pasted name) would come back with '?' in place of those letters, and a name
// holding "$$#" or a line end would break the record. Such a text is written as an RFC 2047
// encoded word, "=?UTF-8?B?<base64 of its UTF-8>?=", which is plain ASCII: the record stays
// whole, this program reads the text back exactly, and an earlier version sees a name with '=' and
// '?' in it, which the start button refuses, so no hotspot ever gets a silently altered SSID.
#pragma once

#include <string>

#include "core/hotspot/Validation.h"
#include "core/sharing/InternetSource.h"

namespace skyvane {

inline constexpr const char* kEncodedWordStart = "=?UTF-8?B?";
inline constexpr const char* kEncodedWordEnd = "?=";

// The field as written: the code-page form when it holds the text exactly and safely, else the
// encoded word. A text that itself looks like an encoded word is encoded too, so that it reads
// back as typed.
std::string EncodeSettingsText(const std::wstring& text, CodePageEncoder encode = DefaultCodePageEncoder);

// The text of a field: an encoded word (whose content is UTF-8, where a surrogate without its
// partner may stand on its own, as EncodeUtf8 writes it) is decoded, anything else is read in
// the code page.
std::wstring DecodeSettingsText(const std::string& field, CodePageDecoder decode = DefaultCodePageDecoder);

}  // namespace skyvane
