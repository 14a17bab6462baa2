// reg export / reg import (plus query, add and delete for batch files and tests), HKLM only.
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "CommandLine.h"
#include "RegFile.h"
#include "Tool.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

// Carries out the reg verbs against the registry kept in the HostStore. RunReg splits the
// arguments, picks a handler by the first word and passes on the whole word list, so each handler
// finds its own arguments from index 1. Handlers turn the key name into a store path with
// ParseHklmPath, except Import, which takes its keys from the file's text. Import, Delete and Add
// refuse to change anything unless the context is elevated, while Export and Query do not ask.
// Results go out through the context, and the return value is 0 or 1.
constexpr const char* kSuccess = "The operation completed successfully.";
constexpr const char* kNotFound = "ERROR: The system was unable to find the specified registry key or value.";
constexpr const char* kAccess = "ERROR: Access is denied.";

// True for a directory as well, since only the success of stat counts.
bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

int Export(ToolContext& ctx, const std::vector<std::string>& words) {
    std::vector<std::string> positional;
    bool overwrite = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (EqualsNoCase(words[i], "/y")) {
            overwrite = true;
        } else if (StartsWithNoCase(words[i], "/reg:")) {
            // One view only in the simulation.
        } else {
            // An unknown switch lands here too, so "/z" after the key and the file makes three
            // positionals and ends in the syntax error.
            positional.push_back(words[i]);
        }
    }
    std::string path;
    if (positional.size() != 2) {
        ctx.Err("ERROR: Invalid syntax.");
        ctx.Err("Type \"REG EXPORT /?\" for usage.");
        return 1;
    }
    // A name that parses to an empty path is refused here, as in Delete and Add; Query has no such
    // check.
    if (!ParseHklmPath(positional[0], path) || !ctx.Store().RegKeyExists(path) || path.empty()) {
        ctx.Err(kNotFound);
        return 1;
    }
    const std::string& file = positional[1];
    if (FileExists(file) && !overwrite) {
        // reg asks on the console; an answer other than yes cancels.
        ctx.out += "File " + file + " already exists. Overwrite (Yes/No)?";
        // Only the first letter decides: "Y" and "yes" overwrite, while empty input cancels.
        const std::string answer = AsciiLower(Trim(ctx.Input()));
        if (answer.empty() || answer[0] != 'y') {
            ctx.Out("");
            ctx.Out("The operation was canceled by the user.");
            return 1;
        }
        ctx.Out("");
    }
    const std::string text = ExportRegistryText(ctx.Store(), path);
    // FF FE is the UTF-16LE byte order mark; Import looks for these two bytes to choose its
    // decoding.
    std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
    const auto units = Utf8ToUtf16Le(text);
    bytes.insert(bytes.end(), units.begin(), units.end());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!stream) {
        ctx.Err("ERROR: Error opening the file. There may be a disk or file system error.");
        return 1;
    }
    ctx.Out(kSuccess);
    return 0;
}

int Import(ToolContext& ctx, const std::vector<std::string>& words) {
    if (words.size() < 2) {
        ctx.Err("ERROR: Invalid syntax.");
        ctx.Err("Type \"REG IMPORT /?\" for usage.");
        return 1;
    }
    std::ifstream stream(words[1], std::ios::binary);
    if (!stream) {
        ctx.Err("ERROR: Error opening the file. There may be a disk or file system error.");
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::string text;
    // With the mark the text is UTF-16LE and decoding starts behind it; without it each byte is
    // read as code page 1252. The size test keeps an empty or one-byte file from being indexed
    // past its end.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        text = Utf16LeToUtf8(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2, bytes.size() - 2);
    } else {
        text = Cp1252ToUtf8(bytes);
    }
    // Checked only after the file was read, so a missing file is reported as such even without
    // elevation.
    if (!ctx.Elevated()) {
        ctx.Err("ERROR: Error accessing the registry.");
        return 1;
    }
    if (!ImportRegistryText(ctx.Store(), text)) {
        ctx.Err("ERROR: Error accessing the registry.");
        return 1;
    }
    // reg import reports its success on stderr, unlike every other reg operation.
    ctx.Err(kSuccess);
    return 0;
}

std::string TypeName(std::uint32_t type) {
    switch (type) {
        case kRegSz:
            return "REG_SZ";
        case kRegExpandSz:
            return "REG_EXPAND_SZ";
        case kRegBinary:
            return "REG_BINARY";
        case kRegDword:
            return "REG_DWORD";
        case kRegMultiSz:
            return "REG_MULTI_SZ";
        case kRegQword:
            return "REG_QWORD";
        default:
            return "REG_NONE";
    }
}

// Strings come back as text, a four-byte DWORD as hex without leading zeros, and a multi-string
// joined by a literal \0. Everything else, including a DWORD of another length, becomes hex pairs
// in stored order: bytes 01 FF give "01FF".
std::string QueryText(const RegData& data) {
    char buffer[24];
    if (data.type == kRegSz || data.type == kRegExpandSz) {
        return RegDataText(data);
    }
    if (data.type == kRegDword && data.bytes.size() == 4) {
        // Little-endian: 2A 01 00 00 gives 0x2A + 0x100, printed as 0x12a. The top byte is widened
        // before its shift because as an int a value from 0x80 up would reach the sign bit.
        const unsigned long value = data.bytes[0] | (data.bytes[1] << 8) | (data.bytes[2] << 16) |
                                    (static_cast<unsigned long>(data.bytes[3]) << 24);
        std::snprintf(buffer, sizeof buffer, "0x%lx", value);
        return buffer;
    }
    if (data.type == kRegMultiSz) {
        std::string joined;
        std::size_t i = 0;
        while (i + 1 < data.bytes.size()) {
            // Each pass wraps the remaining bytes as a REG_SZ and relies on RegDataText to stop at
            // the first terminator.
            RegData one{kRegSz, std::vector<std::uint8_t>(data.bytes.begin() + static_cast<long>(i),
                                                          data.bytes.end())};
            const std::string part = RegDataText(one);
            // An empty part is the end mark of the list; going on would only read what lies behind
            // it.
            if (part.empty()) {
                break;
            }
            joined += (joined.empty() ? "" : "\\0") + part;
            // Steps over the part's UTF-16 bytes and its two-byte terminator: "ab" moves i from 0
            // to 4 + 2 = 6.
            i += Utf8ToUtf16Le(part).size() + 2;
        }
        return joined;
    }
    std::string hex;
    for (const auto byte : data.bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(byte));
        hex += buffer;
    }
    return hex;
}

int Query(ToolContext& ctx, const std::vector<std::string>& words) {
    std::string path;
    if (words.size() < 2 || !ParseHklmPath(words[1], path) || !ctx.Store().RegKeyExists(path)) {
        ctx.Err(kNotFound);
        return 1;
    }
    HostStore& store = ctx.Store();
    // The name must follow /v, so "/v" as the last word lists all values instead of one.
    const bool one = words.size() >= 4 && EqualsNoCase(words[2], "/v");
    ctx.Out("");
    ctx.Out("HKEY_LOCAL_MACHINE\\" + store.RegKeyPath(path));
    bool found = false;
    for (const auto& name : store.RegValueNames(path)) {
        if (one && FoldCase(name) != FoldCase(words[3])) {
            continue;
        }
        const auto data = store.RegGetValue(path, name);
        ctx.Out("    " + (name.empty() ? std::string("(Default)") : name) + "    " + TypeName(data->type) +
                "    " + QueryText(*data));
        found = true;
    }
    ctx.Out("");
    if (one && !found) {
        // The key header is already in the output; dropping it leaves a failed lookup with the
        // error alone.
        ctx.out.clear();
        ctx.Err(kNotFound);
        return 1;
    }
    if (!one) {
        for (const auto& sub : store.RegSubKeys(path)) {
            ctx.Out("HKEY_LOCAL_MACHINE\\" + store.RegKeyPath(path) + "\\" + sub);
        }
    }
    return 0;
}

// With /v or /ve one value goes, otherwise the key and everything below it. No confirmation is
// asked, and a word such as /f is passed over.
int Delete(ToolContext& ctx, const std::vector<std::string>& words) {
    std::string path;
    if (words.size() < 2 || !ParseHklmPath(words[1], path) || path.empty()) {
        ctx.Err("ERROR: Invalid key name.");
        return 1;
    }
    if (!ctx.Elevated()) {
        ctx.Err(kAccess);
        return 1;
    }
    HostStore& store = ctx.Store();
    if (!store.RegKeyExists(path)) {
        ctx.Err(kNotFound);
        return 1;
    }
    std::string value;
    bool hasValue = false;
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (EqualsNoCase(words[i], "/v") && i + 1 < words.size()) {
            value = words[++i];
            hasValue = true;
        } else if (EqualsNoCase(words[i], "/ve")) {
            // Leaves the name empty, which stands for the default value, the one Query shows as
            // "(Default)".
            hasValue = true;
        }
    }
    if (hasValue ? !store.RegDeleteValue(path, value) : !store.RegDeleteTree(path)) {
        ctx.Err(kNotFound);
        return 1;
    }
    ctx.Out(kSuccess);
    return 0;
}

int Add(ToolContext& ctx, const std::vector<std::string>& words) {
    std::string path;
    if (words.size() < 2 || !ParseHklmPath(words[1], path) || path.empty()) {
        ctx.Err("ERROR: Invalid key name.");
        return 1;
    }
    if (!ctx.Elevated()) {
        ctx.Err(kAccess);
        return 1;
    }
    std::string name, type = "REG_SZ", data;
    bool hasValue = false;
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (EqualsNoCase(words[i], "/v") && i + 1 < words.size()) {
            name = words[++i];
            hasValue = true;
        } else if (EqualsNoCase(words[i], "/ve")) {
            hasValue = true;
        } else if (EqualsNoCase(words[i], "/t") && i + 1 < words.size()) {
            type = AsciiLower(words[++i]);
        } else if (EqualsNoCase(words[i], "/d") && i + 1 < words.size()) {
            data = words[++i];
        }
    }
    HostStore& store = ctx.Store();
    // Done even when no value is given, so "reg add" with just a key creates it; Delete, by
    // contrast, needs the key to exist.
    store.RegCreateKey(path);
    if (hasValue) {
        RegData value;
        type = AsciiLower(type);
        if (type == "reg_dword") {
            // Base 0 lets the prefix choose: "16" and "0x10" both store 16, while "010" is octal
            // and stores 8. Empty data stores 0.
            value = RegDword(static_cast<std::uint32_t>(std::strtoul(data.c_str(), nullptr, 0)));
        } else if (type == "reg_qword") {
            value = RegQword(std::strtoull(data.c_str(), nullptr, 0));
        } else if (type == "reg_expand_sz") {
            value = RegString(data, kRegExpandSz);
        } else if (type == "reg_multi_sz") {
            std::vector<std::string> parts;
            std::size_t start = 0;
            // Splits at the two characters backslash and zero, the separator QueryText joins with.
            // For a\0b the mark is found at 1, "a" is stored and the search resumes at 3.
            for (std::size_t at; (at = data.find("\\0", start)) != std::string::npos; start = at + 2) {
                parts.push_back(data.substr(start, at - start));
            }
            // The rest after the last separator is stored even when empty, so data without a
            // separator gives a list of one.
            parts.push_back(data.substr(start));
            value = RegMultiString(parts);
        } else {
            value = RegString(data);
        }
        store.RegSetValue(path, name, value);
    }
    ctx.Out(kSuccess);
    return 0;
}

}  // namespace

int RunReg(ToolContext& ctx, const std::string& args) {
    const auto words = SplitWords(args);
    // The verb matches in any case; empty arguments give an empty verb, which falls through to the
    // syntax error.
    const std::string verb = words.empty() ? "" : AsciiLower(words[0]);
    if (verb == "export") {
        return Export(ctx, words);
    }
    if (verb == "import") {
        return Import(ctx, words);
    }
    if (verb == "query") {
        return Query(ctx, words);
    }
    if (verb == "delete") {
        return Delete(ctx, words);
    }
    if (verb == "add") {
        return Add(ctx, words);
    }
    ctx.Err("ERROR: Invalid syntax.");
    ctx.Err("Type \"REG /?\" for usage.");
    return 1;
}

}  // namespace skyvane::simhost
