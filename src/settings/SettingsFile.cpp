#include "settings/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include "core/settings/ProtectedSecretForm.h"
#include "core/settings/SettingsRecord.h"
#include "core/text/Utf8.h"
#include "engine/FileChecks.h"
#include <wx/datetime.h>

#include "ProductSettings.h"
#include "platform/CodePage.h"
#include "platform/SecretProtection.h"
#include "ui/HotspotFrame.h"

namespace skyvane {
namespace {

constexpr const wchar_t* kDefaultName = L"my.Hotspot";

// The first run's password: the product's four-letter word (a build setting) and the year, eight
// characters, the shortest a password may be.
wxString DefaultPassword() {
    return wxString::FromUTF8(product::kDefaultPasswordWord) + wxDateTime::Now().Format("%Y");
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

void ApplySource(HotspotFrame& frame, const std::wstring& source) {
    bool lossless = true;
    const std::string narrow = ToCodePage(source, &lossless);
    if (lossless) {
        frame.InternetSource().ApplyInternetSourceSetting(narrow);
        return;
    }
    // A name the code page cannot hold matches no special value; look it up as it is.
    wxChoice& choice = *frame.Controls().internetSource;
    frame.InternetSource().SelectByText(source);
    if (choice.GetSelection() == wxNOT_FOUND && choice.GetCount() > 0) {
        choice.SetSelection(0);
    }
}

void SetFlagBox(wxCheckBox& box, bool on, bool& option) {
    box.SetValue(on);
    option = on;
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

}  // namespace

void LoadSettingsOrDefaults(HotspotFrame& frame) {
    if (IsReadableFile(frame.SettingsPath())) {
        LoadSettings(frame);
    } else {
        ApplyDefaultSettings(frame);
    }
    frame.Controls().autoRestart->SetValue(frame.Settings().autoRestart);
}

void LoadSettings(HotspotFrame& frame) {
    const std::optional<std::string> contents = ReadWholeFile(frame.SettingsPath());
    if (!contents) {
        frame.SetLanguageIndex(0);
        return;
    }
    const DecodedSettings decoded = DecodeSettingsRecord(*contents, FromCodePage);
    const SettingsRecord& r = decoded.values;
    MainControls& c = frame.Controls();
    Options& options = frame.Settings();
    if (decoded.Has(1)) {
        c.ssid->SetValue(r.name);
    }
    if (decoded.Has(2)) {
        c.password->SetValue(PasswordFromField(r.password));
    }
    if (decoded.Has(3)) {
        ApplySource(frame, r.source);
    }
    if (decoded.Has(4)) {
        c.startSavedHotspot->SetValue(r.startSaved);
        options.autostartPending = options.autostartPending || r.startSaved;
    }
    if (decoded.Has(5)) {
        frame.SetLanguageIndex(r.language);
    }
    if (decoded.Has(6)) {
        c.checkUpdates->SetValue(r.checkUpdates);
        options.updateCheckPending = options.updateCheckPending || r.checkUpdates;
    }
    if (decoded.Has(7)) {
        SetFlagBox(*c.closeToTray, r.closeToTray, options.closeToTray);
    }
    if (decoded.Has(8)) {
        SetFlagBox(*c.autoRefreshClients, r.autoRefresh, options.autoRefreshClients);
    }
    if (decoded.Has(9)) {
        SetFlagBox(*c.autoRestart, r.autoRestart, options.autoRestart);
    }
}

void ApplyDefaultSettings(HotspotFrame& frame) {
    MainControls& c = frame.Controls();
    c.ssid->SetValue(kDefaultName);
    c.password->SetValue(DefaultPassword());
    if (c.internetSource->GetCount() > 0) {
        c.internetSource->SetSelection(0);
    }
    c.startSavedHotspot->SetValue(false);
    c.checkUpdates->SetValue(true);  // from the next run on; nothing is checked during this one
    SetFlagBox(*c.closeToTray, true, frame.Settings().closeToTray);
    SetFlagBox(*c.autoRefreshClients, true, frame.Settings().autoRefreshClients);
}

bool SaveSettings(HotspotFrame& frame, const std::wstring& name, const std::wstring& password,
                  const std::wstring& source, bool startSaved, bool checkUpdates, bool closeToTray,
                  bool autoRefresh, bool autoRestart) {
    SettingsRecord record;
    record.name = name;
    // Never in the clear: when protection is unavailable the field stays empty.
    record.password = platform::ProtectSecret(EncodeUtf8(password));
    record.source = source;
    record.startSaved = startSaved;
    record.language = frame.LanguageIndex();
    record.checkUpdates = checkUpdates;
    record.closeToTray = closeToTray;
    record.autoRefresh = autoRefresh;
    record.autoRestart = autoRestart;
    return ReplaceFileContents(frame.SettingsPath(), EncodeSettingsRecord(record, ToCodePage));
}

std::wstring InternetSourceSettingText(HotspotFrame& frame) {
    const std::string value = frame.InternetSource().InternetSourceSettingValue();
    if (value == kAutoSourceSetting || value == kNoSourceSetting) {
        return FromCodePage(value);
    }
    // The item's own text, so a name the code page cannot hold is not written with '?' in it.
    const wxChoice& choice = *frame.Controls().internetSource;
    const int selected = choice.GetSelection();
    return selected == wxNOT_FOUND ? std::wstring()
                                   : choice.GetString(static_cast<unsigned>(selected)).ToStdWstring();
}

bool SaveSettingsFromWindow(HotspotFrame& frame) {
    ReplaceFileContents(frame.WlanInfoPath(), frame.DriverInfoText());
    MainControls& c = frame.Controls();
    Options& options = frame.Settings();
    options.autoRestart = c.autoRestart->GetValue();
    options.closeToTray = c.closeToTray->GetValue();
    return SaveSettings(frame, c.ssid->GetValue().ToStdWstring(), c.password->GetValue().ToStdWstring(),
                        InternetSourceSettingText(frame), c.startSavedHotspot->GetValue(),
                        c.checkUpdates->GetValue(), options.closeToTray, c.autoRefreshClients->GetValue(),
                        options.autoRestart);
}

// A file name in the file system's own form, which the toolkit gives narrow or wide by system.
[[maybe_unused]] static std::filesystem::path FileSystemPath(const char* name) { return name; }
[[maybe_unused]] static std::filesystem::path FileSystemPath(const wchar_t* name) { return name; }

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
    wxLogNull quiet;  // failures here are silent: the previous file simply stays
    const wxString target(path.c_str(), *wxConvFileName);
    wxFile file;
    const wxString temp = wxFileName::CreateTempFileName(target + ".", &file);
    if (temp.empty()) {
        return false;
    }
    // Flush() reaches the disk (fsync) before the rename makes the new file the only one.
    bool written = file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Flush();
    written = file.Close() && written;
    std::error_code error;
    if (written) {
        std::filesystem::rename(FileSystemPath(temp.fn_str()), FileSystemPath(target.fn_str()), error);
    }
    if (!written || error) {
        wxRemoveFile(temp);
        return false;
    }
    return true;
}

}  // namespace skyvane
