/*
 * Turns a registry subtree into registry-file text and applies such text back to a HostStore.
 * Export walks the tree depth first, a parent before its subkeys, and picks a string, dword or hex
 * form for each value. Import joins wrapped lines, checks the header, then applies keys and values
 * in file order inside one transaction, so a later line can override an earlier one. The two
 * directions share their conventions: an escape, the sign for the default value or the wrapping
 * changed in one has to be changed in the other.
 */
#include "RegFile.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "store/Text.h"

namespace skyvane::simhost {
namespace {

constexpr const char* kHeader = "Windows Registry Editor Version 5.00";
// regedit wraps hex data once a line reaches this many characters.
constexpr std::size_t kMaxHexChars = 77;

// Puts a backslash before each backslash and quote, which ReadQuoted takes off again: C:\a becomes
// C:\\a.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        if (ch == '\\' || ch == '"') {
            out += '\\';
        }
        out += ch;
    }
    return out;
}

// Data fits the quoted form when it is empty, or whole 16-bit units whose only zero unit is the
// last. Bytes 41 00 00 00 pass; 41 00 lacks the terminator and 00 00 41 00 00 00 has a zero too
// early, so ValueLine writes both as hex and keeps their exact bytes.
bool IsPlainString(const RegData& data) {
    if (data.bytes.empty()) {
        return true;
    }
    if (data.bytes.size() % 2 != 0 || data.bytes.size() < 2) {
        return false;
    }
    const std::size_t units = data.bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const bool nul = data.bytes[2 * i] == 0 && data.bytes[2 * i + 1] == 0;
        // Catches both a zero unit before the end and a last unit that is not zero.
        if (nul != (i == units - 1)) {
            return false;
        }
    }
    return true;
}

std::string ValueLine(const std::string& name, const RegData& data) {
    std::string line = name.empty() ? "@=" : "\"" + Escape(name) + "\"=";
    if (data.type == kRegSz && IsPlainString(data)) {
        return line + "\"" + Escape(RegDataText(data)) + "\"";
    }
    if (data.type == kRegDword && data.bytes.size() == 4) {
        char text[20];
        // The low byte is stored first, so 1a 00 00 00 gives dword:0000001a. The top byte is
        // widened before its shift because from 0x80 up it would run into the sign bit of an int.
        const unsigned long value = data.bytes[0] | (data.bytes[1] << 8) | (data.bytes[2] << 16) |
                                    (static_cast<unsigned long>(data.bytes[3]) << 24);
        std::snprintf(text, sizeof text, "dword:%08lx", value);
        return line + text;
    }
    if (data.type == kRegBinary) {
        line += "hex:";
    } else {
        // The type number is written in hex, as ParseData reads it. Strings that fail
        // IsPlainString and dwords that are not four bytes long also end up here.
        char prefix[20];
        std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<unsigned>(data.type));
        line += prefix;
    }
    std::size_t lineLength = line.size();
    for (std::size_t i = 0; i < data.bytes.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(data.bytes[i]));
        line += hex;
        // The last byte gets no comma and cannot start a wrap, so the value never ends in a
        // continuation backslash.
        if (i + 1 == data.bytes.size()) {
            break;
        }
        line += ',';
        // Two digits and a comma make three characters. A value named a starts its line with 8
        // characters, so it wraps after 23 bytes (8 + 69 = 77); a continuation line starts at 2
        // and holds 25.
        lineLength += 3;
        if (lineLength >= kMaxHexChars) {
            line += "\\\r\n  ";
            lineLength = 2;
        }
    }
    return line;
}

void ExportKey(const HostStore& store, const std::string& path, std::string& out) {
    out += "[HKEY_LOCAL_MACHINE\\" + store.RegKeyPath(path) + "]\r\n";
    for (const auto& name : store.RegValueNames(path)) {
        if (const auto data = store.RegGetValue(path, name)) {
            out += ValueLine(name, *data) + "\r\n";
        }
    }
    out += "\r\n";
    for (const auto& sub : store.RegSubKeys(path)) {
        ExportKey(store, store.RegKeyPath(path) + "\\" + sub, out);
    }
}

// Reads a quoted string starting at text[i] == '"'; returns false when unterminated.
bool ReadQuoted(const std::string& text, std::size_t& i, std::string& out) {
    out.clear();
    // On success i ends one past the closing quote, where the importer looks for the '='. An '='
    // inside a quoted name is therefore not taken for the separator.
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            out += text[++i];
        } else if (text[i] == '"') {
            ++i;
            return true;
        } else {
            out += text[i];
        }
    }
    return false;
}

bool ParseHex(const std::string& text, std::vector<std::uint8_t>& bytes) {
    std::string digits;
    for (const char ch : text) {
        if (ch == ',' || ch == ' ' || ch == '\t' || ch == '\\') {
            if (!digits.empty()) {
                bytes.push_back(static_cast<std::uint8_t>(std::strtoul(digits.c_str(), nullptr, 16)));
                digits.clear();
            }
        } else if (std::isxdigit(static_cast<unsigned char>(ch))) {
            digits += ch;
            // Three digits in a row cannot be one byte, so 0a1 fails the whole value. A lone digit
            // counts as a byte, and repeated or trailing commas add nothing.
            if (digits.size() > 2) {
                return false;
            }
        } else {
            return false;
        }
    }
    if (!digits.empty()) {
        bytes.push_back(static_cast<std::uint8_t>(std::strtoul(digits.c_str(), nullptr, 16)));
    }
    return true;
}

// Takes the text after the '=' and chooses the form by how it starts. With remove set, data is
// left untouched; after a false return data may be half filled and must not be stored.
bool ParseData(const std::string& text, RegData& data, bool& remove) {
    remove = false;
    if (text == "-") {
        remove = true;
        return true;
    }
    if (!text.empty() && text[0] == '"') {
        std::size_t i = 0;
        std::string value;
        if (!ReadQuoted(text, i, value)) {
            return false;
        }
        data = RegString(value);
        return true;
    }
    if (StartsWithNoCase(text, "dword:")) {
        const std::string digits = text.substr(6);
        // The digits are checked first because strtoul by itself would also accept a sign, a 0x
        // prefix or trailing junk.
        if (digits.empty() || digits.size() > 8 ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            return false;
        }
        data = RegDword(static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16)));
        return true;
    }
    std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string kind = AsciiLower(text.substr(0, colon));
    if (kind == "hex") {
        data.type = kRegBinary;
    } else if (kind.size() > 5 && kind.compare(0, 4, "hex(") == 0 && kind.back() == ')') {
        // Cuts the number out from between the brackets: hex(2) has 6 characters, so substr(4, 1)
        // leaves the 2.
        data.type =
            static_cast<std::uint32_t>(std::strtoul(kind.substr(4, kind.size() - 5).c_str(), nullptr, 16));
    } else {
        return false;
    }
    data.bytes.clear();
    return ParseHex(text.substr(colon + 1), data.bytes);
}

}  // namespace

bool ParseHklmPath(const std::string& full, std::string& path) {
    for (const char* root : {"HKEY_LOCAL_MACHINE", "HKLM"}) {
        const std::string prefix = root;
        if (EqualsNoCase(full, prefix)) {
            path.clear();
            return true;
        }
        // The backslash is part of the test so that HKLMX does not pass for HKLM. The root alone
        // gives an empty path, and path is not written when no root matches.
        if (StartsWithNoCase(full, prefix + "\\")) {
            path = full.substr(prefix.size() + 1);
            return true;
        }
    }
    return false;
}

std::string ExportRegistryText(const HostStore& store, const std::string& keyPath) {
    std::string out = std::string(kHeader) + "\r\n\r\n";
    ExportKey(store, keyPath, out);
    return out;
}

bool ImportRegistryText(HostStore& store, const std::string& text) {
    // Logical lines: a line ending in a backslash continues on the next one.
    std::vector<std::string> lines;
    std::string pending;
    std::size_t start = 0;
    // The <= lets empty text, or the end after a final line feed, still give one last empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!pending.empty()) {
            // Drops the indent of a continuation line so that its bytes follow directly on the
            // comma before the wrap.
            const std::size_t first = line.find_first_not_of(" \t");
            line = pending + (first == std::string::npos ? "" : line.substr(first));
            pending.clear();
        }
        // Only a line with an '=' that is not a key header can continue; the backslash itself is
        // cut off.
        if (!line.empty() && line.back() == '\\' && line.find('=') != std::string::npos && line[0] != '[') {
            pending = line.substr(0, line.size() - 1);
            continue;
        }
        lines.push_back(line);
        if (end == text.size()) {
            break;
        }
    }

    std::size_t first = 0;
    while (first < lines.size() && lines[first].empty()) {
        ++first;
    }
    // The header must match exactly, and this check comes before the store is touched.
    if (first == lines.size() || (lines[first] != kHeader && lines[first] != "REGEDIT4")) {
        return false;
    }
    bool ok = true;
    try {
        store.Transaction([&] {
            std::string key;
            bool inKey = false;
            for (std::size_t n = first + 1; n < lines.size() && ok; ++n) {
                const std::string& line = lines[n];
                if (line.empty() || line[0] == ';') {
                    continue;
                }
                if (line[0] == '[') {
                    const bool remove = line.size() > 1 && line[1] == '-';
                    const std::size_t close = line.rfind(']');
                    // For [-HKLM\X] the closing bracket is at 8, so the path is the 6 characters
                    // from position 2. The last ']' is used because a key name may contain one.
                    if (close == std::string::npos ||
                        !ParseHklmPath(line.substr(remove ? 2 : 1, close - (remove ? 2 : 1)), key)) {
                        ok = false;
                        break;
                    }
                    if (remove) {
                        store.RegDeleteTree(key);
                        inKey = false;
                    } else {
                        store.RegCreateKey(key);
                        inKey = true;
                    }
                    continue;
                }
                // Values before the first key, or below a deleted one, have no key to go to and
                // are skipped unparsed.
                if (!inKey) {
                    continue;
                }
                std::string name;
                std::size_t i = 0;
                // The '@' leaves name empty, which is how the store names a key's default value.
                if (line[0] == '@') {
                    i = 1;
                } else if (line[0] != '"' || !ReadQuoted(line, i, name)) {
                    ok = false;
                    break;
                }
                if (i >= line.size() || line[i] != '=') {
                    ok = false;
                    break;
                }
                RegData data;
                bool remove = false;
                if (!ParseData(line.substr(i + 1), data, remove)) {
                    ok = false;
                    break;
                }
                if (remove) {
                    store.RegDeleteValue(key, name);
                } else {
                    store.RegSetValue(key, name, data);
                }
            }
            // Leaving the callback by an exception is what abandons the changes already made;
            // returning normally would keep them.
            if (!ok) {
                throw StoreError("malformed registry file");
            }
        });
    } catch (const StoreError&) {
        // With ok still true the error came from the store and not from the file's syntax, so the
        // caller gets it.
        if (ok) {
            throw;
        }
    }
    return ok;
}

}  // namespace skyvane::simhost
