// The internet-source choice (ID_CHOICE1): the computer's connections as the connection-listing
// script reports them, the best one, and the mapping to the settings file's value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/sharing/ConnectionList.h"

namespace skyvane {

class Scripts;
class Screen;

class InternetSourcePicker {
public:
    InternetSourcePicker(Screen& screen, Scripts& scripts) : screen_(screen), scripts_(scripts) {}

    // Reads conn.txt into the table; a missing or empty file leaves the table as it was.
    bool LoadConnectionList();
    // Rebuilds the choice's items from the table in the current language.
    void FillInternetSourceChoice();
    // Windows' mobile hotspot always shares a connection: its last item then says that the
    // internet connection is shared instead of "without internet". Refills, keeping the selection.
    void ShowAlwaysShared(bool alwaysShared);
    // The best connected connection's name, or empty.
    std::wstring BestConnectionName() const;
    // The connection the choice stands for; empty when nothing is to be shared.
    std::wstring SelectedInternetSource() const;
    // Runs the listing script (pausing `pauseMs`), reloads and refills, and selects again the
    // item whose text (ignoring case) was selected before; used by the refresh button and after
    // a start.
    void Rediscover(int pauseMs);
    // ID_BITMAPBUTTON1.
    void RefreshConnections();
    // Selects the item at `index` (none for -1).
    void Select(int index);
    // Selects the item whose text equals `name` ignoring case (no selection when none does).
    void SelectByText(const std::wstring& name);

    // The settings file's internet-source field, and its application at start.
    std::string InternetSourceSettingValue() const;
    void ApplyInternetSourceSetting(const std::string& value);

    // The program's first listing: until it is in, the saved source is held rather than looked
    // up in a list that does not hold it yet.
    void ListAtStart(int pauseMs);
    bool ListedAtStart() const { return listedAtStart_; }
    void HoldSavedSource(const std::wstring& source) { heldSource_ = source; }
    const std::optional<std::wstring>& HeldSource() const { return heldSource_; }
    std::optional<std::wstring> TakeHeldSource();

    const std::vector<ConnectionEntry>& Connections() const { return connections_; }

private:
    Screen& screen_;
    Scripts& scripts_;
    std::vector<ConnectionEntry> connections_;
    bool listedAtStart_ = false;
    std::optional<std::wstring> heldSource_;
    bool alwaysShared_ = false;
};

}  // namespace skyvane
