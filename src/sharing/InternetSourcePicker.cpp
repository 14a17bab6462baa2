#include "sharing/InternetSourcePicker.h"

#include <fstream>
#include <iterator>

#include <wx/bmpbuttn.h>
#include <wx/choice.h>

#include "core/sharing/InternetSource.h"
#include "core/text/Utf16.h"
#include "engine/FileChecks.h"
#include "platform/CodePage.h"
#include "ui/HotspotFrame.h"

namespace skyvane {
namespace {

std::vector<std::wstring> ItemTexts(const wxChoice& choice) {
    std::vector<std::wstring> texts;
    texts.reserve(choice.GetCount());
    for (unsigned int i = 0; i < choice.GetCount(); ++i) {
        texts.push_back(choice.GetString(i).ToStdWstring());
    }
    return texts;
}

std::wstring SelectedText(const wxChoice& choice) {
    const int selected = choice.GetSelection();
    return selected == wxNOT_FOUND ? std::wstring()
                                   : choice.GetString(static_cast<unsigned int>(selected)).ToStdWstring();
}

// The script creates conn.txt first and writes its lines only at the end; a run that stopped in
// between leaves the byte-order mark alone, which says nothing about the connections.
bool HoldsNoText(const std::vector<std::uint8_t>& bytes) {
    const std::wstring text = FromUtf16Le(bytes);
    return text.empty() || text == L"\xFEFF";
}

}  // namespace

bool InternetSourcePicker::LoadConnectionList() {
    const std::string path = frame_.ScriptFiles().ConnectionListPath();
    if (!IsReadableFile(path)) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    if (HoldsNoText(bytes)) {
        return true;
    }
    if (auto connections = ParseConnectionFile(bytes)) {
        connections_ = std::move(*connections);
    }
    return true;
}

void InternetSourcePicker::FillInternetSourceChoice() {
    wxChoice& choice = *frame_.Controls().internetSource;
    const int remembered = choice.GetSelection();
    choice.Clear();
    const auto texts =
        InternetSourceItemTexts(InternetSourceItems(connections_), frame_.Texts(), frame_.LanguageIndex());
    for (const std::wstring& text : texts) {
        choice.Append(wxString(text));
    }
    // A list that got shorter than the remembered position lands on "without internet", never
    // on a connection the user did not pick (see SelectionAfterRefill).
    const int selection = SelectionAfterRefill(remembered, static_cast<int>(texts.size()));
    choice.SetSelection(selection < 0 ? wxNOT_FOUND : selection);
}

std::wstring InternetSourcePicker::BestConnectionName() const {
    return skyvane::BestConnectionName(connections_);
}

std::wstring InternetSourcePicker::SelectedInternetSource() const {
    const wxChoice& choice = *frame_.Controls().internetSource;
    return skyvane::SelectedInternetSource(connections_, ItemTexts(choice), choice.GetSelection());
}

void InternetSourcePicker::Rediscover(int pauseMs) {
    const std::wstring remembered = SelectedText(*frame_.Controls().internetSource);
    frame_.ScriptFiles().RunConnectionScript(pauseMs);
    LoadConnectionList();
    FillInternetSourceChoice();
    SelectByText(remembered);
}

void InternetSourcePicker::RefreshConnections() {
    wxBitmapButton& refresh = *frame_.Controls().refreshSources;
    refresh.Disable();
    Rediscover(250);
    refresh.Enable();
}

void InternetSourcePicker::SelectByText(const std::wstring& name) {
    wxChoice& choice = *frame_.Controls().internetSource;
    const int found = FindItemIgnoringCase(ItemTexts(choice), name);
    choice.SetSelection(found < 0 ? wxNOT_FOUND : found);
}

std::string InternetSourcePicker::InternetSourceSettingValue() const {
    const wxChoice& choice = *frame_.Controls().internetSource;
    return skyvane::InternetSourceSettingValue(ItemTexts(choice), choice.GetSelection(),
                                               platform::ToSystemCodePage);
}

void InternetSourcePicker::ApplyInternetSourceSetting(const std::string& value) {
    wxChoice& choice = *frame_.Controls().internetSource;
    const int index =
        skyvane::ApplyInternetSourceSetting(ItemTexts(choice), value, platform::FromSystemCodePage);
    choice.SetSelection(index < 0 ? wxNOT_FOUND : index);
}

}  // namespace skyvane
