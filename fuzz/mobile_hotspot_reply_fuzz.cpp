// The mobile-hotspot script's answers: the block reader, its typed readers and the serve stream.
// A block that reads is written back and reads the same; the stream hands out the same blocks
// however the output is cut, and a whole valid block comes out of it exactly as it went in.
#include <string>
#include <vector>

#include "Check.h"
#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "core/hotspot/MobileHotspotTexts.h"
#include "core/text/Base64.h"

using namespace skyvane;

namespace {

bool SameReply(const MobileHotspotReply& a, const MobileHotspotReply& b) {
    return a.ok == b.ok && a.error == b.error && a.fields == b.fields;
}

bool IsNormalisedMac(const std::string& mac) {
    if (mac.size() != 17) {
        return false;
    }
    for (std::size_t i = 0; i < mac.size(); ++i) {
        const char c = mac[i];
        const bool ok = i % 3 == 2 ? c == ':' : ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        if (!ok) {
            return false;
        }
    }
    return true;
}

void CheckReaders(const MobileHotspotReply& reply) {
    if (const auto clients = ReadClients(reply)) {
        for (const MobileHotspotClient& client : *clients) {
            FUZZ_CHECK(IsNormalisedMac(client.mac));
            FUZZ_CHECK(NormaliseMacAddress(client.mac) == client.mac);
        }
    }
    if (const auto status = ReadStatus(reply)) {
        FUZZ_CHECK(status->clients <= kMobileHotspotMaxClientCount);
        FUZZ_CHECK(status->maxClients <= kMobileHotspotMaxClientCount);
    }
    ReadCapability(reply);
    ReadOperationStatus(reply);
    ReadRefusedCapability(reply);
    ReadInvalidField(reply);
    ReadErrorMessage(reply);
    ReadErrorHresult(reply);
    const TextId entry = FailureReasonEntry(reply);
    FUZZ_CHECK((entry >= text_entry::kMobileHotspotReady && entry <= text_entry::kMobileAlreadyOn) ||
               entry == text_entry::kMobileBandRefused);
}

std::vector<std::string> Drain(MobileHotspotReplyStream& stream) {
    std::vector<std::string> blocks;
    while (std::optional<std::string> block = stream.NextBlock()) {
        blocks.push_back(std::move(*block));
    }
    return blocks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::Text(data, size);

    const std::optional<MobileHotspotReply> whole = ParseMobileHotspotReply(input);
    if (whole) {
        FUZZ_CHECK(whole->fields.size() >= 2);
        FUZZ_CHECK(whole->ok == (whole->error == MobileHotspotError::None));
        FUZZ_CHECK(ParseMobileHotspotReply(input, whole->ok ? 0 : 1).has_value());
        FUZZ_CHECK(!ParseMobileHotspotReply(input, whole->ok ? 1 : 0).has_value());
        const std::string text = SerializeMobileHotspotReply(*whole);
        const std::optional<MobileHotspotReply> again = ParseMobileHotspotReply(text);
        FUZZ_CHECK(again && SameReply(*again, *whole));
        FUZZ_CHECK(SerializeMobileHotspotReply(*again) == text);
        CheckReaders(*whole);
    }

    // All at once, and in pieces of 1 to 16 bytes (sizes taken from the bytes themselves, so the
    // fuzzer steers them too).
    MobileHotspotReplyStream once;
    once.Append(input);
    const std::vector<std::string> blocks = Drain(once);
    MobileHotspotReplyStream pieces;
    std::vector<std::string> piecewise;
    for (std::size_t at = 0, step = 0; at < input.size(); at += step) {
        step = 1 + (static_cast<unsigned char>(input[at]) + at * 7) % 16;
        pieces.Append(std::string_view(input).substr(at, step));
        for (std::string& block : Drain(pieces)) {
            piecewise.push_back(std::move(block));
        }
    }
    FUZZ_CHECK(once.Broken() == pieces.Broken());
    if (!once.Broken()) {
        FUZZ_CHECK(blocks == piecewise);
    }

    // Each block is a piece of the output, in order, from a PROTO=1 line to a RESULT line.
    std::size_t from = 0;
    for (const std::string& block : blocks) {
        const std::size_t at = input.find(block, from);
        FUZZ_CHECK(at != std::string::npos);
        from = at + block.size();
        FUZZ_CHECK(block.compare(0, 8, "PROTO=1\n") == 0 || block.compare(0, 9, "PROTO=1\r\n") == 0);
        FUZZ_CHECK(block.back() == '\n');
        if (const std::optional<MobileHotspotReply> reply = ParseMobileHotspotReply(block)) {
            FUZZ_CHECK(reply->fields.back().first == "RESULT");
            CheckReaders(*reply);
        }
    }
    // A whole block with its last line end comes out alone and unchanged.
    if (whole && !input.empty() && input.back() == '\n') {
        FUZZ_CHECK(!once.Broken());
        FUZZ_CHECK(blocks.size() == 1 && blocks[0] == input);
    }

    // Requests built from any text are plain words that a command line takes, and the text
    // comes back from the word.
    const std::string start = StartRequest(input);
    FUZZ_CHECK(MobileHotspotCommandLine("C:\\Skyvane\\SkyvaneMobileHotspot.exe", start).has_value());
    if (!input.empty()) {
        std::string decoded;
        FUZZ_CHECK(DecodeBase64(start.substr(6), decoded) && decoded == input);
    }
    const std::string configure = ConfigureRequest(input, input, TetheringWiFiBand::Auto);
    FUZZ_CHECK(MobileHotspotCommandLine("C:\\Skyvane\\SkyvaneMobileHotspot.exe", configure).has_value());
    // Whatever else reaches a command line as a request holds only the words' own characters.
    if (MobileHotspotCommandLine("C:\\Skyvane\\SkyvaneMobileHotspot.exe", input)) {
        FUZZ_CHECK(
            input.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=- ") ==
            std::string::npos);
    }
    return 0;
}
