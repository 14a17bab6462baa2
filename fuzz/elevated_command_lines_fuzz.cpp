// The cmd lines built from paths and connection names for what runs elevated (the fixed address's
// export and import, the reset's batch file, the sharing script), read back the way cmd reads
// them (the simulated host's reader) and the started program reads its arguments (the C
// runtime's rules): a line is built only from safe pieces, and then each piece arrives whole, as
// the one argument it was meant to be, with nothing run besides.
#include <string>
#include <vector>

#include "Check.h"
#include "CommandLine.h"
#include "core/engine/ScriptEngine.h"
#include "core/settings/ResetScript.h"
#include "core/sharing/FixedAddressCommands.h"
#include "core/sharing/SharingCommand.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

using namespace skyvane;

namespace {

// How the program a line starts reads its own arguments (the C runtime's and
// CommandLineToArgvW's rules): 2n backslashes before a quote are n and the quote counts, 2n+1 are
// n and a literal quote, other backslashes are themselves, and "" inside quotes is one quote.
std::vector<std::string> ArgvWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    const auto blank = [&](std::size_t at) { return text[at] == ' ' || text[at] == '\t'; };
    for (;;) {
        while (i < text.size() && blank(i)) {
            ++i;
        }
        if (i == text.size()) {
            return words;
        }
        std::string word;
        bool quoted = false;
        while (i < text.size() && (quoted || !blank(i))) {
            std::size_t slashes = 0;
            while (i < text.size() && text[i] == '\\') {
                ++slashes;
                ++i;
            }
            if (i < text.size() && text[i] == '"') {
                word.append(slashes / 2, '\\');
                if (slashes % 2 == 1 || (quoted && i + 1 < text.size() && text[i + 1] == '"')) {
                    word += '"';
                    i += slashes % 2 == 1 ? 1 : 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
                continue;
            }
            word.append(slashes, '\\');
            if (i < text.size() && (quoted || !blank(i))) {
                word += text[i++];
            }
        }
        words.push_back(word);
    }
}

// cmd /d /c's reading of the parameters: the words of the one command the line runs, which that
// command reads the same way by the argument rules of the C runtime.
std::vector<std::string> CmdWords(const std::wstring& parameters, std::vector<simhost::Redirect>* redirects) {
    const std::string line = EncodeUtf8(parameters);
    FUZZ_CHECK(line.rfind("/d /c ", 0) == 0);
    const std::vector<simhost::Pipeline> pipelines =
        simhost::ParseCmdLine(simhost::StripCmdSlashCQuotes(line.substr(6)));
    FUZZ_CHECK(pipelines.size() == 1);
    FUZZ_CHECK(pipelines[0].commands.size() == 1);
    if (redirects != nullptr) {
        *redirects = pipelines[0].commands[0].redirects;
    } else {
        FUZZ_CHECK(pipelines[0].commands[0].redirects.empty());
    }
    std::vector<std::string> words = simhost::SplitWords(pipelines[0].commands[0].text);
    FUZZ_CHECK(ArgvWords(pipelines[0].commands[0].text) == words);
    return words;
}

std::wstring Piece(const std::uint8_t*& data, std::size_t& size) {
    // Up to a NUL unit, or the rest.
    std::vector<std::uint8_t> bytes;
    while (size >= 2) {
        const std::uint8_t low = data[0];
        const std::uint8_t high = data[1];
        data += 2;
        size -= 2;
        if (low == 0 && high == 0) {
            break;
        }
        bytes.push_back(low);
        bytes.push_back(high);
    }
    return FromUtf16Le(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring path = Piece(data, size);
    const std::wstring name = Piece(data, size);
    const std::wstring other = Piece(data, size);
    if (DecodeUtf8(EncodeUtf8(path)) != path || DecodeUtf8(EncodeUtf8(name)) != name ||
        DecodeUtf8(EncodeUtf8(other)) != other) {
        return 0;  // an unpaired surrogate has no UTF-8 form to compare with
    }
    const std::wstring key = AdapterTcpipKeyPath(name);
    if (const auto exported = ExportBackupParameters(key, path)) {
        FUZZ_CHECK(IsSafeQuotedPath(path));
        const std::vector<std::string> words = CmdWords(*exported, nullptr);
        // The key under its root's full name, without the backslash an unknown adapter leaves at
        // its end (it would escape the closing quote for reg).
        std::wstring full = L"HKEY_LOCAL_MACHINE\\" + key;
        while (full.back() == L'\\') {
            full.pop_back();
        }
        FUZZ_CHECK(words ==
                   (std::vector<std::string>{"reg", "export", EncodeUtf8(full), EncodeUtf8(path), "/y"}));
    } else {
        FUZZ_CHECK(!IsSafeQuotedPath(path) || !IsSafeQuotedPath(key));
    }
    if (const auto imported = ImportBackupParameters(path)) {
        FUZZ_CHECK(CmdWords(*imported, nullptr) ==
                   (std::vector<std::string>{"reg", "import", EncodeUtf8(path)}));
    }
    if (const auto reset = ResetScriptCommandParameters(path, name)) {
        const std::vector<std::string> words = CmdWords(*reset, nullptr);
        FUZZ_CHECK(words.size() >= 2 && words[0] == EncodeUtf8(path) && words[1] == "r");
        FUZZ_CHECK(words.size() == 2 || (words.size() == 3 && words[2] == EncodeUtf8(name)));
    }
    if (const auto sharing =
            SharingCommandParameters(ScriptEnginePath(other), path, path + L".out", name, other, L"true")) {
        std::vector<simhost::Redirect> redirects;
        const std::vector<std::string> words = CmdWords(*sharing, &redirects);
        FUZZ_CHECK(words ==
                   (std::vector<std::string>{EncodeUtf8(ScriptEnginePath(other)), "//NoLogo",
                                             EncodeUtf8(path), EncodeUtf8(name), EncodeUtf8(other), "true"}));
        FUZZ_CHECK(redirects.size() == 1 && redirects[0].handle == 1 && !redirects[0].append &&
                   redirects[0].target == EncodeUtf8(path + L".out"));
    }
    if (const auto off = SharingOffParameters(path, name, other)) {
        // The script host reads its own arguments: the same blank-and-quote rule.
        const std::vector<std::string> expected{
            "//B", "//NoLogo", EncodeUtf8(path), EncodeUtf8(name), EncodeUtf8(other), "false"};
        FUZZ_CHECK(simhost::SplitWords(EncodeUtf8(*off)) == expected);
        FUZZ_CHECK(ArgvWords(EncodeUtf8(*off)) == expected);
    }
    if (const auto listing = ConnectionScriptParameters(path)) {
        const std::vector<std::string> expected{"//B", "//NoLogo", EncodeUtf8(path)};
        FUZZ_CHECK(simhost::SplitWords(EncodeUtf8(*listing)) == expected);
        FUZZ_CHECK(ArgvWords(EncodeUtf8(*listing)) == expected);
    }
    return 0;
}
