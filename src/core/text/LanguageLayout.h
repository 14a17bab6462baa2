// Per-language placement of the language list and the clients count, whose neighbouring labels
// ("Language:", "Clients:") have a different width in every language, and of the internet
// source list, whose "best connection" item is longer in some.
#pragma once

#include <optional>

namespace skyvane {

struct LanguageLayout {
    struct Rect {
        int x;
        int y;
        int width;
        int height;
    };
    Rect languageChoice;  // ID_CHOICE2, on the general settings section
    Rect clientCount;     // ID_STATICTEXT7, on the connected clients page
    Rect internetSource;  // ID_CHOICE1, on the configuration page
};

// The placement for a language index of the text table; nullopt outside 0..5, where the window
// keeps its current layout.
std::optional<LanguageLayout> LanguageLayoutFor(int language);

}  // namespace skyvane
