#include "core/text/TextRows.h"

namespace skyvane::text_rows {
namespace {

std::wstring& At(TextRow& row, TextId entry) {
    return row.at(static_cast<std::size_t>(TextNumber(entry)));
}

// Text placed into the HTML page: markup characters must not start a tag or an entity.
std::wstring Escape(const std::wstring& text) {
    // Works in one pass over the raw text, so the ampersands it writes are not escaped again: "a<b
    // & c" gives "a&lt;b &amp; c". Text that is already escaped must not come here, as its "&lt;"
    // would turn into "&amp;lt;".
    std::wstring out;
    // Only a starting size; the string grows when a character is replaced by a longer entity.
    out.reserve(text.size());
    for (const wchar_t c : text) {
        switch (c) {
            case L'&':
                out += L"&amp;";
                break;
            case L'<':
                out += L"&lt;";
                break;
            case L'>':
                out += L"&gt;";
                break;
            // Needed for Link, whose href stands in double quotes: a raw quote would end the
            // attribute early. An apostrophe cannot do that and passes through unchanged.
            case L'"':
                out += L"&quot;";
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

// The two arguments are treated differently: the address is escaped here, but the content goes in
// as markup so that it can hold tags. Callers therefore escape their own text before passing it.
std::wstring Link(const std::wstring& address, const std::wstring& content) {
    return L"<a href=\"" + Escape(address) + L"\">" + content + L"</a>";
}

std::wstring ProgramPage(const ComposedWords& words, const ProductTexts& product) {
    std::wstring address = product.programPageUrl;
    // Avoids both a missing and a doubled slash: a base ending in "app" or in "app/" gives
    // "app/en/" for the folder "en". An empty base gets no leading slash, so the result is just
    // "en/".
    if (!address.empty() && address.back() != L'/') {
        address.push_back(L'/');
    }
    return address + words.languageFolder + L"/";
}

}  // namespace

// Returns the opening half of the page, with html, body and a font element still open. It cannot
// be shown alone as a complete document, and programPage has to be unescaped because Link escapes
// it.
std::wstring AboutPageDetails(const ComposedWords& words, const ProductTexts& product,
                              const std::wstring& programPage) {
    std::wstring html;
    html += L"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>";
    html += L"<title>" + Escape(words.aboutTitle) + L"</title></head><body>";
    html += L"<u><font size=\"4\">" + Escape(words.detailsHeading) + L"</font></u>" + Escape(words.colon) +
            L"<br/>";
    // Left open: the page's middle part (update notice, then kAboutFontEnd) closes this font.
    html += L"<font color=\"red\" size=\"3\">";
    html += Escape(words.versionLabel) + Escape(product.version) + L"<br/>";
    html += Escape(words.licenceLabel) + Escape(product.licence) + L"<br/>";
    html += Escape(words.languagesLine) + L"<br/>";
    html += Escape(words.compatibilityLine) + L"<br/>";
    // The page name is escaped before the italic tags go round it; escaping the finished piece
    // would show the tags as text.
    html += Escape(words.developerLabel) + Link(product.makerSiteUrl, Escape(product.developer)) +
            L" \u00BB " + Link(programPage, L"<i>" + Escape(words.officialPage) + L"</i>") + L"<br/>";
    html += Escape(words.mailLabel) + Link(L"mailto:" + product.contactEmail, Escape(product.contactEmail)) +
            L"<br/>";
    html += L"<br/>";
    html += Link(product.donationUrl, Escape(words.donation)) + Escape(words.donationNote) + L"<br/>";
    return html;
}

// Returns the closing half of the page. It opens and closes its own font elements, so it relies on
// the font left open by the first half having been closed before it.
std::wstring AboutPageDescription(const ComposedWords& words, const ProductTexts& product,
                                  const std::wstring& programPage) {
    std::wstring html;
    html += L"<u><font size=\"4\">" + Escape(words.descriptionHeading) + L"</font></u>" +
            Escape(words.colon) + L"<br/>";
    // The no-break space entity is written outside Escape, which would otherwise turn it into
    // visible text. No space is added between the lead, the title and the description, so each
    // language's words bring their own.
    html += L"<font color=\"red\" size=\"3\">&nbsp;" + Escape(words.titleLead) + Escape(product.title) +
            Escape(words.description) + L"<br/><br/>&nbsp;" + Escape(words.mainUse) + L"</font>";
    html += L"<br/><br/>" + Link(programPage, Escape(words.readMore));
    html += L"</body></html>";
    return html;
}

void FillRow(TextRow& row, const wchar_t* const (&fixed)[kEntryCount], const ComposedWords& words,
             const ProductTexts& product) {
    for (std::size_t entry = 0; entry < row.size(); ++entry) {
        row[entry] = fixed[entry] != nullptr ? fixed[entry] : L"";
    }
    const std::wstring programPage = ProgramPage(words, product);
    // The entries built from product values rather than stored as they are.
    At(row, text_entry::kProductTitle) = product.title;
    At(row, text_entry::kProgramPage) = programPage;
    At(row, text_entry::kAboutDetails) = AboutPageDetails(words, product, programPage);
    At(row, text_entry::kAboutDescription) = AboutPageDescription(words, product, programPage);
    At(row, text_entry::kResourceState) =
        words.resourceStateBefore + product.title + words.resourceStateAfter;
    At(row, text_entry::kMinimizedNotice) = product.title + words.minimizedNotice;
}

}  // namespace skyvane::text_rows
