#include "core/hotspot/Validation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/hotspot/HotspotCommands.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

// Test names are printed as UTF-8 so a failing row with "Ł" stays readable.
std::string Printable(const std::wstring& text) {
    return EncodeUtf8(text);
}

struct Row {
    std::wstring text;
    InputCheck expected;
};

TEST(Validation, Ssid) {
    // The upper bound is tested from both sides: 30 characters pass, 31 do not. The NUL row gives
    // its length of 3 explicitly, because a plain literal would end at the NUL and test just "a",
    // which is valid.
    const Row rows[] = {
        {L"", text_entry::kSsidEmpty},
        {L"a", kInputValid},
        {std::wstring(30, L'x'), kInputValid},
        {std::wstring(31, L'x'), text_entry::kSsidTooLong},
        {std::wstring(31, L' '), text_entry::kSsidTooLong},  // length is checked before characters
        {L"my.Hotspot_2-x", kInputValid},
        {L"Cafe:Lobby", kInputValid},  // the colon is allowed although the message omits it
        {L"my hotspot", text_entry::kSsidCharacters},
        {L"net#1", text_entry::kSsidCharacters},
        {L"a<b", text_entry::kSsidCharacters},
        {L"100%", text_entry::kSsidCharacters},
        {L"a&b", text_entry::kSsidCharacters},
        {L"a\"b", text_entry::kSsidCharacters},
        {L"caf\u00e9", text_entry::kSsidCharacters},            // in the code page, but not allowed
        {L"\u0141\u00f3d\u017a", text_entry::kSsidCharacters},  // "Łódź": Ł is outside Windows-1252
        {L"a?", text_entry::kSsidCharacters},
        {std::wstring(L"a\0b", 3), text_entry::kSsidCharacters},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ValidateSsid(row.text), row.expected) << "SSID \"" << Printable(row.text) << "\"";
    }
}

TEST(Validation, Password) {
    // Lengths 7 and 8 straddle the minimum, 30 and 31 the maximum. The rows that expect
    // kPasswordCharacters have 9 or more characters, so that the length check can't answer in
    // their place.
    const Row rows[] = {
        {L"", text_entry::kPasswordTooShort},
        {L"1234567", text_entry::kPasswordTooShort},
        {L"12345678", kInputValid},
        {std::wstring(30, L'k'), kInputValid},
        {std::wstring(31, L'k'), text_entry::kPasswordTooLong},
        {L"pass word", text_entry::kPasswordCharacters},
        {L"pass<word", text_entry::kPasswordCharacters},
        {L"pass>word", text_entry::kPasswordCharacters},
        {L"pass%word", text_entry::kPasswordCharacters},
        {L"pass\"word", text_entry::kPasswordCharacters},
        {L"pass^word", text_entry::kPasswordCharacters},
        {L"pass/word", text_entry::kPasswordCharacters},
        {L"pass#word", text_entry::kPasswordCharacters},
        {L"pass&word", kInputValid},
        {L"pass|word", kInputValid},
        {L"pass(word)", kInputValid},
        {L"*-+~!?,.;:|=_)(&@$", kInputValid},
        {L"motdepass\u00e9", text_entry::kPasswordCharacters},
        // Ł would become '?', which is an allowed character: the lossless check must refuse it.
        {L"has\u0141ukasz", text_entry::kPasswordCharacters},
        {L"emoji\U0001F600pass", text_entry::kPasswordCharacters},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ValidatePassword(row.text), row.expected) << "password \"" << Printable(row.text) << "\"";
    }
}

TEST(Validation, NameMessageComesFirst) {
    struct Pair {
        std::wstring name;
        std::wstring password;
        InputCheck expected;
    };
    const Pair rows[] = {
        {L"bad name", L"short", text_entry::kSsidCharacters},
        {L"", L"", text_entry::kSsidEmpty},
        {L"good", L"short", text_entry::kPasswordTooShort},
        {L"good", L"longenough", kInputValid},
    };
    for (const Pair& row : rows) {
        EXPECT_EQ(ValidateHotspotInput(row.name, row.password), row.expected)
            << Printable(row.name) << " / " << Printable(row.password);
    }
}

// Windows' mobile hotspot takes a 32-character name and a 63-character password, with the hosted
// network's character rules.
TEST(Validation, MobileHotspotLimits) {
    const Row names[] = {
        {L"", text_entry::kSsidEmpty},
        {L"a", kInputValid},
        {std::wstring(31, L'x'), kInputValid},
        {std::wstring(32, L'x'), kInputValid},
        {std::wstring(33, L'x'), text_entry::kMobileSsidTooLong},
        {std::wstring(33, L' '), text_entry::kMobileSsidTooLong},
        {L"my hotspot", text_entry::kSsidCharacters},
        {L"caf\u00e9", text_entry::kSsidCharacters},
        {L"\u0141\u00f3d\u017a", text_entry::kSsidCharacters},
    };
    for (const Row& row : names) {
        EXPECT_EQ(ValidateMobileHotspotSsid(row.text), row.expected)
            << "SSID \"" << Printable(row.text) << "\"";
    }
    // 63 characters pass and 64 do not, while the minimum of 8 is the same as for the hosted
    // network. The row with 31 would be too long there.
    const Row passwords[] = {
        {L"1234567", text_entry::kPasswordTooShort},
        {L"12345678", kInputValid},
        {std::wstring(31, L'k'), kInputValid},
        {std::wstring(63, L'k'), kInputValid},
        {std::wstring(64, L'k'), text_entry::kMobilePasswordTooLong},
        {L"pass word", text_entry::kPasswordCharacters},
        {L"has\u0141ukasz", text_entry::kPasswordCharacters},
        {L"*-+~!?,.;:|=_)(&@$", kInputValid},
    };
    for (const Row& row : passwords) {
        EXPECT_EQ(ValidateMobileHotspotPassword(row.text), row.expected)
            << "password \"" << Printable(row.text) << "\"";
    }
    EXPECT_EQ(ValidateMobileHotspotInput(std::wstring(33, L'x'), L"short"), text_entry::kMobileSsidTooLong);
    EXPECT_EQ(ValidateMobileHotspotInput(L"good", std::wstring(64, L'k')),
              text_entry::kMobilePasswordTooLong);
    EXPECT_EQ(ValidateMobileHotspotInput(std::wstring(32, L'x'), std::wstring(63, L'k')), kInputValid);
}

// The encoder is the caller's: a strict ASCII code page refuses what Windows-1252 would hold.
std::string AsciiOnly(const std::wstring& text, bool* lossless) {
    std::string narrow;
    bool exact = true;
    for (wchar_t ch : text) {
        // Once a character at or above 0x80 clears exact, the && keeps it false for the rest of
        // the text, so one such character anywhere marks the whole conversion as lossy.
        exact = exact && ch < 0x80;
        // A '?' is itself allowed in passwords, so the narrow text alone can't show the loss; the
        // flag has to.
        narrow.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
    }
    if (lossless != nullptr) {
        *lossless = exact;
    }
    return narrow;
}

TEST(Validation, UsesTheGivenCodePage) {
    // The same password is refused under both encoders: being able to hold a character doesn't
    // make it allowed, and an encoder that can't hold it says so through lossless. "plain" shows
    // that the ASCII encoder still lets good text through.
    EXPECT_EQ(ValidatePassword(L"pass\u20acword", DefaultCodePageEncoder), text_entry::kPasswordCharacters);
    EXPECT_EQ(ValidatePassword(L"pass\u20acword", AsciiOnly), text_entry::kPasswordCharacters);
    EXPECT_EQ(ValidateSsid(L"plain", AsciiOnly), kInputValid);
}

TEST(HotspotCommands, CreateCommand) {
    struct Case {
        std::wstring name;
        std::wstring password;
        std::optional<std::string> expected;
    };
    // Inside double quotes cmd takes & and | literally, so such a password goes into the command
    // unchanged. A double quote would end the quoted part, and %path% would be expanded even
    // within quotes, so these rows give nullopt rather than a command.
    const Case cases[] = {
        {L"my.Hotspot", L"12345678",
         "cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"my.Hotspot\" key=\"12345678\""},
        {L"Cafe:Lobby", L"a&b|c(d)e!",
         "cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"Cafe:Lobby\" key=\"a&b|c(d)e!\""},
        {L"bad name", L"12345678", std::nullopt},
        {L"ok", L"pa\"ss\" & del x", std::nullopt},
        {L"ok", L"has\u0141ukasz", std::nullopt},
        {L"ok", L"100%path%", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildCreateCommand(c.name, c.password), c.expected)
            << Printable(c.name) << " / " << Printable(c.password);
    }
}

TEST(HotspotCommands, CreateAndStartGroups) {
    const std::string create =
        "cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"a\" key=\"12345678\"";
    // An entry with kGroupMarkerId closes its group and carries the group's operation as its text
    // in place of a command. The creating group has four commands and a marker, the other two have
    // one command and a marker: 5 + 2 + 2 = 9.
    const std::vector<QueueEntry> expected = {
        {create, op::kCreate},
        {"cmd /d /c netsh wlan start hostednetwork", op::kFirstStart},
        {"cmd /d /c netsh wlan stop hostednetwork", op::kStopBetweenStarts},
        {"cmd /d /c netsh wlan start hostednetwork", op::kSecondStart},
        {op::kCreateAndStart, kGroupMarkerId},
        {"cmd /d /c netsh wlan show hostednetwork", op::kStatus},
        {op::kStatus, kGroupMarkerId},
        {"netsh wlan show hostednetwork setting=security", op::kSecurity},
        {op::kSecurity, kGroupMarkerId},
    };
    const std::vector<QueueEntry> groups = CreateAndStartGroups(create);
    EXPECT_EQ(groups, expected);
    OperationQueue queue;
    EXPECT_EQ(queue.Enqueue(groups), 0);  // all nine fit together
    EXPECT_EQ(queue.Count(), 9);
}

TEST(HotspotCommands, StopGroup) {
    // Stopping on request is a group of its own under op::kStop, not the op::kStopBetweenStarts
    // used while creating, though the command text is the same.
    const std::vector<QueueEntry> expected = {
        {"cmd /d /c netsh wlan stop hostednetwork", op::kStop},
        {op::kStop, kGroupMarkerId},
    };
    EXPECT_EQ(StopHotspotGroups(), expected);
}

TEST(HotspotCommands, StatusGroup) {
    // The same two entries sit inside CreateAndStartGroups, so a status query on its own is queued
    // just like the one after a start.
    const std::vector<QueueEntry> expected = {
        {"cmd /d /c netsh wlan show hostednetwork", op::kStatus},
        {op::kStatus, kGroupMarkerId},
    };
    EXPECT_EQ(StatusGroups(), expected);
}

}  // namespace
}  // namespace skyvane
