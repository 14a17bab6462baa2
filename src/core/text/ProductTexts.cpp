/*
 * Turns the product settings into the wide strings the text rows are composed from.
 * LoadProductTexts passes each setting through Widen, so a badly encoded one still gives usable
 * text. The values stay raw here: escaping for HTML is left to the code that places them in a
 * page.
 */
#include <string>

#include "ProductSettings.h"
#include "core/text/TextRows.h"
#include "core/text/Utf8.h"

namespace skyvane {

namespace text_rows {
namespace {

// The pointer must not be null, since it goes straight into a std::string, which reads up to the
// first zero byte.
std::wstring Widen(const char* utf8) {
    const std::string bytes(utf8);
    if (auto decoded = DecodeUtf8(bytes)) {
        return *decoded;
    }
    // A setting that is not UTF-8 is shown byte by byte rather than dropped.
    std::wstring wide;
    for (const char byte : bytes) {
        // The step through unsigned char matters where char is signed: byte 0xE9 becomes U+00E9,
        // while a direct cast would extend the sign and give a wholly different character.
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    }
    return wide;
}

}  // namespace

ProductTexts LoadProductTexts() {
    ProductTexts texts;
    texts.title = Widen(product::kName);
    texts.version = Widen(product::kVersion);
    texts.makerSiteUrl = Widen(product::kWebsiteUrl);
    texts.donationUrl = Widen(product::kSupportUrl);
    texts.developer = Widen(product::kDeveloper);
    texts.licence = Widen(product::kLicense);
    texts.contactEmail = Widen(product::kContactEmail);
    texts.programPageUrl = Widen(product::kProgramPageUrl);
    return texts;
}

}  // namespace text_rows
}  // namespace skyvane
