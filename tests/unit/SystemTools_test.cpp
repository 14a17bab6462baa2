#include "core/engine/SystemTools.h"

#include <gtest/gtest.h>

#include <string>

namespace skyvane {
namespace {

// The cases below keep the pointer from c_str(), so this string must outlive the parameter list
// and must not change.
const std::wstring kSystem = L"C:\\Windows\\system32";

// The struct owns nothing: each pointer must come from a literal or a constant with static
// lifetime, not from a temporary string.
struct QualifyCase {
    const wchar_t* line;
    const wchar_t* folder;
    const wchar_t* expected;
};

class QualifySystemToolTable : public testing::TestWithParam<QualifyCase> {};

TEST_P(QualifySystemToolTable, FirstWordBecomesTheSystemFoldersTool) {
    const QualifyCase& c = GetParam();
    EXPECT_EQ(QualifySystemTool(c.line, c.folder), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QualifySystemToolTable,
    testing::Values(
        // Every tool the program starts, as its lines name it.
        QualifyCase{L"cmd /d /c netsh wlan show drivers", kSystem.c_str(),
                    L"C:\\Windows\\system32\\cmd.exe /d /c netsh wlan show drivers"},
        QualifyCase{L"sc qc SharedAccess", kSystem.c_str(), L"C:\\Windows\\system32\\sc.exe qc SharedAccess"},
        QualifyCase{L"netsh wlan show hostednetwork setting=security", kSystem.c_str(),
                    L"C:\\Windows\\system32\\netsh.exe wlan show hostednetwork setting=security"},
        QualifyCase{L"net start wlansvc", kSystem.c_str(), L"C:\\Windows\\system32\\net.exe start wlansvc"},
        QualifyCase{L"reg export HKLM\\X out.txt", kSystem.c_str(),
                    L"C:\\Windows\\system32\\reg.exe export HKLM\\X out.txt"},
        QualifyCase{L"arp -a", kSystem.c_str(), L"C:\\Windows\\system32\\arp.exe -a"},
        QualifyCase{L"ping -a -n 1 -i 1 -w 1 192.168.137.57", kSystem.c_str(),
                    L"C:\\Windows\\system32\\ping.exe -a -n 1 -i 1 -w 1 192.168.137.57"},
        QualifyCase{L"findstr /C:\"192.168\"", kSystem.c_str(),
                    L"C:\\Windows\\system32\\findstr.exe /C:\"192.168\""},
        QualifyCase{L"cscript //nologo ics.vbs", kSystem.c_str(),
                    L"C:\\Windows\\system32\\cscript.exe //nologo ics.vbs"},
        QualifyCase{L"wscript \"C:\\A\\lconn.vbs\"", kSystem.c_str(),
                    L"C:\\Windows\\system32\\wscript.exe \"C:\\A\\lconn.vbs\""},
        // Any case, with or without ".exe"; a name alone.
        QualifyCase{L"CMD.EXE /d /c ver", kSystem.c_str(), L"C:\\Windows\\system32\\cmd.exe /d /c ver"},
        QualifyCase{L"Netsh.exe", kSystem.c_str(), L"C:\\Windows\\system32\\netsh.exe"},
        // A pipe and quoted arguments: only the first word changes; the names inside the cmd
        // line are found in the working folder.
        QualifyCase{L"cmd /d /c arp -a | findstr /C:\"192.168.137\"", kSystem.c_str(),
                    L"C:\\Windows\\system32\\cmd.exe /d /c arp -a | findstr /C:\"192.168.137\""},
        QualifyCase{
            L"cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"a b\" key=\"x&y|z\"", kSystem.c_str(),
            L"C:\\Windows\\system32\\cmd.exe /d /c netsh wlan set hostednetwork mode=allow ssid=\"a b\" "
            L"key=\"x&y|z\""},
        // A folder with a blank is quoted; a trailing separator is not doubled.
        QualifyCase{L"cmd /d /c ver", L"D:\\My Windows\\System32",
                    L"\"D:\\My Windows\\System32\\cmd.exe\" /d /c ver"},
        QualifyCase{L"arp -a", L"C:\\", L"C:\\arp.exe -a"},
        // Lines already qualified, other programs and quoted paths stay as they are.
        QualifyCase{L"C:\\Windows\\system32\\cmd.exe /d /c ver", kSystem.c_str(),
                    L"C:\\Windows\\system32\\cmd.exe /d /c ver"},
        QualifyCase{L"\"D:\\My Windows\\System32\\cmd.exe\" /d /c ver", kSystem.c_str(),
                    L"\"D:\\My Windows\\System32\\cmd.exe\" /d /c ver"},
        QualifyCase{L"\"cmd\" /d /c ver", kSystem.c_str(), L"\"cmd\" /d /c ver"},
        QualifyCase{L"C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile",
                    kSystem.c_str(),
                    L"C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile"},
        QualifyCase{L"powershell.exe -NoProfile", kSystem.c_str(), L"powershell.exe -NoProfile"},
        QualifyCase{L"cmdx /c ver", kSystem.c_str(), L"cmdx /c ver"},
        QualifyCase{L"netsh.com wlan", kSystem.c_str(), L"netsh.com wlan"},
        QualifyCase{L"", kSystem.c_str(), L""},
        // Without a system folder nothing can be qualified.
        QualifyCase{L"cmd /d /c ver", L"", L"cmd /d /c ver"}));

TEST(SystemToolPath, NamesOnlyTheSystemsTools) {
    EXPECT_EQ(SystemToolPath(L"cmd", kSystem), L"C:\\Windows\\system32\\cmd.exe");
    EXPECT_EQ(SystemToolPath(L"FindStr.exe", kSystem), L"C:\\Windows\\system32\\findstr.exe");
    // A path is refused even when its last part is a known tool, so a copy in another folder is
    // not taken for the system's own.
    EXPECT_EQ(SystemToolPath(L"D:\\Downloads\\cmd.exe", kSystem), L"");
    EXPECT_EQ(SystemToolPath(L"C:\\A\\reset.bat", kSystem), L"");
    // Without its suffix this name is empty, and an empty name must match no tool.
    EXPECT_EQ(SystemToolPath(L".exe", kSystem), L"");
    // An empty folder must not yield "\cmd.exe", which Windows would look up in the root of the
    // current drive.
    EXPECT_EQ(SystemToolPath(L"cmd", L""), L"");
}

}  // namespace
}  // namespace skyvane
