/*
 * Reads the bytes of an exported registry file as UTF-16LE text and accepts them only if the
 * bracketed key lines all lie at or below one given key. The text is split into lines, and two
 * flags, header seen and key found, decide what each line may be; the first line that does not fit
 * ends the check with false.
 */
#include "core/sharing/AdapterBackupCheck.h"

#include <cwctype>
#include <vector>

#include "core/text/Utf16.h"

namespace skyvane {
namespace {

std::wstring Lower(std::wstring text) {
    for (wchar_t& ch : text) {
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    }
    return text;
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Text ending in a line feed gives one more, empty line, which the caller skips.
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) {
            end = text.size();
        }
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool BackupHoldsOnlyTheAdapterKey(const std::string& fileBytes, const std::wstring& adapterKey) {
    // The casts matter where char is signed: a 0xFF byte would otherwise compare as -1.
    if (fileBytes.size() < 2 || static_cast<unsigned char>(fileBytes[0]) != 0xFF ||
        static_cast<unsigned char>(fileBytes[1]) != 0xFE || adapterKey.empty()) {
        return false;
    }
    const std::wstring text = FromUtf16Le(std::vector<std::uint8_t>(fileBytes.begin() + 2, fileBytes.end()));
    // The closing bracket is left off so that this can serve as the prefix of subkeys too.
    const std::wstring key = Lower(L"[HKEY_LOCAL_MACHINE\\" + adapterKey);
    bool header = false;
    bool keyFound = false;
    for (const std::wstring& line : Lines(text)) {
        if (line.empty()) {
            continue;
        }
        if (!header) {
            // Nothing may come before the header: reg would read it as a key or a value.
            if (line != L"Windows Registry Editor Version 5.00") {
                return false;
            }
            header = true;
            continue;
        }
        if (line[0] != L'[') {
            if (!keyFound) {
                return false;  // a value with no key of ours above it
            }
            continue;
        }
        // "[HKEY_...\<key>]" or a key below it; "[-...]" would delete a key.
        const std::wstring lowered = Lower(line);
        // For the key a\b, "a\b]" and "a\b\c]" pass, but "a\bc]" fails, as neither a bracket nor a
        // backslash follows the prefix. The prefix test comes first, which keeps the index after
        // it within the string or on its terminator.
        const bool ours =
            lowered.compare(0, key.size(), key) == 0 &&
            (lowered.size() == key.size() + 1 ? lowered.back() == L']' : lowered[key.size()] == L'\\') &&
            lowered.back() == L']' && lowered.find(L']') == lowered.size() - 1;
        if (!ours) {
            return false;
        }
        keyFound = true;
    }
    // A header with no key below it is refused as well.
    return keyFound;
}

}  // namespace skyvane
