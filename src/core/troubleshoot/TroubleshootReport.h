// What the troubleshooter shows and copies: a check's explanation with its names put in, and the
// whole report as plain text for a forum post or a support mail.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/text/TextTable.h"
#include "core/troubleshoot/TroubleshootChecks.h"

namespace skyvane {

// The explanation of a problem, advice or unchecked result in `language`; empty for a pass or a
// check still running.
std::wstring ExplanationText(const CheckResult& result, const TextTable& texts, int language);

// The heading and `productLine`, then each check: its title, its result, its explanation and the
// commands it ran with their exit codes; "No problem found." when nothing needs attention. The
// password never appears: every occurrence of it (a connection or device name can hold anything)
// is masked, whatever the checks picked up. `fromCodePage` reads the command lines, which are in
// the system code page.
std::wstring TroubleshootReport(const std::vector<CheckResult>& results, const TextTable& texts, int language,
                                const std::wstring& productLine, const std::wstring& password,
                                const std::function<std::wstring(const std::string&)>& fromCodePage);

}  // namespace skyvane
