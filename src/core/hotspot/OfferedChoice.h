// A choice of the Settings page's Hotspot section that Windows may or may not offer (the band, the
// security): the items while it is offered, else why it is greyed; and what the window last drew
// of it, so that it is redrawn only when something changed.
#pragma once

#include <optional>
#include <vector>

#include "core/text/TextEntries.h"

namespace skyvane {

template <typename T>
struct OfferedChoice {
    std::vector<T> items;               // empty while the choice is greyed
    std::optional<TextId> reasonEntry;  // why the choice is greyed; none while it is offered

    bool Offered() const { return !reasonEntry; }
    bool operator==(const OfferedChoice& other) const {
        return items == other.items && reasonEntry == other.reasonEntry;
    }
};

template <typename T>
class DrawnChoice {
public:
    // True, and remembered as drawn, when `choice` or `chosen` differ from what was drawn last
    // (or nothing was), or `always`.
    bool Update(const OfferedChoice<T>& choice, std::optional<T> chosen, bool always) {
        if (!always && drawn_ && choice == choice_ && chosen == chosen_) {
            return false;
        }
        drawn_ = true;
        choice_ = choice;
        chosen_ = chosen;
        return true;
    }
    // The item at a selection of the drawn choice; none while it is greyed or out of range.
    std::optional<T> ItemAt(int selection) const {
        if (!choice_.Offered() || selection < 0 || selection >= static_cast<int>(choice_.items.size())) {
            return std::nullopt;
        }
        return choice_.items[static_cast<std::size_t>(selection)];
    }
    // The user picked `chosen`: it is what the choice shows now.
    void Picked(std::optional<T> chosen) { chosen_ = chosen; }

private:
    OfferedChoice<T> choice_;
    std::optional<T> chosen_;
    bool drawn_ = false;
};

}  // namespace skyvane
