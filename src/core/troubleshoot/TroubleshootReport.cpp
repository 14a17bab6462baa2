#include "core/troubleshoot/TroubleshootReport.h"

#include "core/clients/JoinNotices.h"

namespace skyvane {
namespace {

void MaskAll(std::wstring& text, const std::wstring& secret) {
    if (secret.empty()) {
        return;
    }
    const std::wstring mask(8, L'*');
    for (std::size_t at = text.find(secret); at != std::wstring::npos;
         at = text.find(secret, at + mask.size())) {
        text.replace(at, secret.size(), mask);
    }
}

}  // namespace

std::wstring ExplanationText(const CheckResult& result, const TextTable& texts, int language) {
    if (result.outcome == CheckOutcome::Passed || result.outcome == CheckOutcome::Running) {
        return {};
    }
    const std::wstring first = result.firstEntry ? texts.Text(language, *result.firstEntry) : result.first;
    return JoinNoticeText(texts.Text(language, result.explanation), first, result.second);
}

std::wstring TroubleshootReport(const std::vector<CheckResult>& results, const TextTable& texts, int language,
                                const std::wstring& productLine, const std::wstring& password,
                                const std::function<std::wstring(const std::string&)>& fromCodePage) {
    std::wstring report =
        texts.Text(language, text_entry::kReportHeading) + L"\r\n" + productLine + L"\r\n\r\n";
    bool attention = false;
    for (const auto& result : results) {
        report += L"[" + texts.Text(language, OutcomeText(result.outcome)) + L"] " +
                  texts.Text(language, CheckTitle(result.kind)) + L"\r\n";
        if (const std::wstring why = ExplanationText(result, texts, language); !why.empty()) {
            report += L"    " + why + L"\r\n";
            attention = true;
        }
        for (const auto& run : result.runs) {
            report += L"    > " + fromCodePage(run.commandLine) + L"  (" +
                      (run.started ? std::to_wstring(run.exitCode) : std::wstring(L"-")) + L")\r\n";
        }
    }
    if (!attention) {
        report += L"\r\n" + texts.Text(language, text_entry::kNoProblemFound) + L"\r\n";
    }
    MaskAll(report, password);
    return report;
}

}  // namespace skyvane
