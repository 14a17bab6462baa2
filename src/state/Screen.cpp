/*
 * Pairs the record of what the user sees with the view calls that draw it. Features pass text ids,
 * which are resolved in the current language; the presentation keeps the ids, not the strings, so
 * a line can be drawn again after a language switch. Lifecycle events also pass through here,
 * updating the phase and its picture without drawing.
 */
#include "state/Screen.h"

#include <algorithm>

#include "core/clients/JoinNotices.h"
#include "platform/CodePage.h"

namespace skyvane {

std::wstring Screen::Text(TextId entry) const {
    return state_.texts.Text(state_.languageIndex, entry);
}

void Screen::ShowStatusEntry(TextId entry, StatusKind kind) {
    // kStatusChecking is drawn as kStatusInfo, but the record below keeps the original kind, so a
    // reader of statusKind can still tell the two apart.
    view_.ShowStatusMessage(Text(entry), kind == kStatusChecking ? kStatusInfo : kind);
    state_.presentation.statusTextEntry = entry;
    state_.presentation.statusKind = kind;
}

void Screen::ShowStatusText(const std::wstring& text, StatusKind kind) {
    view_.ShowStatusMessage(text, kind == kStatusChecking ? kStatusInfo : kind);
}

void Screen::ShowLedGreen() {
    if (state_.presentation.ledState == kLedGreen) {
        return;
    }
    view_.ShowLamp(Lamp::Green);
    state_.presentation.ledState = kLedGreen;
}

void Screen::ShowLedRed() {
    if (state_.presentation.ledState == kLedRed) {
        return;
    }
    view_.ShowLamp(Lamp::Red);
    state_.presentation.ledState = kLedRed;
}

void Screen::SetStartStopLabel(TextId entry) {
    state_.presentation.startStopEntry = entry;
    view_.SetStartStopLabel(Text(entry));
    // Relabelling shows the button enabled; it stays usable only where the driver check allowed.
    if (!state_.adapterApproved) {
        view_.EnableControl(Control::StartStop, false);
    }
}

void Screen::ShowStatusLineIdle() {
    state_.presentation.statusLineEntry = text_entry::kNoHotspotActive;
    // Cleared so that a later active line does not name a connection lost before this stop.
    state_.sharedLinkLost.clear();
    view_.SetStatusLine(Text(text_entry::kNoHotspotActive));
}

void Screen::ShowStatusLineActive() {
    state_.presentation.statusLineEntry = text_entry::kIsActive;
    const std::wstring ssid = platform::FromSystemCodePage(state_.lastStatus.ssid);
    if (!state_.sharedLinkLost.empty()) {
        // The hotspot is up, but what it shares leads nowhere until the link is back.
        view_.SetStatusLine(
            JoinNoticeText(Text(text_entry::kActiveSharedLinkLost), ssid, state_.sharedLinkLost));
        return;
    }
    view_.SetStatusLine(ssid + Text(text_entry::kIsActive));
}

void Screen::RenderStatusLine() {
    // With kIsActive recorded but lastStatus not started, the else branch shows that text alone,
    // with no SSID before it.
    if (state_.presentation.statusLineEntry == text_entry::kIsActive && state_.lastStatus.started) {
        ShowStatusLineActive();
    } else {
        view_.SetStatusLine(Text(state_.presentation.statusLineEntry));
    }
}

void Screen::ShowClientsLabels() {
    state_.clientsHeader.countShown = true;
    ShowHeader();
}

void Screen::EnableInputs() {
    if (!state_.adapterApproved) {
        return;
    }
    for (Control control :
         {Control::Ssid, Control::Password, Control::InternetSource, Control::RefreshSources}) {
        view_.EnableControl(control, true);
    }
}

void Screen::DisableInputs() {
    for (Control control :
         {Control::Ssid, Control::Password, Control::InternetSource, Control::RefreshSources}) {
        view_.EnableControl(control, false);
    }
}

LifecycleStep Screen::Feed(LifecycleEvent event) {
    HotspotPresentation& state = Presentation();
    const LifecycleStep step = StepLifecycle(state.lifecycle, event);
    state.lifecycle = step.next;
    // On kPresentUnchanged the phase still moves, while hotspotState keeps its value.
    if (step.present != kPresentUnchanged) {
        state.hotspotState = step.present;
    }
    return step;
}

void Screen::ShowMessageBox(const std::wstring& text, const std::wstring& caption) {
    // Compared by text alone: the same text under another caption is dropped too.
    if (std::find(openBoxes_.begin(), openBoxes_.end(), text) != openBoxes_.end()) {
        return;
    }
    openBoxes_.push_back(text);
    view_.ShowMessage(text, caption);
    // Searched again because boxes with other texts may have come and gone during the modal call,
    // invalidating an earlier iterator. The check above keeps each text unique, so this finds our
    // own entry.
    openBoxes_.erase(std::find(openBoxes_.begin(), openBoxes_.end(), text));
}

}  // namespace skyvane
