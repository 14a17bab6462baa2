#include "core/update/AboutPage.h"

#include <optional>

#include "core/text/HtmlEscape.h"
#include "core/text/Utf8.h"
#include "core/update/WebAddress.h"

namespace skyvane {
std::wstring UpdateLineHtml(const TextTable& texts, int language, const UpdateInfo& update) {
    if (!update.available || !IsWebAddress(update.downloadAddress)) {
        return std::wstring();
    }
    const std::optional<std::wstring> version = DecodeUtf8(update.newVersion);
    const std::optional<std::wstring> address = DecodeUtf8(update.downloadAddress);
    if (!version || !address) {
        return std::wstring();
    }
    return L"<br/>" + texts.Text(language, text_entry::kVersionWord) + EscapeHtml(*version) +
           texts.Text(language, text_entry::kIsAvailable) + L"<a href=\"" + EscapeHtml(*address) +
           L"\"> Download</a><br/>";
}

std::wstring AboutPageHtml(const TextTable& texts, int language, const UpdateInfo& update) {
    return texts.Text(language, text_entry::kAboutDetails) + UpdateLineHtml(texts, language, update) +
           texts.Text(language, text_entry::kAboutFontEnd) +
           texts.Text(language, text_entry::kAboutDescription);
}

}  // namespace skyvane
