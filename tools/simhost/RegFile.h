// The registry editor's file format (version 5.00), as `reg export` writes it and `reg import`
// reads it. Text here is UTF-8 with CRLF; the files on disk are UTF-16LE with a BOM.
#pragma once

#include <string>

#include "store/HostStore.h"

namespace skyvane::simhost {

// The whole file text for `keyPath` (relative to HKLM) and everything below it.
std::string ExportRegistryText(const HostStore& store, const std::string& keyPath);

// Applies a file's text (already decoded) to the store. Returns false on a malformed file, with
// nothing applied.
bool ImportRegistryText(HostStore& store, const std::string& text);

// Splits "HKEY_LOCAL_MACHINE\X" / "HKLM\X" into the path below HKLM; false for other roots.
bool ParseHklmPath(const std::string& full, std::string& path);

}  // namespace skyvane::simhost
