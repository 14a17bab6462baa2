#include "core/sharing/InternetSource.h"

#include <type_traits>

#include "core/text/TextTable.h"
#include "core/text/Windows1252.h"

namespace skyvane {
namespace {

bool InRange(unsigned long code, unsigned long first, unsigned long last) {
    return code >= first && code <= last;
}

// Lower case for the scripts connection names are written in; other characters stay.
wchar_t FoldCase(wchar_t ch) {
    const auto code = static_cast<unsigned long>(static_cast<std::make_unsigned_t<wchar_t>>(ch));
    const bool even = code % 2 == 0;
    unsigned long folded = code;
    // Capitals in these ranges lie 0x20 below their small letters, so 0xC4 becomes 0xE4. The two
    // excluded codes sit inside the ranges but are not letters: 0xD7 is the multiplication sign
    // and 0x3A2 is unassigned.
    if (InRange(code, 0x41, 0x5A) /* A-Z */ || (InRange(code, 0xC0, 0xDE) && code != 0xD7) ||
        (InRange(code, 0x391, 0x3AB) && code != 0x3A2) || InRange(code, 0x410, 0x42F)) {
        folded = code + 0x20;
    } else if (InRange(code, 0x400, 0x40F)) {
        folded = code + 0x50;
    } else if (code == 0x178) {
        folded = 0xFF;
    } else if ((even &&
                (InRange(code, 0x100, 0x137) || InRange(code, 0x14A, 0x177) || InRange(code, 0x218, 0x21B) ||
                 InRange(code, 0x1E00, 0x1E95) || InRange(code, 0x1EA0, 0x1EFF))) ||
               (!even && (InRange(code, 0x139, 0x148) || InRange(code, 0x179, 0x17E))) || code == 0x1A0 ||
               code == 0x1AF) {
        folded = code + 1;
    }
    return static_cast<wchar_t>(folded);
}

bool EqualIgnoringCase(const std::wstring& a, const std::wstring& b) {
    // Folding maps one character to one character, so texts of different lengths cannot match.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

int LastIndex(const std::vector<std::wstring>& items) {
    return static_cast<int>(items.size()) - 1;
}

}  // namespace

std::vector<InternetSourceItem> InternetSourceItems(const std::vector<ConnectionEntry>& connections,
                                                    bool alwaysShared) {
    std::vector<InternetSourceItem> connected;
    for (const ConnectionEntry& entry : connections) {
        if (entry.IsConnected()) {
            connected.push_back({std::nullopt, entry.name});
        }
    }
    std::vector<InternetSourceItem> items;
    if (connected.size() >= 2) {
        items.push_back({text_entry::kBestConnection, BestConnectionName(connections)});
    }
    items.insert(items.end(), connected.begin(), connected.end());
    items.push_back(
        {alwaysShared ? text_entry::kMobileAlwaysShares : text_entry::kWithoutInternet, std::wstring()});
    return items;
}

std::wstring InternetSourceItemText(const InternetSourceItem& item, const TextTable& texts, int language) {
    if (!item.textEntry) {
        return item.name;
    }
    if (*item.textEntry == text_entry::kBestConnection) {
        return texts.Text(language, *item.textEntry) + L" (" + item.name + L")";
    }
    return texts.Text(language, *item.textEntry);
}

std::vector<std::wstring> InternetSourceItemTexts(const std::vector<InternetSourceItem>& items,
                                                  const TextTable& texts, int language) {
    std::vector<std::wstring> result;
    result.reserve(items.size());
    for (const InternetSourceItem& item : items) {
        result.push_back(InternetSourceItemText(item, texts, language));
    }
    return result;
}

int SelectionAfterRefill(int rememberedIndex, int itemCount) {
    // The result -1 stands for no selection, and SelectedInternetSource and
    // InternetSourceSettingValue both answer it with an empty value.
    if (itemCount <= 0) {
        return -1;
    }
    if (rememberedIndex < 0) {
        return 0;
    }
    // A remembered index 3 with two items left becomes 1, the no-sharing item.
    return rememberedIndex < itemCount ? rememberedIndex : itemCount - 1;
}

std::wstring SelectedInternetSource(const std::vector<ConnectionEntry>& connections,
                                    const std::vector<std::wstring>& itemTexts, int selected) {
    const int count = static_cast<int>(itemTexts.size());
    if (selected < 0 || selected >= count || count < 2 || selected == count - 1) {
        return {};
    }
    // With four items, index 0 is the best connection, 1 and 2 are names and 3 has already
    // returned empty. With two items, index 0 is the only connection and falls through to its
    // text, which is the bare name.
    if (count > 2 && selected == 0) {
        return BestConnectionName(connections);
    }
    return itemTexts[static_cast<std::size_t>(selected)];
}

int FindItemIgnoringCase(const std::vector<std::wstring>& itemTexts, const std::wstring& text) {
    for (std::size_t i = 0; i < itemTexts.size(); ++i) {
        if (EqualIgnoringCase(itemTexts[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string InternetSourceSettingValue(const std::vector<std::wstring>& itemTexts, int selected,
                                       CodePageEncoder encode) {
    if (selected < 0 || selected > LastIndex(itemTexts)) {
        return {};
    }
    if (selected == 0 && itemTexts.size() > 2) {
        return kAutoSourceSetting;
    }
    if (selected == LastIndex(itemTexts)) {
        return kNoSourceSetting;
    }
    // The encoder is given no place to report a loss, so one passed in must accept a null second
    // argument.
    return encode(itemTexts[static_cast<std::size_t>(selected)], nullptr);
}

std::wstring DefaultCodePageDecoder(const std::string& text) {
    return Windows1252ToWide(text);
}

int ApplyInternetSourceSetting(const std::vector<std::wstring>& itemTexts, const std::string& value,
                               CodePageDecoder decode) {
    if (itemTexts.empty()) {
        return -1;
    }
    // Both markers are compared as stored bytes, before decoding, so they do not depend on the
    // decoder.
    if (value == kNoSourceSetting) {
        return LastIndex(itemTexts);
    }
    if (value == kAutoSourceSetting) {
        // Index 0 is the best item only in a list of more than two; with two items it is the sole
        // connection, and with one it is the no-sharing item.
        return 0;
    }
    const int found = FindItemIgnoringCase(itemTexts, decode(value));
    return found >= 0 ? found : 0;
}

}  // namespace skyvane
