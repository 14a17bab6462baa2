// The settings file on a real window: first-run defaults, a save read back by the next run, the
// values older or damaged files hold, an unusable file kept beside it, the protected password
// (kept when the key is refused) and an interrupted save.
#include <gtest/gtest.h>

#include <wx/datetime.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/hotspot/Validation.h"
#include "core/text/TextTable.h"
#include "core/text/Utf16.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "platform/SecretProtection.h"
#include "settings/SettingsFile.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// Saves and loads the settings through a real window and real files, and compares both the bytes
// on disk and what the next window shows. A record is a row of fields, each closed by "$$#": name,
// password, internet source, autostart, language and four options. Open stands for one run of the
// program and Close for its end; Close does not call SaveSettings, so a test does that itself
// where the exit's save matters. The runs of one test share the simulated host, and with it the
// settings file, the key and the copy kept aside, so what one run leaves is what the next one
// finds.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the file is complete before the
// next line runs. The string is written by its length, which lets zero bytes through.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts matches that do not overlap, as each search resumes behind the last match. The part must
// not be empty, or the search would never move on.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class SettingsFile : public testing::Test {
protected:
    // Runs before the members are destroyed, so the window goes while the host, the scheduler and
    // the presenter it was given are still there.
    void TearDown() override { Close(); }

    // A run of the program: the window as built, then the saved state applied as at start-up.
    HotspotFrame& Open() {
        // Ends the previous run first, so two windows never share the scheduler. A reference
        // returned by an earlier Open is invalid from here on, and values not saved are lost.
        Close();
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        // No child of the first inspection may still be starting while a test limits this process.
        EXPECT_TRUE(test::PumpUntil(
            [&] {
                return pauses.Idle() && frame->Session().MainQueue().IsIdle() &&
                       frame->Session().MainQueue().LastIndex() < 0;
            },
            30s));
        frame->Session().LoadSettingsOrDefaults();
        return *frame;
    }
    void Close() {
        if (frame != nullptr) {
            frame->Destroy();
            // Cleared so that a second Close, such as the one in TearDown after a test closed the
            // window itself, does nothing.
            frame = nullptr;
            test::PumpFor(50ms);
        }
    }

    static std::string SettingsPath() { return platform::SettingsFolder() + "settings.dat"; }
    static std::string KeyPath() { return platform::SettingsFolder() + "secret.key"; }
    static std::string KeptPath() { return platform::SettingsFolder() + "settings.dat.bad"; }
    // Returns the raw text between the first two separators. In "Old$$#wifi2019$$#" they stand at
    // 3 and 14, so 8 characters from 6 are taken. An empty password gives "", while "(none)" tells
    // that the field is not there at all.
    static std::string PasswordField(const std::string& bytes) {
        const auto first = bytes.find("$$#");
        const auto second = bytes.find("$$#", first + 3);
        return first == std::string::npos || second == std::string::npos
                   ? std::string("(none)")
                   : bytes.substr(first + 3, second - first - 3);
    }
    std::string StatusMessage() const { return frame->Controls().statusMessage->GetLabel().utf8_string(); }
    // Looks the controls up through the current frame on each call, so it follows the latest Open
    // and must not be used before the first one.
    const MainControls& C() { return frame->Controls(); }
    std::wstring Password() { return C().password->GetValue().ToStdWstring(); }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
};

TEST_F(SettingsFile, FirstRunPutsTheDefaults) {
    // The missing file is what makes the Open below a first run.
    ASSERT_FALSE(std::filesystem::exists(SettingsPath()));
    HotspotFrame& f = Open();
    EXPECT_EQ(f.Session().State().paths.settingsFile, SettingsPath());
    EXPECT_EQ(C().ssid->GetValue(), "my.Hotspot");
    const std::wstring password = Password();
    EXPECT_GE(password.size(), 12u);
    EXPECT_EQ(password.find_first_not_of(L"0123456789abcdefghijklmnopqrstuvwxyz"), std::wstring::npos);
    EXPECT_EQ(ValidatePassword(password), kInputValid);
    EXPECT_EQ(C().internetSource->GetSelection(), 0);
    EXPECT_FALSE(C().startSavedHotspot->GetValue());
    // The box holds the user's choice and the pending flag what this run still has to do, so the
    // two may differ.
    EXPECT_TRUE(C().checkUpdates->GetValue());
    EXPECT_FALSE(f.Session().State().options.updateCheckPending);  // no check during the first run
    EXPECT_FALSE(f.Session().State().options.autostartPending);
    EXPECT_TRUE(C().closeToTray->GetValue());
    EXPECT_TRUE(f.Session().State().options.closeToTray);
    EXPECT_TRUE(C().autoRefreshClients->GetValue());
    EXPECT_TRUE(f.Session().State().options.autoRefreshClients);
    EXPECT_TRUE(C().autoRestart->GetValue());
    EXPECT_TRUE(f.Session().State().options.autoRestart);
    EXPECT_EQ(f.Session().State().languageIndex, 0);
}

// Two first runs (no file each time), and a run that finds a file: each first password is its
// own, none follows from the date, and a file that exists keeps the one it holds.
TEST_F(SettingsFile, EachFirstRunHasAPasswordOfItsOwnAndAnExistingFileKeepsIts) {
    Open();
    const std::wstring first = Password();
    Close();
    // remove accepts a missing file, so the second run is a first run whether or not the earlier
    // one left something.
    std::filesystem::remove(SettingsPath());
    Open();
    const std::wstring second = Password();
    EXPECT_GE(second.size(), 12u);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find(wxDateTime::Now().Format("%Y").ToStdWstring()), std::wstring::npos);
    Close();
    // The password stands here in the clear and is one the generator could not produce, since it
    // contains a hyphen.
    WriteFile(SettingsPath(), "Kept$$#own-password$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#");
    Open();
    EXPECT_EQ(Password(), L"own-password");
}

TEST_F(SettingsFile, TheNextRunGetsBackEveryFieldAndThePasswordIsNeverInTheClear) {
    HotspotFrame& f = Open();
    C().ssid->SetValue(L"Lobby-2");
    // The password contains the field separator and a letter outside ASCII. Stored as typed, it
    // would split the record and shift every field after it.
    C().password->SetValue(L"pa$$#w\u00f6rd:Zq");
    C().internetSource->SetSelection(2);  // VirtualBox Host-Only Network
    C().startSavedHotspot->SetValue(true);
    // The language is set in the state, not through a control; the save has to take it from there.
    f.Session().State().languageIndex = language::kPolish;
    C().checkUpdates->SetValue(false);
    C().closeToTray->SetValue(false);
    C().autoRefreshClients->SetValue(false);
    C().autoRestart->SetValue(false);
    f.Session().State().driverInfoText = "Interface name: Wi-Fi\nHosted network supported  : Yes\n";
    ASSERT_TRUE(f.Session().SaveSettings());
    EXPECT_FALSE(f.Session().State().options.autoRestart);  // copied from the boxes at exit
    EXPECT_FALSE(f.Session().State().options.closeToTray);

    const std::string bytes = ReadFile(SettingsPath());
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "$$#");
    EXPECT_EQ(bytes.find_first_of("\r\n"), std::string::npos);
    // Nine fields make nine separators; the one inside the password would show up as a tenth.
    EXPECT_EQ(CountOf(bytes, "$$#"), 9) << bytes;
    // 0xF6 is the o with diaeresis in Windows-1252, as an unprotected password would have it. The
    // next check looks for the plain ASCII tail, which reads the same in UTF-8 too.
    EXPECT_EQ(bytes.find("w\xf6rd"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("rd:Zq"), std::string::npos) << bytes;
    // rfind with position 0 can only match at the very start, so this tests for a prefix without
    // searching the rest.
    EXPECT_EQ(bytes.rfind("Lobby-2$$#{sodium}", 0), 0u) << bytes;
    // After the source come autostart on (1), Polish (3) and the four options off.
    EXPECT_NE(bytes.find("$$#VirtualBox Host-Only Network$$#1$$#3$$#0$$#0$$#0$$#0$$#"), std::string::npos)
        << bytes;
    EXPECT_EQ(ReadFile(f.Session().State().paths.wlanInfoFile),
              "Interface name: Wi-Fi\nHosted network supported  : Yes\n");

    // The first window is gone after this call, so the checks go through the new reference and not
    // through f.
    HotspotFrame& next = Open();
    EXPECT_EQ(C().ssid->GetValue(), "Lobby-2");
    EXPECT_EQ(Password(), L"pa$$#w\u00f6rd:Zq");
    EXPECT_EQ(C().internetSource->GetStringSelection(), "VirtualBox Host-Only Network");
    EXPECT_TRUE(C().startSavedHotspot->GetValue());
    EXPECT_TRUE(next.Session().State().options.autostartPending);
    EXPECT_EQ(next.Session().State().languageIndex, language::kPolish);
    EXPECT_FALSE(C().checkUpdates->GetValue());
    EXPECT_FALSE(next.Session().State().options.updateCheckPending);
    EXPECT_FALSE(C().closeToTray->GetValue());
    EXPECT_FALSE(next.Session().State().options.closeToTray);
    EXPECT_FALSE(C().autoRefreshClients->GetValue());
    EXPECT_FALSE(next.Session().State().options.autoRefreshClients);
    EXPECT_FALSE(C().autoRestart->GetValue());
    EXPECT_FALSE(next.Session().State().options.autoRestart);
}

TEST_F(SettingsFile, TheDefaultsSavedAtExitAreReadBackWithTheirOptionsOn) {
    Open();
    const std::wstring password = Password();
    ASSERT_TRUE(frame->Session().SaveSettings());
    const std::string bytes = ReadFile(SettingsPath());
    EXPECT_EQ(bytes.rfind("my.Hotspot$$#{sodium}", 0), 0u) << bytes;
    // The defaults as stored: the automatic source, no autostart, language 0 and four options on.
    EXPECT_NE(bytes.find("$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#"), std::string::npos) << bytes;

    HotspotFrame& next = Open();
    EXPECT_EQ(Password(), password);
    EXPECT_TRUE(C().checkUpdates->GetValue());
    EXPECT_TRUE(next.Session().State().options.updateCheckPending);  // the second run checks
    EXPECT_EQ(C().internetSource->GetSelection(), 0);
}

TEST_F(SettingsFile, TheSourceFieldSelectsSpecialEntriesAndNamesIgnoringCase) {
    // The fresh machine lists: best (Ethernet), Ethernet, VirtualBox Host-Only Network, ad hoc.
    struct Row {
        std::string field;
        int selection;
    };
    // Names match whatever their case. An empty field, or a name that is no longer listed, falls
    // back to entry 0, so an adapter that has gone does not leave the choice without a selection.
    const Row rows[] = {
        {"_none*", 3},
        {"_auto*", 0},
        {"Ethernet", 1},
        {"ETHERNET", 1},
        {"virtualbox host-only network", 2},
        {"Gone since", 0},
        {"", 0},
    };
    for (const Row& row : rows) {
        // The record ends after its third field; the source has to be applied although all later
        // fields are missing.
        WriteFile(SettingsPath(), "n$$#p$$#" + row.field + "$$#");
        Open();
        // The expected indices mean something only for this list of four, so the test stops if the
        // list differs.
        ASSERT_EQ(C().internetSource->GetCount(), 4u);
        EXPECT_EQ(C().internetSource->GetSelection(), row.selection) << "field: " << row.field;
    }
}

TEST_F(SettingsFile, ARecordWithoutItsFinalSeparatorIgnoresTheLastValue) {
    // Nine values but only eight separators: a value counts once its separator is read, so the
    // last 0 is no field and the restart option keeps its initial value, on.
    WriteFile(SettingsPath(), "Cafe$$#pw12345678$$#_auto*$$#0$$#0$$#0$$#1$$#1$$#0");
    HotspotFrame& f = Open();
    EXPECT_EQ(C().ssid->GetValue(), "Cafe");
    EXPECT_TRUE(C().autoRefreshClients->GetValue());
    EXPECT_TRUE(f.Session().State().options.autoRestart);  // the trailing "0" never counted
    EXPECT_TRUE(C().autoRestart->GetValue());
}

TEST_F(SettingsFile, AFileWithoutSeparatorsKeepsTheWindowAsBuilt) {
    // The file exists, so this is no first run and no defaults are put; it holds no complete field
    // either, so nothing is applied. That is why the name stays empty instead of becoming
    // "my.Hotspot".
    for (const std::string& contents : {std::string(), std::string("just text\n")}) {
        WriteFile(SettingsPath(), contents);
        HotspotFrame& f = Open();
        EXPECT_EQ(C().ssid->GetValue(), "") << "contents: " << contents;
        EXPECT_EQ(Password(), L"") << "contents: " << contents;
        EXPECT_FALSE(C().checkUpdates->GetValue()) << "contents: " << contents;
        EXPECT_FALSE(C().closeToTray->GetValue()) << "contents: " << contents;
        EXPECT_TRUE(C().autoRestart->GetValue()) << "contents: " << contents;  // from the option
        EXPECT_EQ(f.Session().State().languageIndex, 0) << "contents: " << contents;
    }
}

TEST_F(SettingsFile, TheLanguageFieldChoosesTheWindowsLanguage) {
    struct Row {
        std::string field;
        int language;
    };
    // Text that is no number and the number 9 both come out as English, so a damaged field still
    // ends in a language the window has texts for.
    const Row rows[] = {{"3", language::kPolish},
                        {"abc", language::kEnglish},
                        {"9", language::kEnglish},
                        {"5", language::kSpanish}};
    for (const Row& row : rows) {
        WriteFile(SettingsPath(), "n$$#p$$#_auto*$$#0$$#" + row.field + "$$#");
        HotspotFrame& f = Open();
        // Puts the texts of the loaded language on the controls, so that the label can be compared
        // with the table's entry for the same index.
        f.ApplyLanguage();
        EXPECT_EQ(f.Session().State().languageIndex, row.language) << "field: " << row.field;
        EXPECT_EQ(C().ssidLabel->GetLabel().ToStdWstring(),
                  f.Session().State().texts.Text(row.language, text_entry::kSsidLabel))
            << "field: " << row.field;
    }
}

TEST_F(SettingsFile, APasswordWrittenInTheClearByAnOlderVersionIsStillRead) {
    struct Row {
        std::string field;
        std::wstring password;
    };
    // The byte 0xE9 is e with acute in Windows-1252 and must arrive as U+00E9. An empty field
    // stays an empty password; a generated one belongs to a first run only.
    const Row rows[] = {{"wifi2019", L"wifi2019"}, {"caf\xe9-pass", L"caf\u00e9-pass"}, {"", L""}};
    for (const Row& row : rows) {
        WriteFile(SettingsPath(), "Old$$#" + row.field + "$$#_auto*$$#");
        Open();
        EXPECT_EQ(Password(), row.password) << "field: " << row.field;
        EXPECT_EQ(C().ssid->GetValue(), "Old") << "field: " << row.field;
    }
}

TEST_F(SettingsFile, APasswordProtectedUnderAnotherKeyLeavesThePasswordEmpty) {
    Open();
    C().password->SetValue(L"only-mine-1");
    ASSERT_TRUE(frame->Session().SaveSettings());
    Close();
    // Another user's key: same place, same mode, other bytes.
    std::filesystem::remove(KeyPath());
    // The replacement is asked for at 32 characters, the size of a real key file, and gets the
    // private mode, so that only its content can make the password unreadable.
    WriteFile(KeyPath(), platform::RandomPasswordText(32));
    ::chmod(KeyPath().c_str(), 0600);

    Open();
    // A password that cannot be opened shows as empty, neither as the stored field nor as a newly
    // generated one.
    EXPECT_EQ(Password(), L"");
    EXPECT_EQ(C().ssid->GetValue(), "my.Hotspot");  // the rest of the record still applies
    EXPECT_TRUE(C().closeToTray->GetValue());
}

TEST_F(SettingsFile, NamesAndSourcesOutsideTheCodePageComeBackExactly) {
    Open();
    // A connection renamed with letters Windows-1252 lacks, connected with the best metric.
    const std::wstring network = L"\u0421\u0435\u0442\u044c \u0141\u00f3d\u017a";
    const std::wstring line = L"[INTCON]-%>" + network + L"-%>USB Modem-%>2-%>18-%>3-%>\r\n";
    // The connection list is written as UTF-16 little-endian behind its byte order mark, FF FE, as
    // Windows-1252 has no Cyrillic letters.
    std::vector<std::uint8_t> conn = {0xFF, 0xFE};
    const auto units = ToUtf16Le(line);
    conn.insert(conn.end(), units.begin(), units.end());
    WriteFile(platform::ProtectedDataFolder() + "conn.txt", std::string(conn.begin(), conn.end()));
    // The list is read again from the file just written, and only then is the choice filled from
    // it; the other way round the choice would still show the machine's own adapters.
    frame->Session().InternetSource().LoadConnectionList();
    frame->Session().InternetSource().FillInternetSourceChoice();
    ASSERT_EQ(C().internetSource->GetCount(), 2u);  // the connection and ad hoc
    C().internetSource->SetSelection(0);
    C().ssid->SetValue(L"Zo\u00eb \u0141\u00f3d\u017a");
    ASSERT_TRUE(frame->Session().SaveSettings());

    const std::string bytes = ReadFile(SettingsPath());
    // The name is stored as a MIME encoded word, Base64 of its UTF-8 bytes, which keeps letters
    // the code page lacks within plain ASCII.
    EXPECT_EQ(bytes.rfind("=?UTF-8?B?", 0), 0u) << bytes;
    EXPECT_EQ(bytes.find('?' + std::string("d")), std::string::npos) << bytes;  // no letter lost to '?'
    // Both controls are moved away from the saved values first; otherwise the checks would pass
    // even if the load changed nothing.
    C().ssid->SetValue(L"");
    C().internetSource->SetSelection(1);
    frame->Session().LoadSettings();
    EXPECT_EQ(C().ssid->GetValue().ToStdWstring(), L"Zo\u00eb \u0141\u00f3d\u017a");
    EXPECT_EQ(C().internetSource->GetSelection(), 0);
    EXPECT_EQ(C().internetSource->GetStringSelection().ToStdWstring(), network);
}

TEST_F(SettingsFile, ASaveThatFailsMidwayLeavesThePreviousFileWhole) {
    const std::string previous = "Previous$$#wifi2019$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#";
    WriteFile(SettingsPath(), previous);
    Open();
    C().ssid->SetValue(L"Replacement");

    // A disk that fills up after a few bytes: writes beyond the limit fail (EFBIG).
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // A write past the limit also raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored the write just fails, and the save can report it.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    // Eight bytes are fewer than the new name alone, "Replacement" with 11. Only the soft limit is
    // lowered, so it can be raised again without privileges.
    tight.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool saved = frame->Session().SaveSettings();
    // The limit holds for every file this process writes, so it is lifted before any check can
    // fail and print.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(SettingsPath()), previous);
    // A half-written file must not stay behind under a name that begins with settings.dat; other
    // files, such as the key, may be there.
    for (const auto& entry : std::filesystem::directory_iterator(platform::SettingsFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "settings.dat" || name.rfind("settings.dat", 0) == std::string::npos)
            << "left behind: " << name;
    }

    // With room again the same save goes through.
    EXPECT_TRUE(frame->Session().SaveSettings());
    EXPECT_EQ(ReadFile(SettingsPath()).rfind("Replacement$$#", 0), 0u);
}

// The replacement as a user without the right to write into `path`'s folder: this process, or,
// for the superuser (who writes anywhere), a child of it that has given up its privileges.
bool ReplaceWithoutWriteRights(const std::string& path, const std::string& bytes) {
    // Permission bits do not hold back the superuser, so only an ordinary user can try the
    // replacement in this process.
    if (geteuid() != 0) {
        return ReplaceFileContents(path, bytes);
    }
    // Privileges given up with setuid cannot be taken back, so a child gives them up and the test
    // process keeps its own.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The groups go first and the user last: once setuid has succeeded, the process may no
        // longer change its groups.
        const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        // The exit code carries the outcome: 2 if privileges remained, 1 if the file was replaced,
        // 0 if that was refused. _exit skips the exit handlers and the buffered output inherited
        // from the parent, which would otherwise run or appear twice.
        _exit(!dropped ? 2 : ReplaceFileContents(path, bytes) ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the child kept its privileges";
    // A child that ended by a signal counts as not having replaced the file, and the expectation
    // above reports it.
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(SettingsFile, AFolderThatCannotTakeANewFileKeepsThePreviousFile) {
    // The folder itself can be reached by anyone; only writing into it is refused.
    ::chmod(host.Root().c_str(), 0755);
    const std::string folder = host.Root() + "/read-only";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/settings.dat";
    const std::string previous = "Previous$$#$$#";
    WriteFile(path, previous);
    ::chmod(path.c_str(), 0644);
    ::chmod(folder.c_str(), 0555);
    // An ordinary user owns the file and could write into it directly. The refusal shows that the
    // replacement depends on creating a new file in the folder, not on the old file's mode.
    const bool replaced = ReplaceWithoutWriteRights(path, "Replacement$$#");
    ::chmod(folder.c_str(), 0700);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(path), previous);
    // And where writing is allowed, the same call replaces the file.
    ::chmod(folder.c_str(), 0777);
    // The child does not own the folder, so it takes write permission for others, as in 0777, for
    // it to succeed here.
    EXPECT_TRUE(ReplaceWithoutWriteRights(path, "Replacement$$#"));
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(ReadFile(path), "Replacement$$#");
}

TEST_F(SettingsFile, TheKeyFileIsPrivateAndRefusedWhenOthersCanReadIt) {
    Open();
    C().password->SetValue(L"secret-pass");
    ASSERT_TRUE(frame->Session().SaveSettings());
    // Kept as stored, to be compared with the file after a save made while the key is refused.
    const std::string saved = PasswordField(ReadFile(SettingsPath()));
    struct stat key {};
    ASSERT_EQ(::stat(KeyPath().c_str(), &key), 0);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky,
    // so none of those may be set either.
    EXPECT_EQ(key.st_mode & 07777, 0600u);
    EXPECT_EQ(key.st_size, 32);
    struct stat folder {};
    ASSERT_EQ(::stat(platform::SettingsFolder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);

    // Protected while the key is still accepted, so the failure further down can only come from
    // the key's new mode.
    const std::string field = platform::ProtectSecret("secret-pass");
    ASSERT_EQ(platform::UnprotectSecret(field), "secret-pass");
    ::chmod(KeyPath().c_str(), 0644);
    // An empty result means refusal. It cannot be mistaken for a protected empty password, since
    // that one still carries the {sodium} prefix.
    EXPECT_EQ(platform::ProtectSecret("secret-pass"), "");
    EXPECT_EQ(platform::UnprotectSecret(field), std::nullopt);
    // Saving then never stores the clear text: the password protected before stays as it was.
    ASSERT_TRUE(frame->Session().SaveSettings());
    const std::string bytes = ReadFile(SettingsPath());
    EXPECT_EQ(bytes.find("secret"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.rfind("my.Hotspot$$#" + saved + "$$#", 0), 0u) << bytes;
}

// Both texts are compared with the whole status label, so they have to match the window's messages
// word for word.
const char* const kKeptText = "The settings file could not be read; it was kept as settings.dat.bad";
const char* const kNotSavedText = "The password could not be protected, so it was not saved";

TEST_F(SettingsFile, AFileWithNoFieldIsKeptBesideItBeforeTheExitWritesOverIt) {
    // A file zeroed by a crash, then one an editor saved as UTF-16: bytes, but not one field.
    const std::string zeroed(64, '\0');
    WriteFile(SettingsPath(), zeroed);
    Open();
    // The copy is already there after loading, before any save could overwrite the only file.
    EXPECT_EQ(ReadFile(KeptPath()), zeroed);
    EXPECT_EQ(StatusMessage(), kKeptText);
    EXPECT_EQ(frame->Controls().statusMessage->GetForegroundColour(), *wxRED);
    ASSERT_TRUE(frame->Session().SaveSettings());
    // The window as built has an empty name, so its record begins directly with a separator.
    EXPECT_EQ(ReadFile(SettingsPath()).rfind("$$#", 0), 0u) << "the window as built was saved";
    EXPECT_EQ(ReadFile(KeptPath()), zeroed) << "the save went to the file, not to the copy";

    // The next run reads what was saved: nothing to keep, nothing said.
    Open();
    EXPECT_NE(StatusMessage(), kKeptText);
    EXPECT_EQ(ReadFile(KeptPath()), zeroed);

    // Only a newer unusable file replaces the copy.
    const std::string utf16("\xff\xfem\0y\0.\0H\0$\0$\0#\0", 16);
    // In UTF-16 a zero byte follows each of these characters, so the three bytes of "$$#" never
    // stand side by side and no field is found.
    WriteFile(SettingsPath(), utf16);
    Open();
    EXPECT_EQ(ReadFile(KeptPath()), utf16);
    EXPECT_EQ(StatusMessage(), kKeptText);
}

TEST_F(SettingsFile, OlderAndEmptyFilesAreReadAsEverAndNothingIsKept) {
    // Serves as a marker: if a run put its settings file aside, this text would be replaced.
    const std::string kept = "garbage kept by an earlier run";
    struct Row {
        std::string contents;
        const char* name;  // what the window shows afterwards
    };
    const Row rows[] = {
        {"", ""},                                   // nothing in it: nothing lost
        {"Old$$#", "Old"},                          // the oldest files: a name only
        {"Old$$#wifi2019$$#_auto*$$#1$$#", "Old"},  // four fields
        {"Old$$#wifi2019$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#", "Old"},
    };
    for (const Row& row : rows) {
        WriteFile(KeptPath(), kept);
        WriteFile(SettingsPath(), row.contents);
        Open();
        // The empty file leaves the name empty and does not bring the first run's "my.Hotspot",
        // because the file does exist.
        EXPECT_EQ(C().ssid->GetValue(), row.name) << "contents: " << row.contents;
        EXPECT_EQ(ReadFile(KeptPath()), kept) << "contents: " << row.contents;
        EXPECT_NE(StatusMessage(), kKeptText) << "contents: " << row.contents;
    }
}

TEST_F(SettingsFile, AFileThatCannotBeOpenedGoesAsideBeforeTheDefaultsReplaceIt) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser opens every file";
    }
    const std::string previous = "Mine$$#wifi2019$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#";
    WriteFile(SettingsPath(), previous);
    ::chmod(SettingsPath().c_str(), 0);
    Open();
    EXPECT_EQ(C().ssid->GetValue(), "my.Hotspot");
    // The message tells this case from a missing file, which brings the same default name.
    EXPECT_EQ(StatusMessage(), kKeptText);
    ASSERT_TRUE(frame->Session().SaveSettings());
    ::chmod(KeptPath().c_str(), 0600);
    // A file its user cannot open can be moved but not copied, so the kept one still has mode 0
    // and needs the chmod before it can be read.
    EXPECT_EQ(ReadFile(KeptPath()), previous);
}

// Linux reports the peak in KiB, and a peak never falls, so the difference between two calls shows
// only growth beyond the earlier maximum.
long MaxResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A settings file no save could have written (100 MB, or one byte past the bound) is never read:
// the program's memory stays where it was, the first run's values apply, and the file is kept
// aside unread. A record at the bound is still read as a record.
TEST_F(SettingsFile, AnOversizedFileGoesAsideUnreadAndTheDefaultsApply) {
    struct Row {
        std::uintmax_t size;
        bool kept;
    };
    const std::string record = "Big$$#own-password$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#";
    // The bound is 64 KiB: 65,536 bytes are still read, 65,537 are not.
    for (const Row row : {Row{100u * 1000 * 1000, true}, Row{64 * 1024 + 1, true}, Row{64 * 1024, false}}) {
        // A copy from the row before would make the last row's check for a missing one fail.
        std::filesystem::remove(KeptPath());
        WriteFile(SettingsPath(), record);
        std::filesystem::resize_file(SettingsPath(), row.size);  // the rest reads as zero bytes
        const long before = MaxResidentKiB();
        Open();
        // Reading the 100 MB file whole would add some 97,000 KiB, far beyond the 20,480 allowed
        // here.
        EXPECT_LT(MaxResidentKiB() - before, 20 * 1024) << row.size;
        if (row.kept) {
            EXPECT_EQ(C().ssid->GetValue(), "my.Hotspot") << row.size;
            EXPECT_GE(Password().size(), 12u) << row.size;
            // The full size shows that the file was put aside as it was, not cut down to the
            // bound.
            EXPECT_EQ(std::filesystem::file_size(KeptPath()), row.size);
        } else {
            // The zero bytes stand behind the last separator, so they count as an unfinished value
            // and leave the nine fields untouched.
            EXPECT_EQ(C().ssid->GetValue(), "Big") << row.size;
            EXPECT_FALSE(std::filesystem::exists(KeptPath())) << row.size;
        }
        Close();
    }
}

// Key files the protection refuses: one others can read, one that is not the user's own.
struct RefusedKey {
    const char* what;
    mode_t mode;
    bool otherOwner;
};

// Each case breaks one condition only: the first key keeps its owner but has an open mode, the
// second has the right mode but another owner.
const RefusedKey kRefusedKeys[] = {{"a key others can read", 0644, false},
                                   {"another user's key", 0600, true}};

// A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
void Refuse(const std::string& key, const RefusedKey& how) {
    ::chmod(key.c_str(), how.mode);
    if (how.otherOwner) {
        ASSERT_EQ(::chown(key.c_str(), 65534, 65534), 0) << "the test needs to give the key away";
    }
}

TEST_F(SettingsFile, ARefusedKeyKeepsThePasswordTheFileHoldsProtected) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs the superuser";
    }
    for (const RefusedKey& how : kRefusedKeys) {
        // Each round gets a new key. In the second one the file still holds a password under the
        // removed key, so the password is typed again before the save.
        std::filesystem::remove(KeyPath());
        Open();
        C().password->SetValue(L"home-pass-1");
        ASSERT_TRUE(frame->Session().SaveSettings());
        const std::string saved = PasswordField(ReadFile(SettingsPath()));
        ASSERT_EQ(saved.rfind("{sodium}", 0), 0u) << saved;

        Refuse(KeyPath(), how);
        // This change cannot be protected, so the save has to leave the field from before in
        // place.
        C().password->SetValue(L"changed-pass");
        ASSERT_TRUE(frame->Session().SaveSettings());
        const std::string bytes = ReadFile(SettingsPath());
        EXPECT_EQ(PasswordField(bytes), saved) << how.what;
        // "pass" occurs in the old and in the new password, so one search covers both.
        EXPECT_EQ(bytes.find("pass"), std::string::npos) << how.what << ": " << bytes;
        // The message belongs to a save that leaves the password field empty; here a protected one
        // is still stored.
        EXPECT_NE(StatusMessage(), kNotSavedText) << how.what;

        // Once the key is the user's own again, the saved password opens as before.
        ASSERT_EQ(::chown(KeyPath().c_str(), 0, 0), 0);
        ::chmod(KeyPath().c_str(), 0600);
        Open();
        EXPECT_EQ(Password(), L"home-pass-1") << how.what;
    }
}

TEST_F(SettingsFile, ARefusedKeyWithNoProtectedPasswordToKeepSaysThePasswordWasNotSaved) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs the superuser";
    }
    // No password yet, or one an older version wrote in the clear, which is never written again.
    for (const std::string& previous :
         {std::string("Old$$#$$#_auto*$$#"), std::string("Old$$#wifi2019$$#_auto*$$#")}) {
        for (const RefusedKey& how : kRefusedKeys) {
            std::filesystem::remove(KeyPath());
            // A key is put in place so that it is found and refused; with none there, the save
            // could make a good one.
            WriteFile(KeyPath(), platform::RandomPasswordText(32));
            Refuse(KeyPath(), how);
            WriteFile(SettingsPath(), previous);
            Open();
            C().password->SetValue(L"new-pass-123");
            // The save as a whole still succeeds; only the password is left out.
            ASSERT_TRUE(frame->Session().SaveSettings());
            const std::string bytes = ReadFile(SettingsPath());
            // The field is there but empty; "(none)" would mean that the record had lost it.
            EXPECT_EQ(PasswordField(bytes), "") << how.what << ": " << bytes;
            EXPECT_EQ(bytes.find("pass"), std::string::npos) << how.what << ": " << bytes;
            EXPECT_EQ(bytes.find("wifi2019"), std::string::npos) << how.what << ": " << bytes;
            EXPECT_EQ(StatusMessage(), kNotSavedText) << how.what << ", file before: " << previous;
        }
    }
}

TEST(SecretProtection, ProtectedFormsOpenOnlyUnchanged) {
    test::SimHost host;  // a fresh configuration folder, so a fresh key
    // Covers an empty text, one with a separator and a line break inside, and one longer than a
    // usual password.
    for (const std::string& plain : {std::string(), std::string("a$$#b\n"), std::string(200, 'x')}) {
        const std::string field = platform::ProtectSecret(plain);
        ASSERT_EQ(field.rfind("{sodium}", 0), 0u) << field;
        // Starts behind the 8 characters of "{sodium}". The allowed alphabet has neither $ nor #,
        // so a protected password can never contain a field separator.
        EXPECT_EQ(
            field.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 8),
            std::string::npos)
            << field;
        EXPECT_NE(platform::ProtectSecret(plain), field) << "a fresh nonce each time";
        EXPECT_EQ(platform::UnprotectSecret(field), plain) << field;

        std::string tampered = field;
        char& c = tampered[tampered.size() / 2];
        // The replacement always differs from what was there: A becomes B and anything else
        // becomes A.
        c = c == 'A' ? 'B' : 'A';
        EXPECT_EQ(platform::UnprotectSecret(tampered), std::nullopt) << tampered;
    }
    // A known prefix with nothing or with invalid characters behind it is refused, not taken for a
    // password in the clear.
    EXPECT_EQ(platform::UnprotectSecret("{sodium}"), std::nullopt);
    EXPECT_EQ(platform::UnprotectSecret("{sodium}$$$"), std::nullopt);
    EXPECT_EQ(platform::UnprotectSecret("{dpapi}AQAAANCMnd8BFdERjHoAwE"), std::nullopt);  // Windows' own
    // Text without a prefix comes back unchanged, which is what clear passwords in older files
    // need.
    EXPECT_EQ(platform::UnprotectSecret("in the clear"), "in the clear");
}

}  // namespace
}  // namespace skyvane
