#include "core/text/TextEntries.h"

#include <ostream>

namespace skyvane {

const char* TextEntryName(TextId entry) {
    switch (entry) {
#define SKYVANE_TEXT_ENTRY(name, number) \
    case TextId::name:                   \
        return #name;
#include "core/text/TextEntries.def"
    }
    return nullptr;
}

std::ostream& operator<<(std::ostream& out, TextId entry) {
    if (const char* name = TextEntryName(entry)) {
        return out << name << " (" << TextNumber(entry) << ")";
    }
    return out << "entry " << TextNumber(entry);
}

}  // namespace skyvane
