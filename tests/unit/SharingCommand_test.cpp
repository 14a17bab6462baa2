/*
 * Checks the parameter text that runs the sharing script through cmd. IsSafeScriptArgument judges
 * a single text, and the two builders return a value only if their arguments can be quoted without
 * changing the command. One table of connection names drives both the check and the builders, so
 * their verdicts have to agree.
 */
#include "core/sharing/SharingCommand.h"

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

TEST(SharingCommand, BuildsTheCmdParametersOnlyFromSafeNames) {
    for (const NameCase& c : kNames) {
        const auto asInternet =
            SharingCommandParameters(L"C:\\A\\ics.vbs", L"C:\\A\\ics_out", c.name, L"Hotspot", L"true");
        const auto asHotspot =
            SharingCommandParameters(L"C:\\A\\ics.vbs", L"C:\\A\\ics_out", L"Ethernet", c.name, L"true");
        EXPECT_EQ(asInternet.has_value(), c.safe) << Named(c.name);
        EXPECT_EQ(asHotspot.has_value(), c.safe) << Named(c.name);
        // An unsafe name leaves the optional empty, so it may be dereferenced only here. An empty
        // name still gets its pair of quotes, which keeps "Hotspot" the second argument.
        if (c.safe) {
            EXPECT_EQ(*asInternet, L"/d /c cscript \"C:\\A\\ics.vbs\" \"" + c.name +
                                       L"\" \"Hotspot\" true>\"C:\\A\\ics_out\"")
                << Named(c.name);
        }
    }
}

TEST(SharingCommand, KeepsTheExactLayoutTheScriptRunExpects) {
    EXPECT_EQ(SharingCommandParameters(L"C:\\Users\\me\\AppData\\Roaming\\Skyvane\\ics.vbs",
                                       L"C:\\Users\\me\\AppData\\Roaming\\Skyvane\\ics_out", L"Ethernet",
                                       L"Local Area Connection* 12", L"false"),
              L"/d /c cscript \"C:\\Users\\me\\AppData\\Roaming\\Skyvane\\ics.vbs\" \"Ethernet\" "
              L"\"Local Area Connection* 12\" false>\"C:\\Users\\me\\AppData\\Roaming\\Skyvane\\ics_out\"");
}

TEST(SharingCommand, ProfilePathsWithBlanksAndAmpersandsAreQuotedAndPercentIsRefused) {
    EXPECT_EQ(
        SharingCommandParameters(L"C:\\Users\\Tom&Jerry Smith\\ics.vbs",
                                 L"C:\\Users\\Tom&Jerry Smith\\ics_out", L"Ethernet", L"Hotspot", L"true"),
        L"/d /c cscript \"C:\\Users\\Tom&Jerry Smith\\ics.vbs\" \"Ethernet\" \"Hotspot\" "
        L"true>\"C:\\Users\\Tom&Jerry Smith\\ics_out\"");
    // The paths are held to the same rules as the names: a percent sign in the script path or a
    // quote in the output path gives no parameters.
    EXPECT_FALSE(
        SharingCommandParameters(L"C:\\Users\\%USERNAME%\\ics.vbs", L"o", L"a", L"b", L"true").has_value());
    EXPECT_FALSE(SharingCommandParameters(L"s", L"C:\\a\"b", L"a", L"b", L"true").has_value());
}

TEST(SharingCommand, RefusesAnUnsafeSwitchText) {
    // This layout writes the switch without quotes, so a quote followed by an ampersand would
    // start a second command.
    EXPECT_FALSE(SharingCommandParameters(L"s", L"o", L"a", L"b", L"true\" & x").has_value());
    EXPECT_FALSE(SharingCommandParameters(L"s", L"o", L"a", L"b", L"%X%").has_value());
}

TEST(SharingCommand, ExitParametersQuoteTheSwitchToo) {
    // This form has neither cmd nor a redirection, just three quoted arguments, with the switch
    // fixed to "false".
    EXPECT_EQ(SharingOffParameters(L"Wi-Fi & Co (2)", L"Local Area Connection* 12"),
              L"\"Wi-Fi & Co (2)\" \"Local Area Connection* 12\" \"false\"");
    for (const NameCase& c : kNames) {
        EXPECT_EQ(SharingOffParameters(c.name, L"H").has_value(), c.safe) << Named(c.name);
        EXPECT_EQ(SharingOffParameters(L"E", c.name).has_value(), c.safe) << Named(c.name);
    }
}

}  // namespace
}  // namespace skyvane
