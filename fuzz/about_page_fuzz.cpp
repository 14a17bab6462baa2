// The About page's update line, built from text off the network: no input puts markup of its own
// into the page. The line is taken apart around the page's own fixed parts; what is left of the
// version and the address holds no < > " or ' and no & that does not begin an entity, and
// unescapes to exactly what was published. A line appears only for an announced web address.
#include <optional>

#include "Check.h"
#include "core/text/TextTable.h"
#include "core/text/Utf8.h"
#include "core/update/AboutPage.h"
#include "core/update/UpdateText.h"
#include "core/update/WebAddress.h"

using namespace skyvane;

namespace {

const TextTable& Texts() {
    static const TextTable texts = [] {
        TextTable table;
        table.FillTextTable();
        return table;
    }();
    return texts;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The text behind an escaped field, or nothing when the field holds markup or a stray &.
std::optional<std::wstring> Unescape(const std::wstring& escaped) {
    static const std::pair<const wchar_t*, wchar_t> kEntities[] = {
        {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&#39;", L'\''}};
    std::wstring text;
    for (std::size_t i = 0; i < escaped.size();) {
        const wchar_t c = escaped[i];
        if (c == L'<' || c == L'>' || c == L'"' || c == L'\'') {
            return std::nullopt;
        }
        if (c != L'&') {
            text += c;
            ++i;
            continue;
        }
        bool known = false;
        for (const auto& [entity, character] : kEntities) {
            const std::wstring name = entity;
            if (escaped.compare(i, name.size(), name) == 0) {
                text += character;
                i += name.size();
                known = true;
                break;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    return text;
}

void CheckPage(const UpdateInfo& info, int language) {
    const TextTable& texts = Texts();
    const std::wstring line = UpdateLineHtml(texts, language, info);
    const std::optional<std::wstring> version = DecodeUtf8(info.newVersion);
    const std::optional<std::wstring> address = DecodeUtf8(info.downloadAddress);
    const bool offered = info.available && IsWebAddress(info.downloadAddress) && version && address;
    FUZZ_CHECK(line.empty() == !offered);
    FUZZ_CHECK(AboutPageHtml(texts, language, info) ==
               texts.Text(language, text_entry::kAboutDetails) + line +
                   texts.Text(language, text_entry::kAboutFontEnd) +
                   texts.Text(language, text_entry::kAboutDescription));
    if (!offered) {
        return;
    }
    // <br/>{105}VERSION{50}<a href="ADDRESS"> Download</a><br/>
    const std::wstring head = L"<br/>" + texts.Text(language, text_entry::kVersionWord);
    const std::wstring tail = L"\"> Download</a><br/>";
    const std::wstring link = L"<a href=\"";
    FUZZ_CHECK(line.compare(0, head.size(), head) == 0 && EndsWith(line, tail));
    const std::wstring body = line.substr(head.size(), line.size() - head.size() - tail.size());
    // An escaped address holds no '<', so the last link opening is the page's own.
    const std::size_t linkAt = body.rfind(link);
    FUZZ_CHECK(linkAt != std::wstring::npos);
    const std::wstring escapedAddress = body.substr(linkAt + link.size());
    const std::wstring beforeLink = body.substr(0, linkAt);
    FUZZ_CHECK(EndsWith(beforeLink, texts.Text(language, text_entry::kIsAvailable)));
    const std::wstring escapedVersion =
        beforeLink.substr(0, beforeLink.size() - texts.Text(language, text_entry::kIsAvailable).size());
    FUZZ_CHECK(Unescape(escapedVersion) == version);
    FUZZ_CHECK(Unescape(escapedAddress) == address);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int language = (data[0] >> 1) % kLanguageCount;
    const std::string rest = fuzz::Text(data + 1, size - 1);

    // A record as the parser could never make it: the page must hold on its own.
    const std::size_t split = rest.find('\n');
    UpdateInfo forged;
    forged.available = (data[0] & 1) != 0;
    forged.newVersion = rest.substr(0, split);
    forged.downloadAddress = split == std::string::npos ? std::string() : rest.substr(split + 1);
    CheckPage(forged, language);

    // What the parser makes of the same bytes as an update text.
    CheckPage(ParseUpdateText(rest, UpdateMarker("Skyvane", "3.2.1")), language);
    return 0;
}
