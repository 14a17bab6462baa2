#include "engine/CapturedCommand.h"

#include "core/text/Utf8.h"
#include "platform/CodePage.h"
#include "platform/CommandLauncher.h"

namespace skyvane {
namespace {

// Every line (empty ones too) followed by one line feed; a UTF-8 line is taken as UTF-8,
// anything else as the system code page.
std::wstring JoinLines(const std::string& raw) {
    std::wstring joined;
    std::size_t pos = 0;
    while (pos < raw.size()) {
        std::size_t end = raw.find('\n', pos);
        if (end == std::string::npos) {
            end = raw.size();
        }
        std::string line = raw.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        auto wide = DecodeUtf8(line);
        joined += wide ? *wide : platform::FromSystemCodePage(line);
        joined += L'\n';
        pos = end + 1;
    }
    return joined;
}

}  // namespace

std::wstring RunCommandCaptured(const std::string& command) {
    const platform::CapturedRun run =
        platform::RunCommandLineBlocking(platform::FromSystemCodePage(command));
    if (!JoinLines(run.stderrBytes).empty()) {
        return kFailureMarker;
    }
    return JoinLines(run.stdoutBytes);
}

}  // namespace skyvane
