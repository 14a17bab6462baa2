/*
 * Pins the bytes of the settings record and how they are read back. A record is one line of nine
 * fields, each ended by "$$#"; decoding counts the complete fields and leaves the others at their
 * defaults, so shorter records still load. Text that the code page cannot hold, or that would
 * break up the record, is written as an encoded word around Base64, and the later tests check that
 * layer by itself. A separate classification tells an empty file and a readable record from bytes
 * that hold no field.
 */
#include "core/settings/SettingsRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingsTextField.h"
#include "core/text/Base64.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

// For failure messages only: they go to a narrow stream, which does not accept a std::wstring.
std::string Printable(const std::wstring& text) {
    return EncodeUtf8(text);
}

// Tests copy this record and overwrite the one or two members they examine, so the remaining
// members show whether a neighbouring field was disturbed.
SettingsRecord FirstRunRecord() {
    SettingsRecord r;
    r.name = L"my.Hotspot";
    r.password = "{sodium}AAAA";
    r.source = L"_auto*";
    r.startSaved = false;
    r.language = 0;
    r.checkUpdates = r.closeToTray = r.autoRefresh = r.autoRestart = true;
    return r;
}

// The two zeros are startSaved and language; the four ones are the remaining flags.
const std::string kFirstRunBytes = "my.Hotspot$$#{sodium}AAAA$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#";

TEST(SettingsRecord, EncodesNineFieldsEachEndedBySeparatorAndNoLineEnd) {
    EXPECT_EQ(EncodeSettingsRecord(FirstRunRecord()), kFirstRunBytes);

    // The last four flags are not set here, so the four closing zeros also pin their defaults as
    // off.
    SettingsRecord other;
    other.name = L"Lobby";
    other.password = "p";
    other.source = L"Ethernet 2";
    other.startSaved = true;
    other.language = 3;
    EXPECT_EQ(EncodeSettingsRecord(other), "Lobby$$#p$$#Ethernet 2$$#1$$#3$$#0$$#0$$#0$$#0$$#");
}

TEST(SettingsRecord, DecodesWhatItEncodes) {
    const DecodedSettings decoded = DecodeSettingsRecord(kFirstRunBytes);
    EXPECT_EQ(decoded.fieldCount, 9);
    EXPECT_EQ(decoded.values, FirstRunRecord());
}

// A field counts only when its separator is found before the first line break. In "a$$#b\n$$#c$$#"
// the separator after b lies on the second line, which leaves a as the only field.
TEST(SettingsRecord, CountsOnlyTheFieldsPresent) {
    struct Row {
        std::string input;
        int fieldCount;
    };
    const Row rows[] = {
        {"", 0},
        {"my.Hotspot", 0},  // no separator at all
        {"my.Hotspot$$#", 1},
        {"my.Hotspot$$#pw$$#_none*", 2},           // text after the last separator
        {"a$$#b$$#c$$#1$$#3$$#1$$#1$$#1$$#1", 8},  // no final separator
        {"a$$#b$$#c$$#1$$#3$$#1$$#1$$#1$$#1$$#", 9},
        {"a$$#b$$#c$$#1$$#3$$#1$$#1$$#1$$#1$$#extra$$#more$$#", 9},  // beyond the ninth
        {"a$$#b\n$$#c$$#", 1},                                       // first line only
        {"a$$#b$$#\r\nc$$#", 2},
        {"$$#$$#$$#", 3},  // empty fields count
    };
    for (const Row& row : rows) {
        const DecodedSettings decoded = DecodeSettingsRecord(row.input);
        EXPECT_EQ(decoded.fieldCount, row.fieldCount) << "input: " << row.input;
        // Field numbers start at 1, and the fields present are always the leading ones: with a
        // count of 2, Has is true for 1 and 2 and false for 3 to 9.
        for (int field = 1; field <= 9; ++field) {
            EXPECT_EQ(decoded.Has(field), field <= row.fieldCount)
                << "input: " << row.input << " field " << field;
        }
    }
}

TEST(SettingsRecord, OnlyBytesWithoutAnyFieldAreUnreadable) {
    struct Row {
        std::string input;
        SettingsFileContents contents;
    };
    // One complete field on the first line is enough for a record. Without one, only a file of
    // zero bytes counts as empty; even a lone line break is unreadable.
    const Row rows[] = {
        {"", SettingsFileContents::Empty},
        {"my.Hotspot$$#", SettingsFileContents::Record},                    // the oldest files: a name
        {"my.Hotspot$$#pw$$#_auto*$$#1$$#", SettingsFileContents::Record},  // an older version's four
        {kFirstRunBytes, SettingsFileContents::Record},
        {"$$#", SettingsFileContents::Record},  // an empty name is still a name
        {"x$$#\n", SettingsFileContents::Record},
        {"my.Hotspot", SettingsFileContents::Unreadable},
        {"just text\n", SettingsFileContents::Unreadable},
        {"\nmy.Hotspot$$#pw$$#", SettingsFileContents::Unreadable},  // the record not on the first line
        {"\r\n", SettingsFileContents::Unreadable},
        {std::string("\0\0\0\0", 4), SettingsFileContents::Unreadable},  // a file zeroed by a crash
        {"my.Hotspot$$", SettingsFileContents::Unreadable},              // cut inside the first separator
        {"\xff\xfem\0y\0.\0H\0$\0$\0#\0", SettingsFileContents::Unreadable},  // saved as UTF-16 by an editor
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ClassifySettingsFile(row.input), row.contents) << "input: " << row.input;
    }
}

TEST(SettingsRecord, ARecordWithoutItsFinalSeparatorIgnoresTheLastValue) {
    // There are eight separators, so the closing 1 is not a complete ninth field and autoRestart
    // keeps its default.
    const DecodedSettings decoded = DecodeSettingsRecord("a$$#b$$#c$$#0$$#0$$#0$$#0$$#0$$#1");
    EXPECT_FALSE(decoded.Has(9));
    EXPECT_FALSE(decoded.values.autoRestart);
}

TEST(SettingsRecord, OnlyTheExactTextOneIsOn) {
    struct Row {
        std::string flag;
        bool on;
    };
    // The text is compared whole, without trimming or conversion to a number, so "01" and "1 " are
    // off.
    const Row rows[] = {{"1", true},   {"0", false},  {"", false},   {"true", false},
                        {" 1", false}, {"01", false}, {"1 ", false}, {"2", false}};
    for (const Row& row : rows) {
        // The same text fills all five flag fields; the lone 0 after the first of them is the
        // language.
        const std::string f = row.flag;
        const DecodedSettings d = DecodeSettingsRecord("n$$#p$$#s$$#" + f + "$$#0$$#" + f + "$$#" + f +
                                                       "$$#" + f + "$$#" + f + "$$#");
        // An empty flag is still a field. Had the count been off, the flags below would be read
        // from the wrong places, so the test stops here.
        ASSERT_EQ(d.fieldCount, 9) << "flag: '" << f << "'";
        EXPECT_EQ(d.values.startSaved, row.on) << "flag: '" << f << "'";
        EXPECT_EQ(d.values.checkUpdates, row.on) << "flag: '" << f << "'";
        EXPECT_EQ(d.values.closeToTray, row.on) << "flag: '" << f << "'";
        EXPECT_EQ(d.values.autoRefresh, row.on) << "flag: '" << f << "'";
        EXPECT_EQ(d.values.autoRestart, row.on) << "flag: '" << f << "'";
    }
}

TEST(SettingsRecord, LanguageIsTheLeadingDigitsAndOutsideTheSixLanguagesEnglish) {
    struct Row {
        std::string field;
        int language;
    };
    // Reading stops at the first character that is not a digit, so "3x" gives 3, while " 3" and
    // "-1" have no leading digits and give 0. Results above 5 fall back to 0. The row of twenty
    // nines is larger than a 64-bit integer can hold, so an overflow must end in 0 too.
    const Row rows[] = {
        {"0", 0},
        {"3", 3},
        {"5", 5},
        {"05", 5},
        {"3x", 3},
        {"abc", 0},
        {"", 0},
        {" 3", 0},
        {"-1", 0},
        {"6", 0},
        {"7", 0},
        {"60", 0},
        {"99999999999999999999", 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LanguageFromField(row.field), row.language) << "field: '" << row.field << "'";
        // This record ends after its fifth field, the language, which is read without the four
        // flags that normally follow.
        const DecodedSettings d = DecodeSettingsRecord("n$$#p$$#s$$#0$$#" + row.field + "$$#");
        EXPECT_EQ(d.values.language, row.language) << "field: '" << row.field << "'";
    }
}

TEST(SettingsRecord, TextFieldsRoundTripEvenOutsideTheCodePage) {
    // The rows ending in dollar signs test the border with the separator: "$$" before "$$#" gives
    // "$$$$#", where the first "$$#" starts at the third character and leaves the name whole. The
    // text typed as an encoded word would come back as "my" if it were written as it stands.
    const std::wstring names[] = {
        L"my.Hotspot",
        L"",
        L"Caf\u00e9 \u20ac",                      // in Windows-1252
        L"\u0141\u00f3d\u017a",                   // Polish letters 1252 lacks
        L"\u0420\u0430\u0431\u043e\u0442\u0430",  // Cyrillic
        L"Xin ch\u00e0o \u1ea0",                  // Vietnamese
        L"a$$#b",                                 // the separator itself
        L"ends in $",
        L"$$",
        L"line\nend",
        L"=?UTF-8?B?bXk=?=",  // typed to look like an encoded word
        L"\U0001F4F6",        // outside the basic plane
        // Unpaired surrogates: Windows keeps names as unchecked UTF-16, so a connection may
        // carry one, and it must come back exactly (not as the encoded word's text).
        std::wstring(L"Wi-Fi ") + wchar_t(0xDE75),
        std::wstring(1, wchar_t(0xD83D)) + L"x",
        std::wstring(1, wchar_t(0xDC00)) + wchar_t(0xD800),
    };
    for (const std::wstring& name : names) {
        SettingsRecord r = FirstRunRecord();
        r.name = name;
        // Name and source are both wide text, so each string is tried in both fields; a separator
        // left bare in either would raise or shift the field count.
        r.source = name;
        const std::string bytes = EncodeSettingsRecord(r);
        const DecodedSettings decoded = DecodeSettingsRecord(bytes);
        EXPECT_EQ(decoded.fieldCount, 9) << "name: " << Printable(name);
        EXPECT_EQ(decoded.values, r) << "name: " << Printable(name);
    }
}

TEST(SettingsRecord, TextsTheCodePageHoldsAreWrittenAsTheyAre) {
    EXPECT_EQ(EncodeSettingsText(L"my.Hotspot"), "my.Hotspot");
    // One byte, E9, as in Windows-1252, not the two bytes that UTF-8 would use.
    EXPECT_EQ(EncodeSettingsText(L"Caf\u00e9"), "Caf\xe9");
    EXPECT_EQ(EncodeSettingsText(L"_none*"), "_none*");
    EXPECT_EQ(DecodeSettingsText("Caf\xe9"), L"Caf\u00e9");
}

TEST(SettingsRecord, OtherTextsBecomeAsciiEncodedWords) {
    // "Łódź" in UTF-8 is C5 81 C3 B3 64 C5 BA.
    EXPECT_EQ(EncodeSettingsText(L"\u0141\u00f3d\u017a"), "=?UTF-8?B?xYHDs2TFug==?=");
    // Every character here fits the code page; it is the separator inside that forces the encoded
    // form. The payload holds the bytes 61 24 24 23 62.
    EXPECT_EQ(EncodeSettingsText(L"a$$#b"), "=?UTF-8?B?YSQkI2I=?=");
    EXPECT_EQ(DecodeSettingsText("=?UTF-8?B?xYHDs2TFug==?="), L"\u0141\u00f3d\u017a");
}

TEST(SettingsRecord, MalformedEncodedWordsAreReadAsTheyStand) {
    const std::string fields[] = {
        "=?UTF-8?B?!!!!?=",  // not base64
        "=?UTF-8?B?abc?=",   // not a whole base64 group
        "=?UTF-8?B?/w==?=",  // 0xFF is not UTF-8
        "=?UTF-8?B?bXk=",    // unterminated
    };
    for (const std::string& field : fields) {
        // A failed decode yields neither an error nor an empty text: the whole field, wrapper
        // included, goes through the code page decoder.
        EXPECT_EQ(DecodeSettingsText(field), DefaultCodePageDecoder(field)) << "field: " << field;
    }
    // Start and end with nothing between them are well formed, so the result is an empty text and
    // not the wrapper's characters.
    EXPECT_EQ(DecodeSettingsText(std::string(kEncodedWordStart) + kEncodedWordEnd), L"");  // empty payload
}

// Unlike the name and source, a password has no encoded form to fall back on. One holding a
// separator or line break is replaced by an empty field, which keeps the record at nine fields.
TEST(SettingsRecord, APasswordFieldThatWouldBreakTheRecordIsWrittenEmpty) {
    for (const std::string password : {"a$$#b", "line\nend", "cr\rhere"}) {
        SettingsRecord r = FirstRunRecord();
        r.password = password;
        const DecodedSettings decoded = DecodeSettingsRecord(EncodeSettingsRecord(r));
        EXPECT_EQ(decoded.fieldCount, 9) << "password: " << password;
        EXPECT_EQ(decoded.values.password, "") << "password: " << password;
        // The source comes directly after the password, so it would be the first to shift if part
        // of the password got through.
        EXPECT_EQ(decoded.values.source, L"_auto*") << "password: " << password;
    }
}

TEST(SettingsRecord, Base64MatchesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    // Each pair is checked in both directions. "foob" is one full group, "Zm9v", plus a single
    // byte, which takes two characters and two padding signs: "Yg==".
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(EncodeBase64(plain), encoded) << "plain: " << plain;
        std::string back;
        EXPECT_TRUE(DecodeBase64(encoded, back)) << "encoded: " << encoded;
        EXPECT_EQ(back, plain) << "encoded: " << encoded;
    }
    // "Zh==" and "Zm9=" carry bits past the last byte: the same bytes would have two spellings.
    for (const std::string bad : {"Zg=", "Z===", "Zg=a", "=Zg=", "Zm9v!A==", "Zg==Zg==", "Zh==", "Zm9="}) {
        // In "Zg" the characters stand for 011001 and 100000: eight bits make the letter f and the
        // four left over are zero. In "Zh" the leftover bits are 0001, so it is refused.
        std::string out;
        EXPECT_FALSE(DecodeBase64(bad, out)) << "encoded: " << bad;
    }
}

}  // namespace
}  // namespace skyvane
