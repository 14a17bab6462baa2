// The cmd lines built from paths and connection names for what runs elevated (the fixed address's
// export and import, the reset's batch file, the sharing script), read back the way cmd reads
// them (the simulated host's reader): a line is built only from safe pieces, and then each piece
// arrives whole, as the one argument it was meant to be, with nothing run besides.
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

// cmd /d /c's reading of the parameters: the words of the one command the line runs.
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
    return simhost::SplitWords(pipelines[0].commands[0].text);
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
        FUZZ_CHECK(simhost::SplitWords(EncodeUtf8(*off)) ==
                   (std::vector<std::string>{"//B", "//NoLogo", EncodeUtf8(path), EncodeUtf8(name),
                                             EncodeUtf8(other), "false"}));
    }
    if (const auto listing = ConnectionScriptParameters(path)) {
        FUZZ_CHECK(simhost::SplitWords(EncodeUtf8(*listing)) ==
                   (std::vector<std::string>{"//B", "//NoLogo", EncodeUtf8(path)}));
    }
    return 0;
}
