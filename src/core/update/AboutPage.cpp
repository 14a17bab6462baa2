/*
 * Builds the HTML of the About page from table texts and the result of the update check. The
 * update line is either complete or empty, so the page can join its parts without testing for an
 * update.
 */
#include "core/update/AboutPage.h"

#include <optional>

#include "core/text/HtmlEscape.h"
#include "core/text/Utf8.h"
#include "core/update/WebAddress.h"

namespace skyvane {
namespace {

constexpr int kVersionWord = 105;  // "Version "
constexpr int kIsAvailable = 50;   // " is available: "
constexpr int kAboutDetails = 51;  // the page's first half
constexpr int kAboutFontEnd = 52;  // "<br/></font>"
constexpr int kAboutDescription = 100;

}  // namespace

std::wstring UpdateLineHtml(const TextTable& texts, int language, const UpdateInfo& update) {
    // ParseLine sets both together, but the address is tested again here, right before it becomes
    // a link.
    if (!update.available || !IsWebAddress(update.downloadAddress)) {
        return std::wstring();
    }
    const std::optional<std::wstring> version = DecodeUtf8(update.newVersion);
    const std::optional<std::wstring> address = DecodeUtf8(update.downloadAddress);
    // An accepted address is pure ASCII and decodes, so in practice this catches a version that is
    // not valid UTF-8.
    if (!version || !address) {
        return std::wstring();
    }
    return L"<br/>" + texts.Text(language, kVersionWord) + EscapeHtml(*version) +
           texts.Text(language, kIsAvailable) + L"<a href=\"" + EscapeHtml(*address) +
           L"\"> Download</a><br/>";
}

std::wstring AboutPageHtml(const TextTable& texts, int language, const UpdateInfo& update) {
    // Entry 52 holds the closing font tag, so the update line has to come before it.
    return texts.Text(language, kAboutDetails) + UpdateLineHtml(texts, language, update) +
           texts.Text(language, kAboutFontEnd) + texts.Text(language, kAboutDescription);
}

}  // namespace skyvane
