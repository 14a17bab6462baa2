#include "engine/ResultDispatcher.h"

#include <wx/log.h>


namespace skyvane {

void ResultDispatcher::DispatchResult(const std::string& operationId, const std::string& stdoutText,
                                      const std::string& stderrText, int exitCode) {
    wxLogTrace("queue", "result %s (exit %d, %zu bytes out, %zu bytes err)", operationId.c_str(),
               exitCode, stdoutText.size(), stderrText.size());
}

}  // namespace skyvane
