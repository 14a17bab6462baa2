#include "sharing/InternetSourcePicker.h"

#include <fstream>
#include <iterator>

#include "core/engine/OutputBound.h"
#include "core/hotspot/HotspotSteps.h"
#include "core/sharing/InternetSource.h"
#include "core/text/Utf16.h"
#include "engine/FileChecks.h"
#include "engine/Scripts.h"
#include "platform/BoundedFileRead.h"
#include "platform/CodePage.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

std::wstring SelectedText(const HotspotView& view) {
    const int selected = view.SourceSelection();
    const std::vector<std::wstring> items = view.SourceItems();
    return selected < 0 || selected >= static_cast<int>(items.size())
               ? std::wstring()
               : items[static_cast<std::size_t>(selected)];
}

// The script creates conn.txt first and writes its lines only at the end; a run that stopped in
// between leaves the byte-order mark alone, which says nothing about the connections.
bool HoldsNoText(const std::vector<std::uint8_t>& bytes) {
    const std::wstring text = FromUtf16Le(bytes);
    return text.empty() || text == L"\xFEFF";
}

}  // namespace

bool InternetSourcePicker::LoadConnectionList() {
    const std::string path = scripts_.ConnectionListPath();
    // A file that is not there, not a plain file or larger than any listing reads as none.
    std::string raw;
    if (platform::ReadFileBounded(path, kScriptFileLimit, raw) != platform::FileRead::Read) {
        return false;
    }
    const std::vector<std::uint8_t> bytes(raw.begin(), raw.end());
    if (HoldsNoText(bytes)) {
        return true;
    }
    if (auto connections = ParseConnectionFile(bytes)) {
        connections_ = std::move(*connections);
    }
    return true;
}

void InternetSourcePicker::FillInternetSourceChoice() {
    HotspotView& view = screen_.View();
    const int remembered = view.SourceSelection();
    const ProgramState& state = screen_.State();
    const auto texts = InternetSourceItemTexts(InternetSourceItems(connections_, alwaysShared_), state.texts,
                                               state.languageIndex);
    view.SetSourceItems(texts);
    // A list that got shorter than the remembered position lands on "without internet", never
    // on a connection the user did not pick (see SelectionAfterRefill).
    Select(SelectionAfterRefill(remembered, static_cast<int>(texts.size())));
}

void InternetSourcePicker::ShowAlwaysShared(bool alwaysShared) {
    if (alwaysShared_ != alwaysShared) {
        alwaysShared_ = alwaysShared;
        FillInternetSourceChoice();  // as many items as before: the selection stays
    }
}

void InternetSourcePicker::Select(int index) {
    // Negative results of a lookup all become -1, which leaves nothing selected.
    screen_.View().SelectSource(index < 0 ? -1 : index);
}

std::wstring InternetSourcePicker::BestConnectionName() const {
    return skyvane::BestConnectionName(connections_);
}

std::wstring InternetSourcePicker::SelectedInternetSource() const {
    const HotspotView& view = screen_.View();
    return skyvane::SelectedInternetSource(connections_, view.SourceItems(), view.SourceSelection());
}

void InternetSourcePicker::Rediscover(int pauseMs) {
    // Taken before the refill, because positions may shift: an item that moves from 2 to 3 is
    // found again by its text, whatever position the refill chose.
    const std::wstring remembered = SelectedText(screen_.View());
    scripts_.RunConnectionScript(pauseMs);
    LoadConnectionList();
    FillInternetSourceChoice();
    SelectByText(remembered);
}

void InternetSourcePicker::ListAtStart(int pauseMs) {
    scripts_.RunConnectionScript(pauseMs);
    LoadConnectionList();
    FillInternetSourceChoice();
    listedAtStart_ = true;
}

std::optional<std::wstring> InternetSourcePicker::TakeHeldSource() {
    std::optional<std::wstring> held;
    held.swap(heldSource_);
    return held;
}

void InternetSourcePicker::RefreshConnections() {
    // Only at rest: a start or a running hotspot has the choice fixed (its button is disabled,
    // and a click already on its way is not taken).
    if (screen_.Presentation().lifecycle != LifecyclePhase::Idle) {
        return;
    }
    HotspotView& view = screen_.View();
    view.EnableControl(Control::RefreshSources, false);
    Rediscover(PauseAfter(HotspotStep::ListingOnRefresh));
    // A start may have come during the listing's wait: the button then stays as the start left it.
    if (screen_.Presentation().lifecycle == LifecyclePhase::Idle) {
        view.EnableControl(Control::RefreshSources, true);
    }
}

void InternetSourcePicker::SelectByText(const std::wstring& name) {
    Select(FindItemIgnoringCase(screen_.View().SourceItems(), name));
}

std::string InternetSourcePicker::InternetSourceSettingValue() const {
    const HotspotView& view = screen_.View();
    return skyvane::InternetSourceSettingValue(view.SourceItems(), view.SourceSelection(),
                                               platform::ToSystemCodePage);
}

// Takes code-page text; the settings loader sends names the code page cannot hold through
// SelectByText instead.
void InternetSourcePicker::ApplyInternetSourceSetting(const std::string& value) {
    Select(skyvane::ApplyInternetSourceSetting(screen_.View().SourceItems(), value,
                                               platform::FromSystemCodePage));
}

}  // namespace skyvane
