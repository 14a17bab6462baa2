/*
 * Checks the text protocol of the mobile hotspot replies at two levels. ParseMobileHotspotReply
 * takes one complete block, from PROTO=1 to a RESULT line, and returns its fields in order or
 * nothing if a rule is broken. MobileHotspotReplyStream takes input in pieces of any size, cuts it
 * into blocks and hands them out through NextBlock, leaving most judgement of the contents to the
 * parser. A stream that can no longer tell where blocks begin becomes broken and stays so.
 * Serialising a reply and the names of the error classes are tested as well.
 */
#include "core/hotspot/MobileHotspotReply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text/Base64.h"

namespace skyvane {
namespace {

// Joins lines with CR LF after each, as the script writes them.
std::string Block(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

std::string B64(const std::string& text) {
    return EncodeBase64(text);
}

// --- the parser -----------------------------------------------------------------------------------

struct ValidCase {
    const char* name;
    std::string block;
    bool ok;
    MobileHotspotError error;
    // Includes the PROTO and RESULT lines, so the shortest valid block counts 2.
    std::size_t fieldCount;
};

TEST(MobileHotspotReply, ReadsValidBlocks) {
    // Lines may end in CR LF or LF, even within one block, and the last may have no end at all. A
    // value starts after the first '=' and may hold more of them, so "X=a = b" is the key X with
    // the value "a = b". An ERROR reply is still a successful parse: the result holds a reply
    // whose ok is false.
    const ValidCase cases[] = {
        {"configure, CR LF", Block({"PROTO=1", "RESULT=OK"}), true, MobileHotspotError::None, 2},
        {"lone LF", "PROTO=1\nSTATUS=Success\nRESULT=OK\n", true, MobileHotspotError::None, 3},
        {"no end after RESULT", "PROTO=1\r\nRESULT=OK", true, MobileHotspotError::None, 2},
        {"mixed line ends", "PROTO=1\nSTATUS=Success\r\nRESULT=OK\n", true, MobileHotspotError::None, 3},
        {"empty values", Block({"PROTO=1", "BAND=", "SSID_B64=", "RESULT=OK"}), true,
         MobileHotspotError::None, 4},
        {"value with '=' and blanks", Block({"PROTO=1", "X=a = b", "RESULT=OK"}), true,
         MobileHotspotError::None, 3},
        {"no profile", Block({"PROTO=1", "ERROR=NoProfile", "RESULT=ERROR"}), false,
         MobileHotspotError::NoProfile, 3},
        {"timeout", Block({"PROTO=1", "ERROR=Timeout", "RESULT=ERROR"}), false, MobileHotspotError::Timeout,
         3},
        {"usage", Block({"PROTO=1", "ERROR=Usage", "MESSAGE_B64=" + B64("unknown verb"), "RESULT=ERROR"}),
         false, MobileHotspotError::Usage, 4},
        {"winrt", Block({"PROTO=1", "ERROR=WinRtUnavailable", "MESSAGE_B64=", "RESULT=ERROR"}), false,
         MobileHotspotError::WinRtUnavailable, 4},
        {"capability",
         Block({"PROTO=1", "ERROR=CapabilityNotEnabled", "CAPABILITY=DisabledBySku", "RESULT=ERROR"}), false,
         MobileHotspotError::CapabilityNotEnabled, 4},
        {"configuration", Block({"PROTO=1", "ERROR=InvalidConfiguration", "FIELD=Ssid", "RESULT=ERROR"}),
         false, MobileHotspotError::InvalidConfiguration, 4},
        {"operation",
         Block({"PROTO=1", "ERROR=OperationFailed", "STATUS=WiFiDeviceOff", "MESSAGE_B64=", "RESULT=ERROR"}),
         false, MobileHotspotError::OperationFailed, 5},
        {"exception",
         Block({"PROTO=1", "ERROR=Exception", "HRESULT=0x80070005", "MESSAGE_B64=" + B64("Access is denied."),
                "RESULT=ERROR"}),
         false, MobileHotspotError::Exception, 5},
        // A class this program does not know is read, but as a reply it cannot act on.
        {"unknown class", Block({"PROTO=1", "ERROR=Overheated", "RESULT=ERROR"}), false,
         MobileHotspotError::BadReply, 3},
        {"our own class name", Block({"PROTO=1", "ERROR=HelperUnavailable", "RESULT=ERROR"}), false,
         MobileHotspotError::BadReply, 3},
    };
    for (const ValidCase& c : cases) {
        const std::optional<MobileHotspotReply> reply = ParseMobileHotspotReply(c.block);
        ASSERT_TRUE(reply.has_value()) << c.name;
        EXPECT_EQ(reply->ok, c.ok) << c.name;
        EXPECT_EQ(reply->error, c.error) << c.name;
        EXPECT_EQ(reply->fields.size(), c.fieldCount) << c.name;
        EXPECT_EQ(reply->fields.front().first, "PROTO") << c.name;
        EXPECT_EQ(reply->fields.back().first, "RESULT") << c.name;
    }
}

TEST(MobileHotspotReply, KeepsFieldsInOrderAndDecodesTexts) {
    const std::string ssid = "Caf\xC3\xA9 W\xC4\x99ze\xC5\x82";  // "Café Węzeł"
    const auto reply = ParseMobileHotspotReply(
        Block({"PROTO=1", "STATE=On", "SSID_B64=" + B64(ssid), "PASSPHRASE_B64=", "RESULT=OK"}));
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->fields.size(), 5u);
    EXPECT_EQ(reply->fields[1].first, "STATE");
    // The stored field keeps its encoded form; decoding happens when Text is called.
    EXPECT_EQ(reply->fields[2].second, B64(ssid));
    ASSERT_NE(reply->Find("STATE"), nullptr);
    EXPECT_EQ(*reply->Find("STATE"), "On");
    EXPECT_EQ(reply->Find("MISSING"), nullptr);
    // Text is given the key without its _B64 ending and looks up the encoded field. An empty value
    // gives an empty string, while an absent one gives nothing.
    EXPECT_EQ(reply->Text("SSID"), ssid);
    EXPECT_EQ(reply->Text("PASSPHRASE"), std::string());
    EXPECT_EQ(reply->Text("STATE"), std::nullopt);  // no STATE_B64
}

struct BrokenCase {
    const char* name;
    std::string block;
};

TEST(MobileHotspotReply, RefusesEveryBreakOfTheContract) {
    const std::string longValue(kMobileHotspotMaxLineBytes - 2, 'x');  // "X=" + this is exactly the limit
    std::vector<std::string> maxLines = {"PROTO=1"};
    // Adds two lines fewer than the limit, which leaves room for PROTO and RESULT. With a limit of
    // 10, K2 to K9 are eight lines and the finished block has exactly ten.
    for (std::size_t i = 2; i < kMobileHotspotMaxBlockLines; ++i) {
        maxLines.push_back("K" + std::to_string(i) + "=v");
    }
    std::vector<std::string> tooManyLines = maxLines;
    // The one extra line goes in before RESULT, so that the block is still correct in all but its
    // length.
    tooManyLines.push_back("EXTRA=v");
    maxLines.push_back("RESULT=OK");
    tooManyLines.push_back("RESULT=OK");
    // Blocks exactly at both limits must pass; otherwise the two oversized cases below could be
    // refused for some other reason. The line limit leaves out the line end, since Block adds CR
    // LF to a line that is already full.
    ASSERT_TRUE(ParseMobileHotspotReply(Block(maxLines)));
    ASSERT_TRUE(ParseMobileHotspotReply(Block({"PROTO=1", "X=" + longValue, "RESULT=OK"})));

    // Each block breaks one rule of the format. The NUL case passes the length 9 because a string
    // made from the bare literal would stop at the \0 and lose the byte under test. In "QR==" the
    // last letter before the padding stands for 17, binary 010001, whose low four bits belong to
    // no byte and must be zero; a lenient decoder would drop them, so two texts could mean the
    // same bytes.
    const BrokenCase cases[] = {
        {"empty", ""},
        {"only PROTO", Block({"PROTO=1"})},
        {"no PROTO", Block({"STATE=On", "RESULT=OK"})},
        {"PROTO not first", Block({"STATE=On", "PROTO=1", "RESULT=OK"})},
        {"another protocol", Block({"PROTO=2", "RESULT=OK"})},
        {"PROTO with blank", Block({"PROTO=1 ", "RESULT=OK"})},
        {"no RESULT", Block({"PROTO=1", "STATE=On"})},
        {"RESULT not last", Block({"PROTO=1", "RESULT=OK", "STATE=On"})},
        {"two blocks", Block({"PROTO=1", "RESULT=OK", "PROTO=1", "RESULT=OK"})},
        {"blank line after RESULT", Block({"PROTO=1", "RESULT=OK", ""})},
        {"blank line inside", Block({"PROTO=1", "", "RESULT=OK"})},
        {"other result", Block({"PROTO=1", "RESULT=Maybe"})},
        {"lower-case result", Block({"PROTO=1", "RESULT=ok"})},
        {"lower-case key", Block({"PROTO=1", "state=On", "RESULT=OK"})},
        {"key with blank", Block({"PROTO=1", "MY KEY=On", "RESULT=OK"})},
        {"key with dash", Block({"PROTO=1", "MY-KEY=On", "RESULT=OK"})},
        {"empty key", Block({"PROTO=1", "=On", "RESULT=OK"})},
        {"no '='", Block({"PROTO=1", "STATE", "RESULT=OK"})},
        {"tab in value", Block({"PROTO=1", "STATE=O\tn", "RESULT=OK"})},
        {"CR in value", Block({"PROTO=1", "STATE=O\rn", "RESULT=OK"})},
        {"CR CR LF", "PROTO=1\r\r\nRESULT=OK\r\n"},
        {"lone CR at the end", "PROTO=1\r\nRESULT=OK\r"},
        {"lone CR as line end", "PROTO=1\rRESULT=OK\r\n"},
        {"NUL in value", Block({"PROTO=1", std::string("STATE=O\0n", 9), "RESULT=OK"})},
        {"DEL in value", Block({"PROTO=1", "STATE=O\x7Fn", "RESULT=OK"})},
        {"8-bit value", Block({"PROTO=1", "SSID=Caf\xC3\xA9", "RESULT=OK"})},
        {"duplicate key", Block({"PROTO=1", "STATE=On", "STATE=On", "RESULT=OK"})},
        {"duplicate PROTO", Block({"PROTO=1", "PROTO=1", "RESULT=OK"})},
        {"line over the limit", Block({"PROTO=1", "X=" + longValue + "y", "RESULT=OK"})},
        {"too many lines", Block(tooManyLines)},
        {"bad base64", Block({"PROTO=1", "SSID_B64=abc", "RESULT=OK"})},
        {"base64 with blank", Block({"PROTO=1", "SSID_B64=YWJj ZA==", "RESULT=OK"})},
        {"base64 with stray bits", Block({"PROTO=1", "SSID_B64=QR==", "RESULT=OK"})},
        {"ERROR without class", Block({"PROTO=1", "RESULT=ERROR"})},
        {"OK with a class", Block({"PROTO=1", "ERROR=Timeout", "RESULT=OK"})},
    };
    for (const BrokenCase& c : cases) {
        EXPECT_FALSE(ParseMobileHotspotReply(c.block).has_value()) << c.name;
    }
}

// When an exit code is given, OK goes with 0 and ERROR with exactly 1. Other codes contradict the
// block, and then the whole reply is refused even though its text is valid.
TEST(MobileHotspotReply, OneShotExitCodeMustAgreeWithResult) {
    const std::string ok = Block({"PROTO=1", "RESULT=OK"});
    const std::string error = Block({"PROTO=1", "ERROR=Timeout", "RESULT=ERROR"});
    EXPECT_TRUE(ParseMobileHotspotReply(ok, 0));
    EXPECT_FALSE(ParseMobileHotspotReply(ok, 1));
    EXPECT_FALSE(ParseMobileHotspotReply(ok, -1));
    EXPECT_TRUE(ParseMobileHotspotReply(error, 1));
    EXPECT_FALSE(ParseMobileHotspotReply(error, 0));
    EXPECT_FALSE(ParseMobileHotspotReply(error, 2));
    EXPECT_TRUE(ParseMobileHotspotReply(error));  // serve has no exit code per block
}

// The input uses bare LF and has no end after RESULT, yet the output has CR LF after each line.
// Line ends are not part of the fields, so the fields compare equal after the second parse.
TEST(MobileHotspotReply, SerialisedReplyParsesBackTheSame) {
    const auto reply = ParseMobileHotspotReply("PROTO=1\nERROR=Exception\nHRESULT=0x8000000E\nMESSAGE_B64=" +
                                               B64("A method was called") + "\nRESULT=ERROR");
    ASSERT_TRUE(reply);
    const std::string text = SerializeMobileHotspotReply(*reply);
    EXPECT_EQ(text, Block({"PROTO=1", "ERROR=Exception", "HRESULT=0x8000000E",
                           "MESSAGE_B64=" + B64("A method was called"), "RESULT=ERROR"}));
    const auto again = ParseMobileHotspotReply(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->fields, reply->fields);
    EXPECT_EQ(again->error, reply->error);
}

TEST(MobileHotspotReply, ErrorNamesRoundTrip) {
    for (MobileHotspotError error :
         {MobileHotspotError::Usage, MobileHotspotError::WinRtUnavailable, MobileHotspotError::NoProfile,
          MobileHotspotError::CapabilityNotEnabled, MobileHotspotError::InvalidConfiguration,
          MobileHotspotError::OperationFailed, MobileHotspotError::Timeout, MobileHotspotError::Exception}) {
        const std::string name(MobileHotspotErrorName(error));
        // An empty name would build the line "ERROR=", and the failure would then look like a
        // parser fault.
        ASSERT_FALSE(name.empty());
        const auto reply = ParseMobileHotspotReply(Block({"PROTO=1", "ERROR=" + name, "RESULT=ERROR"}));
        ASSERT_TRUE(reply) << name;
        EXPECT_EQ(reply->error, error) << name;
    }
    // These three have no name to send. BadReply and HelperUnavailable are set on this side, which
    // is why a block that claims HelperUnavailable is read as BadReply above.
    EXPECT_TRUE(MobileHotspotErrorName(MobileHotspotError::None).empty());
    EXPECT_TRUE(MobileHotspotErrorName(MobileHotspotError::BadReply).empty());
    EXPECT_TRUE(MobileHotspotErrorName(MobileHotspotError::HelperUnavailable).empty());
    EXPECT_EQ(MobileHotspotFailure(MobileHotspotError::HelperUnavailable).error,
              MobileHotspotError::HelperUnavailable);
    EXPECT_FALSE(MobileHotspotFailure(MobileHotspotError::HelperUnavailable).ok);
}

// --- the serve stream ---------------------------------------------------------------------------

std::vector<std::string> Drain(MobileHotspotReplyStream& stream) {
    std::vector<std::string> blocks;
    while (std::optional<std::string> block = stream.NextBlock()) {
        blocks.push_back(std::move(*block));
    }
    return blocks;
}

// The input is fed in three pieces, with the first cut at each position, including between a CR
// and its LF and inside a key. Blocks must come out byte for byte, with their own line ends, and
// without the blank lines around them.
TEST(MobileHotspotReplyStream, HandsOutTheSameBlocksWhereverTheInputIsCut) {
    const std::string first = "PROTO=1\r\nSTATE=On\r\nSSID_B64=" + B64("my.Hotspot") + "\r\nRESULT=OK\r\n";
    const std::string second = "PROTO=1\nERROR=NoProfile\nRESULT=ERROR\n";
    const std::string input = "\r\n" + first + "\n" + second;  // blank lines between blocks are skipped
    for (std::size_t cut = 0; cut <= input.size(); ++cut) {
        // Starting at cut makes the middle piece empty at first, so appending nothing is covered
        // too. The step of 7 keeps the number of pairs down while still moving the second cut
        // through the text.
        for (std::size_t cut2 = cut; cut2 <= input.size(); cut2 += 7) {
            MobileHotspotReplyStream stream;
            stream.Append(input.substr(0, cut));
            std::vector<std::string> blocks = Drain(stream);
            stream.Append(input.substr(cut, cut2 - cut));
            for (std::string& block : Drain(stream)) {
                blocks.push_back(std::move(block));
            }
            stream.Append(input.substr(cut2));
            for (std::string& block : Drain(stream)) {
                blocks.push_back(std::move(block));
            }
            // An assertion that ends the test at once, because a fault here would otherwise be
            // reported for a great many cuts.
            ASSERT_FALSE(stream.Broken()) << "cut at " << cut << ", " << cut2;
            ASSERT_EQ(blocks, (std::vector<std::string>{first, second})) << "cut at " << cut << ", " << cut2;
        }
    }
}

// Draining after each byte also shows that asking too early neither loses nor splits a block, and
// that the parser accepts what the stream cuts out.
TEST(MobileHotspotReplyStream, ByteByByteAndBlocksReadableByTheParser) {
    const std::string input = Block({"PROTO=1", "STATUS=Success", "RESULT=OK"}) +
                              Block({"PROTO=1", "ERROR=Timeout", "RESULT=ERROR"});
    MobileHotspotReplyStream stream;
    std::vector<std::string> blocks;
    for (const char c : input) {
        stream.Append(std::string(1, c));
        for (std::string& block : Drain(stream)) {
            blocks.push_back(std::move(block));
        }
    }
    ASSERT_EQ(blocks.size(), 2u);
    const auto first = ParseMobileHotspotReply(blocks[0]);
    const auto second = ParseMobileHotspotReply(blocks[1]);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->ok);
    EXPECT_EQ(second->error, MobileHotspotError::Timeout);
}

// The stream needs the LF, unlike the parser, which accepts a last line without one. More input
// may still follow, and "RESULT=OK" could be the start of a longer line.
TEST(MobileHotspotReplyStream, WaitsForTheWholeResultLine) {
    MobileHotspotReplyStream stream;
    stream.Append("PROTO=1\r\nRESULT=OK");
    EXPECT_FALSE(stream.NextBlock());
    stream.Append("\r");
    EXPECT_FALSE(stream.NextBlock());
    stream.Append("\n");
    EXPECT_EQ(stream.NextBlock(), std::optional<std::string>("PROTO=1\r\nRESULT=OK\r\n"));
    EXPECT_FALSE(stream.NextBlock());
    EXPECT_FALSE(stream.Broken());
}

// A block the stream hands out whole may still break the contract; the parser refuses it and the
// stream goes on with the next.
TEST(MobileHotspotReplyStream, PassesOnBlocksItCannotJudge) {
    MobileHotspotReplyStream stream;
    // The lower-case key breaks a rule of the parser but does not hide where the block ends, so
    // the stream can find the next PROTO.
    stream.Append("PROTO=1\nstate=On\nRESULT=OK\nPROTO=1\nRESULT=OK\n");
    const std::vector<std::string> blocks = Drain(stream);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_FALSE(ParseMobileHotspotReply(blocks[0]));
    EXPECT_TRUE(ParseMobileHotspotReply(blocks[1]));
    EXPECT_FALSE(stream.Broken());
}

TEST(MobileHotspotReplyStream, BreaksWhereItCanNeverBeReadAgain) {
    std::string manyLines = "PROTO=1\n";
    // Unlike the fillers in the parser test, these start at 1, so PROTO and the fillers already
    // use up the limit and a RESULT line is one too many.
    for (std::size_t i = 1; i < kMobileHotspotMaxBlockLines; ++i) {
        manyLines += "K" + std::to_string(i) + "=v\n";
    }
    // The unfinished line breaks the stream without waiting for its LF, so input with no line end
    // cannot pile up without bound. The long lines are two bytes over the limit, because "X="
    // comes on top of a full line of x.
    const BrokenCase cases[] = {
        {"garbage before PROTO", "Windows PowerShell\r\nPROTO=1\r\nRESULT=OK\r\n"},
        {"a line between blocks", "PROTO=1\nRESULT=OK\nSTATE=On\n"},
        {"a long line", "PROTO=1\nX=" + std::string(kMobileHotspotMaxLineBytes, 'x') + "\n"},
        {"a long unfinished line", "PROTO=1\nX=" + std::string(kMobileHotspotMaxLineBytes, 'x')},
        {"a block over the limit", manyLines + "RESULT=OK\n"},
    };
    for (const BrokenCase& c : cases) {
        MobileHotspotReplyStream stream;
        stream.Append(c.block);
        EXPECT_TRUE(stream.Broken()) << c.name;
        // In the case of a line between blocks, a complete block came first in the same Append. It
        // is withheld as well, so blocks not yet taken are lost once the stream breaks.
        EXPECT_FALSE(stream.NextBlock()) << c.name;
        stream.Append("PROTO=1\nRESULT=OK\n");  // nothing more is read once broken
        EXPECT_TRUE(stream.Broken()) << c.name;
        EXPECT_FALSE(stream.NextBlock()) << c.name;
    }
    // The limits themselves still pass.
    MobileHotspotReplyStream stream;
    // Cuts off the last filler to make room for RESULT. With a limit of 512 this leaves PROTO, K1
    // to K510 and RESULT, which is 512 lines. The literal K511 names the last filler and has to
    // change along with kMobileHotspotMaxBlockLines.
    stream.Append(manyLines.substr(0, manyLines.rfind("K511")) + "RESULT=OK\r\n");
    // The line is exactly full and its CR has arrived without the LF, so one byte more than the
    // limit is waiting. That byte must not count as content, or a valid line would break the
    // stream whenever a read ended between CR and LF.
    stream.Append("PROTO=1\nX=" + std::string(kMobileHotspotMaxLineBytes - 2, 'x') + "\r");
    EXPECT_FALSE(stream.Broken());
    stream.Append("\nRESULT=OK\n");
    EXPECT_FALSE(stream.Broken());
    // Nothing was taken in between, so both blocks must have been kept in the stream until now.
    EXPECT_EQ(Drain(stream).size(), 2u);
}

}  // namespace
}  // namespace skyvane
