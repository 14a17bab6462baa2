// Where the main window puts the controls that the language switch places again: the first
// layout (ui/MainWindowLayout.cpp), the language switch (ui/HotspotFrameLanguage.cpp) and the
// tests that look at those controls all take their places from here. Positions are relative to
// the control's parent, in pixels of the fixed layout.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "core/text/TextTable.h"

namespace skyvane {

namespace geometry {

struct Rect {
    int x;
    int y;
    int width;
    int height;
};

struct Size {
    int width;
    int height;
};

}  // namespace geometry

// Per-language placement of the language list and the clients count, whose neighbouring labels
// ("Language:", "Clients:") have a different width in every language, and of the internet
// source list, whose "best connection" item is longer in some.
struct LanguageLayout {
    geometry::Rect languageChoice;  // ID_CHOICE2, on the general settings section
    geometry::Rect clientCount;     // ID_STATICTEXT7, on the connected clients page
    geometry::Rect internetSource;  // ID_CHOICE1, on the configuration page
};

namespace geometry {

// The Configuration page.
inline constexpr Rect kStartStop = {10, 170, 140, 65};    // ID_BUTTON7
inline constexpr Rect kHideToTray = {296, 245, 185, 25};  // ID_BUTTON6
// ID_CHOICE1: from the fields' left edge to 8 pixels short of its refresh button (at 448).
inline constexpr Rect kInternetSource = {160, 117, 280, 21};
// Romanian's "Cea mai bună conexiune internet (<connection>)" and Polish's "Najlepsze
// połączenie internetowe (<connection>)" need more: the list ends 4 pixels short of the button.
// It starts where the fields above it do (starting nearer its label put it 10 pixels left of
// them).
inline constexpr Rect kWideInternetSource = {160, 117, 284, 21};
inline constexpr Rect kDetails = {25, 32, 80, 23};  // ID_BUTTON3, in the status box

// The Connected clients page.
// ID_BUTTON4 is first laid out 4 pixels higher than where the language switch puts it; the switch
// at the end of the window's construction moves it, so it shows at the second place.
inline constexpr Rect kRefreshClientsAtFirst = {375, 16, 110, 25};
inline constexpr Rect kRefreshClients = {375, 20, 110, 25};
inline constexpr Rect kClientCountAtFirst = {55, 24, 32, 16};  // ID_STATICTEXT7, until a language places it

// The Settings page.
inline constexpr Rect kLanguageChoiceAtFirst = {80, 16, 192, 21};  // ID_CHOICE2, until a language places it
inline constexpr Rect kResetWifi = {80, 200, 200, 23};             // ID_BUTTON5
inline constexpr Rect kTroubleshoot = {80, 230, 200, 23};          // ID_BUTTON8
// The option boxes of the Application section and the fixed address's, once relabelled (each
// box at least as tall as the toolkit draws it).
inline constexpr Size kRelabelledOption = {390, 13};
inline constexpr Rect kFixedAddressInfo = {12, 40, 350, 88};   // ID_STATICTEXT8; its text wraps at its width
inline constexpr Rect kJoinNoticeOption = {10, 125, 358, 15};  // ID_CHECKBOX8, in the Hotspot section
inline constexpr Rect kBandReason = {12, 70, 350, 45};         // ID_STATICTEXT10, in the Hotspot section
// The band's reason wraps inside its width, with room for Windows' wider drawing.
inline constexpr int kBandReasonWrap = 340;
// The security choice beside the band's (Windows 11 24H2 and later), its reason under the notice.
inline constexpr Rect kSecurityLabel = {212, 18, 160, 17};   // ID_STATICTEXT11
inline constexpr Rect kSecurityChoice = {212, 38, 160, 25};  // ID_CHOICE4
inline constexpr Rect kSecurityReason = {12, 148, 350, 45};  // ID_STATICTEXT14

// Rows follow the text table's language order.
inline constexpr std::array<LanguageLayout, kLanguageCount> kLanguageLayouts = {{
    {{72, 15, 120, 23}, {52, 24, 32, 16}, kInternetSource},      // English
    {{52, 15, 120, 23}, {56, 24, 32, 16}, kWideInternetSource},  // Romanian
    {{65, 15, 120, 23}, {58, 24, 32, 16}, kInternetSource},      // French: "Clients :"
    {{46, 15, 120, 23}, {50, 24, 32, 16}, kWideInternetSource},  // Polish
    // Vietnamese: "Thiết bị kết nối:" is twice as wide.
    {{70, 15, 120, 23}, {114, 24, 32, 16}, kInternetSource},
    {{55, 15, 120, 23}, {60, 24, 32, 16}, kInternetSource},  // Spanish
}};

}  // namespace geometry

// The placement for a language index of the text table; nullopt outside 0..5, where the window
// keeps its current layout.
inline std::optional<LanguageLayout> LanguageLayoutFor(int language) {
    if (language < 0 || language >= kLanguageCount) {
        return std::nullopt;
    }
    return geometry::kLanguageLayouts.at(static_cast<std::size_t>(language));
}

}  // namespace skyvane
