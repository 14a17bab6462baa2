#include "core/sharing/SharingCommand.h"
#include "core/engine/ScriptEngine.h"
#include "core/settings/ResetScript.h"
#include "core/sharing/FixedAddressCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/Utf8.h"

namespace skyvane {
namespace {

// The verdict applies to the check itself and to both name positions in each builder.
struct NameCase {
    std::wstring name;
    bool safe;
};

// Names Windows lets a user give a connection, and what becomes of them inside "cmd /c".
const NameCase kNames[] = {
    {L"Ethernet", true},
    {L"", true},  // no hotspot adapter found: the script matches nothing for it
    {L"Local Area Connection* 12", true},
    {L"Wi-Fi & Co (2)", true},  // & and () are inert inside quotes
    {L"x|y>z", true},
    {L"a<b^c!d", true},
    {L"Réseau sans fil", true},
    {L"Połączenie sieciowe", true},
    {L"Evil\" & net stop wlansvc & \"", false},
    {L"A%PATH%B", false},
    {L"50%", false},
    {L"Share\\", false},
    {L"Back\\slash", true},
    {L"line\r\nbreak", false},
    {L"tab\there", false},
    {std::wstring(1, L'\x1F'), false},
    {std::wstring(L"nul") + L'\0' + L"x", false},
};

// The quotes make an empty name or a trailing blank visible in a failure message.
std::string Named(const std::wstring& name) {
    return "name \"" + EncodeUtf8(name) + "\"";
}

// A quote would end the quoted argument early, cmd expands percent signs even inside quotes, and a
// closing backslash would turn the quote after it into a literal one. A backslash elsewhere, as in
// "Back\slash", does no harm.
TEST(SharingCommand, RefusesQuotesPercentSignsControlCharactersAndAClosingBackslash) {
    for (const NameCase& c : kNames) {
        EXPECT_EQ(IsSafeScriptArgument(c.name), c.safe) << Named(c.name);
    }
}

constexpr const wchar_t* kEngine = L"C:\\Windows\\System32\\cscript.exe";

TEST(SharingCommand, BuildsTheCmdParametersOnlyFromSafeNames) {
    for (const NameCase& c : kNames) {
        const auto asInternet = SharingCommandParameters(kEngine, L"C:\\A\\ics.vbs", L"C:\\A\\ics_out",
                                                         c.name, L"Hotspot", L"true");
        const auto asHotspot = SharingCommandParameters(kEngine, L"C:\\A\\ics.vbs", L"C:\\A\\ics_out",
                                                        L"Ethernet", c.name, L"true");
        EXPECT_EQ(asInternet.has_value(), c.safe) << Named(c.name);
        EXPECT_EQ(asHotspot.has_value(), c.safe) << Named(c.name);
        if (c.safe) {
            EXPECT_EQ(*asInternet,
                      L"/d /c \"\"C:\\Windows\\System32\\cscript.exe\" //NoLogo \"C:\\A\\ics.vbs\" \"" +
                          c.name + L"\" \"Hotspot\" true>\"C:\\A\\ics_out\"\"")
                << Named(c.name);
        }
    }
}

// The script host by its full path, the script and its output in the protected data folder; the
// outer quotes are cmd's, which it takes off before it reads the line.
TEST(SharingCommand, KeepsTheExactLayoutTheScriptRunExpects) {
    EXPECT_EQ(
        SharingCommandParameters(kEngine, L"C:\\ProgramData\\Skyvane\\ics.vbs",
                                 L"C:\\ProgramData\\Skyvane\\ics_out", L"Ethernet",
                                 L"Local Area Connection* 12", L"false"),
        L"/d /c \"\"C:\\Windows\\System32\\cscript.exe\" //NoLogo \"C:\\ProgramData\\Skyvane\\ics.vbs\" "
        L"\"Ethernet\" \"Local Area Connection* 12\" false>\"C:\\ProgramData\\Skyvane\\ics_out\"\"");
}

TEST(SharingCommand, PathsWithBlanksAndAmpersandsAreQuotedAndPercentIsRefused) {
    EXPECT_EQ(
        SharingCommandParameters(L"D:\\Win & Co\\System32\\cscript.exe", L"C:\\Data & Co\\ics.vbs",
                                 L"C:\\Data & Co\\ics_out", L"Ethernet", L"Hotspot", L"true"),
        L"/d /c \"\"D:\\Win & Co\\System32\\cscript.exe\" //NoLogo \"C:\\Data & Co\\ics.vbs\" \"Ethernet\" "
        L"\"Hotspot\" true>\"C:\\Data & Co\\ics_out\"\"");
    EXPECT_FALSE(
        SharingCommandParameters(kEngine, L"C:\\Users\\%USERNAME%\\ics.vbs", L"o", L"a", L"b", L"true")
            .has_value());
    EXPECT_FALSE(SharingCommandParameters(kEngine, L"s", L"C:\\a\"b", L"a", L"b", L"true").has_value());
    EXPECT_FALSE(
        SharingCommandParameters(L"C:\\%X%\\cscript.exe", L"s", L"o", L"a", L"b", L"true").has_value());
}

TEST(SharingCommand, RefusesAnUnsafeSwitchText) {
    EXPECT_FALSE(SharingCommandParameters(kEngine, L"s", L"o", L"a", L"b", L"true\" & x").has_value());
    EXPECT_FALSE(SharingCommandParameters(kEngine, L"s", L"o", L"a", L"b", L"%X%").has_value());
}

// The exit's switch-off goes to the script host itself: in batch mode (nothing reads its answer,
// and no error may wait for a click), the switch quoted like the names.
TEST(SharingCommand, ExitParametersRunTheScriptByItsHostAndQuoteTheSwitchToo) {
    EXPECT_EQ(SharingOffParameters(L"C:\\ProgramData\\Skyvane\\ics.vbs", L"Wi-Fi & Co (2)",
                                   L"Local Area Connection* 12"),
              L"//B //NoLogo \"C:\\ProgramData\\Skyvane\\ics.vbs\" \"Wi-Fi & Co (2)\" \"Local Area "
              L"Connection* 12\" "
              L"\"false\"");
    for (const NameCase& c : kNames) {
        EXPECT_EQ(SharingOffParameters(L"s.vbs", c.name, L"H").has_value(), c.safe) << Named(c.name);
        EXPECT_EQ(SharingOffParameters(L"s.vbs", L"E", c.name).has_value(), c.safe) << Named(c.name);
    }
    EXPECT_FALSE(SharingOffParameters(L"C:\\%X%\\ics.vbs", L"E", L"H").has_value());
}

struct PathCase {
    std::wstring path;
    bool safe;
};

// Paths as they stand inside double quotes on the elevated lines. A backslash at the end would
// escape the closing quote for the C runtime's and CommandLineToArgvW's parsers: "C:\dir\" x
// reads as one argument, C:\dir" x.
const PathCase kPaths[] = {
    {L"C:\\ProgramData\\Skyvane\\ics.vbs", true},
    {L"C:\\Program Files (x86)\\Tom & Jerry\\reset.bat", true},
    {L"\\\\server\\share\\lconn.vbs", true},
    {L"C:\\Users\\Zoë\\Pobrane\\ics_out", true},
    {L"C:\\dir\\", false},
    {L"C:\\", false},
    {L"\\", false},
    {L"C:\\dir\\\\", false},
    {L"C:\\a\"b", false},
    {L"C:\\%TEMP%\\x", false},
    {L"C:\\a\nb", false},
    {L"", false},
};

TEST(SharingCommand, AQuotedPathRefusesAQuoteAPercentSignAControlCharacterAndAClosingBackslash) {
    for (const PathCase& c : kPaths) {
        EXPECT_EQ(IsSafeQuotedPath(c.path), c.safe) << Named(c.path);
        // Every elevated line that quotes a path takes the same ones.
        EXPECT_EQ(ConnectionScriptParameters(c.path).has_value(), c.safe) << Named(c.path);
        EXPECT_EQ(ResetScriptCommandParameters(c.path, L"Wi-Fi").has_value(), c.safe) << Named(c.path);
        EXPECT_EQ(ImportBackupParameters(c.path).has_value(), c.safe) << Named(c.path);
        EXPECT_EQ(ExportBackupParameters(AdapterTcpipKeyPath(L"{A}"), c.path).has_value(), c.safe)
            << Named(c.path);
        EXPECT_EQ(SharingOffParameters(c.path, L"E", L"H").has_value(), c.safe) << Named(c.path);
        EXPECT_EQ(
            SharingCommandParameters(kEngine, c.path, L"C:\\A\\ics_out", L"E", L"H", L"true").has_value(),
            c.safe)
            << Named(c.path);
        EXPECT_EQ(
            SharingCommandParameters(kEngine, L"C:\\A\\ics.vbs", c.path, L"E", L"H", L"true").has_value(),
            c.safe)
            << Named(c.path);
        EXPECT_EQ(SharingCommandParameters(c.path, L"C:\\A\\ics.vbs", L"o", L"E", L"H", L"true").has_value(),
                  c.safe)
            << Named(c.path);
    }
}

TEST(ScriptEngine, TheConnectionListingRunsByTheHostInBatchMode) {
    EXPECT_EQ(ScriptEnginePath(L"C:\\Windows\\System32"), L"C:\\Windows\\System32\\cscript.exe");
    EXPECT_EQ(ConnectionScriptParameters(L"C:\\ProgramData\\Skyvane\\lconn.vbs"),
              L"//B //NoLogo \"C:\\ProgramData\\Skyvane\\lconn.vbs\"");
    EXPECT_FALSE(ConnectionScriptParameters(L"C:\\%TEMP%\\lconn.vbs").has_value());
    EXPECT_FALSE(ConnectionScriptParameters(L"").has_value());
}

}  // namespace
}  // namespace skyvane
