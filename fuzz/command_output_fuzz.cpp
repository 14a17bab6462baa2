// A child's raw output turned into the lines the parsers read.
#include "Check.h"
#include "core/engine/CommandOutput.h"
#include "core/engine/OperationQueue.h"
#include "core/text/Windows1252.h"

using namespace skyvane;

// Checks the line splitter and the collector on the same raw bytes, then runs AfterStepFor for two
// operations without judging its results.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw = fuzz::Text(data, size);
    for (const std::string& line : SplitOutputLines(raw)) {
        FUZZ_CHECK(line.find('\n') == std::string::npos);
    }
    const std::string lines =
        CollectOutputLines(raw, [](const std::wstring& text) { return WideToWindows1252(text); });
    FUZZ_CHECK(lines.empty() || lines.back() == '\n');
    // No blank line may survive, at the start or between lines: "a\nb\n" passes, "a\n\nb\n" fails.
    FUZZ_CHECK(lines.find("\n\n") == std::string::npos && (lines.empty() || lines[0] != '\n'));
    AfterStepFor(op::kStatus, 0, raw);
    AfterStepFor(op::kCreateAndStart, 1, raw);
    return 0;
}
