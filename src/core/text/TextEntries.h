// The entries of the text table by name. Every lookup names its text (text_entry::kStartWifi);
// a bare number does not convert to a TextId, so none can slip in. The list itself, with each
// entry's number, is TextEntries.def.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>

namespace skyvane {

// Entries 0..kEntryCount-1 of every row; those without a name hold no text in any row.
inline constexpr int kEntryCount = 360;

enum class TextId : int {
#define SKYVANE_TEXT_ENTRY(name, number) name = number,
#include "core/text/TextEntries.def"
};

namespace text_entry {
#define SKYVANE_TEXT_ENTRY(name, number) inline constexpr TextId name = TextId::name;
#include "core/text/TextEntries.def"
}  // namespace text_entry

// Every named entry, in the list's order.
inline constexpr TextId kAllTextEntries[] = {
#define SKYVANE_TEXT_ENTRY(name, number) TextId::name,
#include "core/text/TextEntries.def"
};

// The entry's place in a row of the table.
constexpr int TextNumber(TextId entry) {
    return static_cast<int>(entry);
}

// Any number as an entry, named or not, in range or not: for the table itself and for tests that
// walk every place of a row. Everything else names its entry.
constexpr TextId TextIdFromNumber(int number) {
    return static_cast<TextId>(number);
}

// The entry's name ("kStartWifi"), or nullptr for a number without one.
const char* TextEntryName(TextId entry);

// "kStartWifi (14)", or "entry 5" for a number without a name: what a failed check prints.
std::ostream& operator<<(std::ostream& out, TextId entry);

}  // namespace skyvane
