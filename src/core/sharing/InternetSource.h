// The internet-source choice: which items it holds, which connection a selection stands for,
// and the value the settings file keeps for it.
//
// The special items are told apart by position, never by text (the text depends on the
// language): with more than two items the first is the best-connection item; the last item is
// always the no-sharing item. Items are kept as numbers and names so the window renders them in
// any language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hotspot/Validation.h"
#include "core/sharing/ConnectionList.h"
#include "core/text/TextEntries.h"

namespace skyvane {

class TextTable;

// Values of the settings file's internet-source field.
inline constexpr const char* kAutoSourceSetting = "_auto*";
inline constexpr const char* kNoSourceSetting = "_none*";

struct InternetSourceItem {
    // kBestConnection, kWithoutInternet, or none for a connection shown by its name.
    std::optional<TextId> textEntry;
    std::wstring name;  // the connection; for kBestConnection the best one's name, in parentheses

    bool operator==(const InternetSourceItem& other) const {
        return textEntry == other.textEntry && name == other.name;
    }
};

// No connected entry: [no sharing]. One: [its name, no sharing]. More: [best connection, each
// connected name in list order, no sharing]. Entries not connected appear nowhere.
// `alwaysShared`: Windows' mobile hotspot, which always shares a connection, is in use; the last
// item then names the internet connection (kMobileAlwaysShares) instead of kWithoutInternet.
std::vector<InternetSourceItem> InternetSourceItems(const std::vector<ConnectionEntry>& connections,
                                                    bool alwaysShared = false);

// The item as the choice shows it: a name, kWithoutInternet, or kBestConnection + " (" + name + ")".
std::wstring InternetSourceItemText(const InternetSourceItem& item, const TextTable& texts, int language);
std::vector<std::wstring> InternetSourceItemTexts(const std::vector<InternetSourceItem>& items,
                                                  const TextTable& texts, int language);

// The selection after a refill: the remembered one, the first item when there was none, and the
// last item (no sharing) when the list got shorter than the remembered index, so that a shrunken
// list never starts sharing a connection the user did not pick.
int SelectionAfterRefill(int rememberedIndex, int itemCount);

// The connection a selection (-1: none) stands for; empty when nothing is to be shared. The
// best-connection item is worked out from `connections` now, not read from its text.
std::wstring SelectedInternetSource(const std::vector<ConnectionEntry>& connections,
                                    const std::vector<std::wstring>& itemTexts, int selected);

// The index of the first item equal to `text` without regard to case, or -1. Case is folded
// for the letters of the program's languages (Latin, with Vietnamese), Greek and Cyrillic.
int FindItemIgnoringCase(const std::vector<std::wstring>& itemTexts, const std::wstring& text);

// The settings value for a selection: "_auto*" for the best-connection item, "_none*" for the
// last item, else the item's text in the code page; empty when nothing is selected.
std::string InternetSourceSettingValue(const std::vector<std::wstring>& itemTexts, int selected,
                                       CodePageEncoder encode = DefaultCodePageEncoder);

// The item to select for a settings value (in the code page, decoded with `decode`): "_none*"
// the last, "_auto*" the first, a name the item equal to it without regard to case, else the
// first. -1 only for an empty list.
using CodePageDecoder = std::wstring (*)(const std::string& text);
std::wstring DefaultCodePageDecoder(const std::string& text);  // the simulated machine's Windows-1252
int ApplyInternetSourceSetting(const std::vector<std::wstring>& itemTexts, const std::string& value,
                               CodePageDecoder decode = DefaultCodePageDecoder);

}  // namespace skyvane
