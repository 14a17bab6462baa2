#include "settings/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <wx/datetime.h>
#include "core/settings/ProtectedSecretForm.h"
#include "core/settings/SettingsRecord.h"
#include "core/text/TextEntries.h"
#include "core/text/Utf8.h"
#include "engine/FileChecks.h"

#include "ProductSettings.h"
#include "platform/CodePage.h"
#include "platform/SecretProtection.h"
#include "sharing/InternetSourcePicker.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

constexpr const wchar_t* kDefaultName = L"my.Hotspot";

// The first run's password: the product's four-letter word (a build setting) and the year, eight
// characters, the shortest a password may be.
std::wstring DefaultPassword() {
    return (wxString::FromUTF8(product::kDefaultPasswordWord) + wxDateTime::Now().Format("%Y"))
        .ToStdWstring();
}

std::string ToCodePage(const std::wstring& text, bool* lossless) {
    return platform::ToSystemCodePage(text, lossless);
}

std::wstring FromCodePage(const std::string& text) {
    return platform::FromSystemCodePage(text);
}

// Field 2 back to the password: a protected form holds UTF-8, a clear one is code-page text.
std::wstring PasswordFromField(const std::string& field) {
    if (SecretFormOf(field) == SecretForm::Clear) {
        return FromCodePage(field);
    }
    const std::optional<std::string> plain = platform::UnprotectSecret(field);
    if (!plain) {
        return {};
    }
    return DecodeUtf8(*plain).value_or(std::wstring());
}

void ApplySource(HotspotView& view, InternetSourcePicker& internetSource, const std::wstring& source) {
    bool lossless = true;
    const std::string narrow = ToCodePage(source, &lossless);
    if (lossless) {
        internetSource.ApplyInternetSourceSetting(narrow);
        return;
    }
    // A name the code page cannot hold matches no special value; look it up as it is.
    internetSource.SelectByText(source);
    if (view.SourceSelection() < 0 && !view.SourceItems().empty()) {
        internetSource.Select(0);
    }
}

void SetFlagBox(HotspotView& view, OptionBox box, bool on, bool& option) {
    view.SetOption(box, on);
    option = on;
}

// Where a settings file this run could not use is kept, so that the save at exit, which
// replaces the file whole, loses nothing of it.
std::string KeptCopyPath(const std::string& settingsFile) {
    return settingsFile + kUnreadableSettingsSuffix;
}

// A file there that cannot even be opened (another account's, locked, a bad disk block): it
// goes aside under the kept name. On Windows the lookup works on a locked file too.
bool MoveUnopenableFileAside(const std::string& path) {
    const wxString from = FromCodePage(path);
    if (!wxFileExists(from)) {
        return false;
    }
    const wxLogNull quiet;  // a failure is answered here, not in a log window
    return wxRenameFile(from, FromCodePage(KeptCopyPath(path)), true);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (!IsReadableFile(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The protected password the file holds now, if any: kept when this run cannot protect one.
// A password an older version wrote in the clear is never carried on.
std::string ProtectedPasswordInFile(const std::string& path) {
    const std::optional<std::string> contents = ReadWholeFile(path);
    if (!contents) {
        return {};
    }
    const DecodedSettings decoded = DecodeSettingsRecord(*contents, FromCodePage);
    const std::string& field = decoded.values.password;
    return decoded.Has(2) && !field.empty() && SecretFormOf(field) != SecretForm::Clear ? field
                                                                                        : std::string();
}

}  // namespace

void LoadSettingsOrDefaults(Screen& screen, InternetSourcePicker& internetSource,
                            HotspotPreferences* hotspot) {
    const std::string& path = screen.State().paths.settingsFile;
    if (IsReadableFile(path)) {
        LoadSettings(screen, internetSource, hotspot);
    } else {
        if (MoveUnopenableFileAside(path)) {
            screen.ShowStatusEntry(text_entry::kSettingsFileKept, kStatusError);
        }
        ApplyDefaultSettings(screen);
    }
    screen.View().SetOption(OptionBox::AutoRestart, screen.State().options.autoRestart);
}

void LoadSettings(Screen& screen, InternetSourcePicker& internetSource, HotspotPreferences* hotspot) {
    ProgramState& state = screen.State();
    const std::optional<std::string> contents = ReadWholeFile(state.paths.settingsFile);
    if (!contents) {
        state.languageIndex = 0;
        return;
    }
    if (ClassifySettingsFile(*contents) == SettingsFileContents::Unreadable) {
        // Nothing in it can be used, and the save at exit would replace it: a copy stays beside
        // it, replaced only by the next file found unusable. The window stays as built.
        if (ReplaceFileContents(KeptCopyPath(state.paths.settingsFile), *contents)) {
            screen.ShowStatusEntry(text_entry::kSettingsFileKept, kStatusError);
        }
        state.languageIndex = 0;
        return;
    }
    const DecodedSettings decoded = DecodeSettingsRecord(*contents, FromCodePage);
    const SettingsRecord& r = decoded.values;
    HotspotView& view = screen.View();
    Options& options = state.options;
    if (decoded.Has(1)) {
        view.SetHotspotName(r.name);
    }
    if (decoded.Has(2)) {
        view.SetHotspotPassword(PasswordFromField(r.password));
    }
    if (decoded.Has(3)) {
        ApplySource(view, internetSource, r.source);
    }
    if (decoded.Has(4)) {
        view.SetOption(OptionBox::StartSavedHotspot, r.startSaved);
        options.autostartPending = options.autostartPending || r.startSaved;
    }
    if (decoded.Has(5)) {
        state.languageIndex = r.language;
    }
    if (decoded.Has(6)) {
        view.SetOption(OptionBox::CheckUpdates, r.checkUpdates);
        options.updateCheckPending = options.updateCheckPending || r.checkUpdates;
    }
    if (decoded.Has(7)) {
        SetFlagBox(view, OptionBox::CloseToTray, r.closeToTray, options.closeToTray);
    }
    if (decoded.Has(8)) {
        SetFlagBox(view, OptionBox::AutoRefreshClients, r.autoRefresh, options.autoRefreshClients);
    }
    if (decoded.Has(9)) {
        SetFlagBox(view, OptionBox::AutoRestart, r.autoRestart, options.autoRestart);
    }
    if (hotspot != nullptr && decoded.hasHotspot) {
        *hotspot = r.hotspot;
    }
}

void ApplyDefaultSettings(Screen& screen) {
    HotspotView& view = screen.View();
    Options& options = screen.State().options;
    view.SetHotspotName(kDefaultName);
    view.SetHotspotPassword(DefaultPassword());
    if (!view.SourceItems().empty()) {
        view.SelectSource(0);
    }
    view.SetOption(OptionBox::StartSavedHotspot, false);
    view.SetOption(OptionBox::CheckUpdates,
                   true);  // from the next run on; nothing is checked during this one
    SetFlagBox(view, OptionBox::CloseToTray, true, options.closeToTray);
    SetFlagBox(view, OptionBox::AutoRefreshClients, true, options.autoRefreshClients);
}

bool SaveSettings(Screen& screen, const std::wstring& name, const std::wstring& password,
                  const std::wstring& source, bool startSaved, bool checkUpdates, bool closeToTray,
                  bool autoRefresh, bool autoRestart, const HotspotPreferences& hotspot) {
    SettingsRecord record;
    record.name = name;
    // Never in the clear. When protection is unavailable (a key file others can read, DPAPI
    // failing) the password already protected in the file stays: it opens again once the
    // protection works. With none there, the field stays empty and the user is told.
    const std::string& path = screen.State().paths.settingsFile;
    record.password = platform::ProtectSecret(EncodeUtf8(password));
    if (record.password.empty()) {
        record.password = ProtectedPasswordInFile(path);
        if (record.password.empty() && !password.empty()) {
            screen.ShowStatusEntry(text_entry::kPasswordNotSaved, kStatusError);
        }
    }
    record.source = source;
    record.startSaved = startSaved;
    record.language = screen.State().languageIndex;
    record.checkUpdates = checkUpdates;
    record.closeToTray = closeToTray;
    record.autoRefresh = autoRefresh;
    record.autoRestart = autoRestart;
    record.hotspot = hotspot;
    return ReplaceFileContents(path, EncodeSettingsRecord(record, ToCodePage));
}

std::wstring InternetSourceSettingText(const Screen& screen, const InternetSourcePicker& internetSource) {
    const std::string value = internetSource.InternetSourceSettingValue();
    if (value == kAutoSourceSetting || value == kNoSourceSetting) {
        return FromCodePage(value);
    }
    // The item's own text, so a name the code page cannot hold is not written with '?' in it.
    const HotspotView& view = screen.View();
    const int selected = view.SourceSelection();
    const std::vector<std::wstring> items = view.SourceItems();
    return selected < 0 || selected >= static_cast<int>(items.size())
               ? std::wstring()
               : items[static_cast<std::size_t>(selected)];
}

bool SaveSettingsFromWindow(Screen& screen, const InternetSourcePicker& internetSource,
                            const HotspotPreferences& hotspot) {
    ProgramState& state = screen.State();
    ReplaceFileContents(state.paths.wlanInfoFile, state.driverInfoText);
    const HotspotView& view = screen.View();
    Options& options = state.options;
    options.autoRestart = view.OptionChecked(OptionBox::AutoRestart);
    options.closeToTray = view.OptionChecked(OptionBox::CloseToTray);
    return SaveSettings(
        screen, view.HotspotName(), view.HotspotPassword(), InternetSourceSettingText(screen, internetSource),
        view.OptionChecked(OptionBox::StartSavedHotspot), view.OptionChecked(OptionBox::CheckUpdates),
        options.closeToTray, view.OptionChecked(OptionBox::AutoRefreshClients), options.autoRestart, hotspot);
}

}  // namespace skyvane
