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

#include "core/engine/OutputBound.h"
#include "core/hotspot/GeneratedPassword.h"
#include "core/settings/ProtectedSecretForm.h"
#include "core/settings/SettingsRecord.h"
#include "core/text/TextEntries.h"
#include "core/text/Utf8.h"
#include "engine/FileChecks.h"
#include "platform/BoundedFileRead.h"
#include "platform/CodePage.h"
#include "platform/SecretProtection.h"
#include "platform/SecureRandom.h"
#include "settings/OptionBoxes.h"
#include "sharing/InternetSourcePicker.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

constexpr const wchar_t* kDefaultName = L"my.Hotspot";

// The first run's password comes from the secure generator: a fixed or guessable default would
// let anyone in range who knows it join and use the shared connection.
std::wstring DefaultPassword() {
    return MakeGeneratedPassword(platform::RandomBelow, kFirstRunPasswordLength);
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
    if (!internetSource.ListedAtStart()) {
        internetSource.HoldSavedSource(source);
        return;
    }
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

// The record is a few hundred bytes; a file larger than the bound is never read into memory
// (see LoadSettingsOrDefaults).
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::string bytes;
    if (platform::ReadFileBounded(path, kSettingsFileLimit, bytes) != platform::FileRead::Read) {
        return std::nullopt;
    }
    return bytes;
}

bool IsOversized(const std::string& path) {
    std::string ignored;
    return platform::ReadFileBounded(path, kSettingsFileLimit, ignored) == platform::FileRead::TooLarge;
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

void LoadSettingsOrDefaults(Screen& screen, InternetSourcePicker& internetSource) {
    const std::string& path = screen.State().paths.settingsFile;
    if (IsOversized(path)) {
        // No record is that large: it is damaged or was filled by someone else. It goes aside
        // unread, as an unusable one does, and the first run's values apply.
        if (MoveUnopenableFileAside(path)) {
            screen.ShowStatusEntry(text_entry::kSettingsFileKept, kStatusError);
        }
        ApplyDefaultSettings(screen);
    } else if (IsReadableFile(path)) {
        LoadSettings(screen, internetSource);
    } else {
        if (MoveUnopenableFileAside(path)) {
            screen.ShowStatusEntry(text_entry::kSettingsFileKept, kStatusError);
        }
        ApplyDefaultSettings(screen);
    }
    // Also after a file without one field, which leaves every other box as the window was built.
    screen.View().SetOption(OptionBox::AutoRestart, screen.State().options.autoRestart);
}

void LoadSettings(Screen& screen, InternetSourcePicker& internetSource) {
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
    if (decoded.Has(kNameField)) {
        view.SetHotspotName(r.name);
    }
    if (decoded.Has(kPasswordField)) {
        view.SetHotspotPassword(PasswordFromField(r.password));
    }
    if (decoded.Has(kSourceField)) {
        ApplySource(view, internetSource, r.source);
    }
    if (decoded.Has(kLanguageField)) {
        state.languageIndex = r.language;
    }
    for (const SettingsFlag& flag : kSettingsFlags) {
        // An item reads as its first-run value where the file has none: an older version's file
        // gives a later option its default.
        if (flag.field != kItemsField && !decoded.Has(flag.field)) {
            continue;
        }
        const bool on = flag.stored.In(r);
        SetOptionBox(screen, flag.box, on);
        if (flag.request != nullptr && on) {
            options.*(flag.request) = true;
        }
    }
    if (decoded.hasHotspot) {
        options.band = r.hotspot.band;
        options.security = r.hotspot.security;
    }
}

void ApplyDefaultSettings(Screen& screen) {
    HotspotView& view = screen.View();
    view.SetHotspotName(kDefaultName);
    view.SetHotspotPassword(DefaultPassword());
    if (!view.SourceItems().empty()) {
        view.SelectSource(0);
    }
    // The requests stay as they are: the first run checks nothing and starts nothing.
    for (const SettingsFlag& flag : kSettingsFlags) {
        SetOptionBox(screen, flag.box, flag.firstRun);
    }
}

bool SaveSettings(Screen& screen, SettingsRecord record, const std::wstring& password) {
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
    return ReplaceFileContents(path, EncodeSettingsRecord(record, ToCodePage));
}

void ApplyHeldInternetSource(Screen& screen, InternetSourcePicker& internetSource) {
    if (const std::optional<std::wstring> held = internetSource.TakeHeldSource()) {
        ApplySource(screen.View(), internetSource, *held);
    }
}

std::wstring InternetSourceSettingText(const Screen& screen, const InternetSourcePicker& internetSource) {
    // Still waiting for the first listing: the file's choice stands as it was.
    if (const std::optional<std::wstring>& held = internetSource.HeldSource()) {
        return *held;
    }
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

bool SaveSettingsFromWindow(Screen& screen, const InternetSourcePicker& internetSource) {
    ProgramState& state = screen.State();
    ReplaceFileContents(state.paths.wlanInfoFile, state.driverInfoText);
    const HotspotView& view = screen.View();
    Options& options = state.options;
    SettingsRecord record;
    record.name = view.HotspotName();
    record.source = InternetSourceSettingText(screen, internetSource);
    record.language = state.languageIndex;
    record.hotspot.band = options.band;
    record.hotspot.security = options.security;
    for (const SettingsFlag& flag : kSettingsFlags) {
        const bool on = view.OptionChecked(flag.box);
        flag.stored.In(record) = on;
        // A box can change without a click reaching the program (the toolkit sends none for a
        // change made from code); the exit goes by what the boxes show.
        if (flag.option != nullptr) {
            options.*(flag.option) = on;
        }
    }
    return SaveSettings(screen, record, view.HotspotPassword());
}

}  // namespace skyvane
