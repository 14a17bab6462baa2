// Whether a backup of the hotspot adapter's TCP/IP key may be imported.
//
// `reg import` writes whatever keys a file names, anywhere under HKLM, as administrator. So the
// program imports only the file it exported itself (its SHA-256 is kept in the program's own
// registry key at export), and only while the file names no key but the adapter's.
#pragma once

#include <string>

namespace skyvane {

// The registry editor's file (UTF-16LE with its byte-order mark, as `reg export` writes it)
// holds the version header and keys only at or below HKEY_LOCAL_MACHINE\<adapterKey>, and deletes
// none. False for anything else, an empty file included.
bool BackupHoldsOnlyTheAdapterKey(const std::string& fileBytes, const std::wstring& adapterKey);

}  // namespace skyvane
