#include "engine/CapturedCommand.h"

#include "core/engine/CommandOutput.h"
#include "core/text/Utf8.h"
#include "platform/CodePage.h"
#include "platform/CommandLauncher.h"

namespace skyvane {
namespace {

// Every line (empty ones too) followed by one line feed; a UTF-8 line is taken as UTF-8,
// anything else as the system code page.
std::wstring JoinLines(const std::string& raw) {
    std::wstring joined;
    for (const std::string& line : SplitOutputLines(raw)) {
        auto wide = DecodeUtf8(line);
        joined += wide ? *wide : platform::FromSystemCodePage(line);
        joined += L'\n';
    }
    return joined;
}

}  // namespace

std::wstring RunCommandCaptured(const std::string& command) {
    const platform::CapturedRun run = platform::RunCommandLineBlocking(platform::FromSystemCodePage(command));
    if (!JoinLines(run.stderrBytes).empty()) {
        return kFailureMarker;
    }
    return JoinLines(run.stdoutBytes);
}

}  // namespace skyvane
