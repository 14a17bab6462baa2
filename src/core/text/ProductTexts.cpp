#include <string>

#include "ProductSettings.h"
#include "core/text/TextRows.h"
#include "core/text/Utf8.h"

namespace skyvane {

// Stand-ins while the build's product settings lack the contact address and the program page.
// Lookup from inside skyvane::product prefers a value declared there, so these only fill a gap.
constexpr const char* kContactEmail = "contact@skyvane.example";
constexpr const char* kProgramPageUrl = "https://skyvane.example/";

namespace product::text_lookup {
namespace {
const char* ContactEmail() {
    return kContactEmail;
}
const char* ProgramPageUrl() {
    return kProgramPageUrl;
}
}  // namespace
}  // namespace product::text_lookup

namespace text_rows {
namespace {

std::wstring Widen(const char* utf8) {
    const std::string bytes(utf8);
    if (auto decoded = DecodeUtf8(bytes)) {
        return *decoded;
    }
    // A setting that is not UTF-8 is shown byte by byte rather than dropped.
    std::wstring wide;
    for (const char byte : bytes) {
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
    texts.contactEmail = Widen(product::text_lookup::ContactEmail());
    texts.programPageUrl = Widen(product::text_lookup::ProgramPageUrl());
    return texts;
}

}  // namespace text_rows
}  // namespace skyvane
