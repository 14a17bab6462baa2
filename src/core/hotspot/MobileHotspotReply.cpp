/*
 * Reads the mobile hotspot helper's replies, text blocks of KEY=value lines that open with PROTO=1
 * and close with RESULT. MobileHotspotReplyStream cuts a running stream of bytes into blocks and
 * judges only their framing; ParseMobileHotspotReply then checks one block as a whole and keeps
 * its lines, in order, as fields. The typed readers look fields up by key and turn them into
 * enums, counts and text, with nullopt when something they need is missing or malformed. Free text
 * travels as Base64 under keys ending in _B64.
 */
#include "core/hotspot/MobileHotspotReply.h"

#include <algorithm>
#include <array>

#include "core/text/Base64.h"
#include "core/text/HexDigits.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

constexpr std::string_view kProtoLine = "PROTO=1";
constexpr std::string_view kResultKey = "RESULT";
constexpr std::string_view kResultPrefix = "RESULT=";
constexpr std::string_view kErrorKey = "ERROR";
constexpr std::string_view kB64Suffix = "_B64";

// The helper's classes, by their position in MobileHotspotError (None first).
constexpr std::array<std::string_view, 10> kErrorNames = {
    "",
    "Usage",
    "WinRtUnavailable",
    "NoProfile",
    "CapabilityNotEnabled",
    "InvalidConfiguration",
    "OperationFailed",
    "Timeout",
    "Exception",
    "NoWifiAdapter",
};

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// substr stops at the end of a shorter text, which then compares unequal, so no length check is
// needed.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool ValidKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they exceed
// 0x7E). A tab or a stray carriage return fails as well; an empty value passes.
bool ValidValue(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// The search starts at 1 because position 0 is None's empty name. An empty or unknown ERROR value
// therefore becomes BadReply and cannot pass for "no error".
MobileHotspotError ErrorFromName(std::string_view name) {
    for (std::size_t i = 1; i < kErrorNames.size(); ++i) {
        if (kErrorNames[i] == name) {
            return static_cast<MobileHotspotError>(i);
        }
    }
    return MobileHotspotError::BadReply;
}

// The lines of a block without their ends: "\r\n" or "\n" ends a line, the last line's end may
// be missing. False when there are more lines than a block may have.
bool SplitLines(std::string_view block, std::vector<std::string_view>& lines) {
    std::size_t start = 0;
    while (start < block.size()) {
        // Tested before a line is added, so a block of exactly the maximum number of lines still
        // passes.
        if (lines.size() == kMobileHotspotMaxBlockLines) {
            return false;
        }
        const std::size_t newline = block.find('\n', start);
        if (newline == std::string_view::npos) {
            lines.push_back(block.substr(start));
            break;
        }
        std::size_t end = newline;
        // One carriage return is taken off. A second one stays in the line, where ValidValue
        // refuses it.
        if (end > start && block[end - 1] == '\r') {
            --end;
        }
        lines.push_back(block.substr(start, end - start));
        start = newline + 1;
    }
    return true;
}

// Decimal without sign or leading zeros, at most four digits.
std::optional<unsigned> ReadCount(const std::string* text) {
    // "0" and "12" pass this test, "012" does not. Four digits keep the value at 9999 or less, so
    // the sum below cannot overflow before it is compared with the maximum.
    if (text == nullptr || text->empty() || text->size() > 4 || ((*text)[0] == '0' && text->size() > 1)) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value <= kMobileHotspotMaxClientCount ? std::optional<unsigned>(value) : std::nullopt;
}

// A decoded free text that is well-formed UTF-8 (.NET writes nothing else).
std::optional<std::string> ReadUtf8Text(const MobileHotspotReply& reply, std::string_view key) {
    std::optional<std::string> text = reply.Text(key);
    if (!text || !DecodeUtf8(*text)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

// The pointer leads into the reply's own fields: it holds only while the reply lives and its
// fields are not changed.
const std::string* MobileHotspotReply::Find(std::string_view key) const {
    for (const auto& [name, value] : fields) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// The caller names the key without its suffix: "SSID" reads SSID_B64. A missing key and
// undecodable Base64 give the same nullopt.
std::optional<std::string> MobileHotspotReply::Text(std::string_view keyWithoutB64) const {
    const std::string* value = Find(std::string(keyWithoutB64) + std::string(kB64Suffix));
    std::string bytes;
    if (value == nullptr || !DecodeBase64(*value, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

MobileHotspotReply MobileHotspotFailure(MobileHotspotError error) {
    MobileHotspotReply reply;
    reply.error = error;
    return reply;
}

// A value past the end of the table gives an empty name, as None does, so the name alone does not
// tell the two apart.
std::string_view MobileHotspotErrorName(MobileHotspotError error) {
    const auto index = static_cast<std::size_t>(error);
    return index < kErrorNames.size() ? kErrorNames[index] : std::string_view();
}

// All or nothing: one bad line refuses the whole block. A well-formed failure is still a reply,
// returned with ok false and its error class set; nullopt means that the block itself cannot be
// used.
std::optional<MobileHotspotReply> ParseMobileHotspotReply(std::string_view block,
                                                          std::optional<int> exitCode) {
    std::vector<std::string_view> lines;
    // Two lines are the least a block can have, the PROTO line and the RESULT line.
    if (!SplitLines(block, lines) || lines.size() < 2 || lines.front() != kProtoLine) {
        return std::nullopt;
    }
    MobileHotspotReply reply;
    for (const std::string_view line : lines) {
        // The first equals sign divides the line, so the padding at the end of a Base64 value
        // stays part of the value.
        const std::size_t equals = line.find('=');
        if (line.size() > kMobileHotspotMaxLineBytes || equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        // The PROTO line goes through this loop and is stored too, so a second PROTO line is
        // refused as a repeated key.
        if (!ValidKey(key) || !ValidValue(value) || reply.Find(key) != nullptr) {
            return std::nullopt;
        }
        std::string ignored;
        // The decoded bytes are thrown away here. The test means that Text on a parsed reply fails
        // only for a missing key, not for a damaged value.
        if (EndsWith(key, kB64Suffix) && !DecodeBase64(value, ignored)) {
            return std::nullopt;
        }
        reply.fields.emplace_back(key, value);
    }
    // RESULT is the last line and only there (a repeated key is refused above).
    const auto& [lastKey, result] = reply.fields.back();
    if (lastKey != kResultKey || (result != "OK" && result != "ERROR")) {
        return std::nullopt;
    }
    reply.ok = result == "OK";
    const std::string* error = reply.Find(kErrorKey);
    // ERROR must be there exactly when RESULT is ERROR. With OK and an ERROR line both sides are
    // true, with ERROR and no such line both are false, and either way the block contradicts
    // itself.
    if ((error != nullptr) == reply.ok) {
        return std::nullopt;
    }
    if (error != nullptr) {
        reply.error = ErrorFromName(*error);
    }
    // The process must agree with its text: exit code 0 goes with OK and 1 with ERROR. Without an
    // exit code this check is skipped.
    if (exitCode && *exitCode != (reply.ok ? 0 : 1)) {
        return std::nullopt;
    }
    return reply;
}

// Writes the fields alone and does not look at ok or error. For the text to parse again, the
// fields must already hold PROTO first, RESULT last and ERROR for a failure.
std::string SerializeMobileHotspotReply(const MobileHotspotReply& reply) {
    std::string text;
    for (const auto& [key, value] : reply.fields) {
        text += key;
        text += '=';
        text += value;
        text += "\r\n";
    }
    return text;
}

// --- the serve stream ---------------------------------------------------------------------------

void MobileHotspotReplyStream::Append(std::string_view bytes) {
    // After a break the bytes are dropped, since it is no longer known where the next block
    // begins.
    if (broken_) {
        return;
    }
    pending_.append(bytes);
    Scan();
}

// Takes the complete lines out of pending_ and leaves an unfinished one for the next Append, so a
// line may arrive in several pieces. blockLines_ carries the state between calls: 0 means between
// blocks, otherwise it is the number of lines in the open block.
void MobileHotspotReplyStream::Scan() {
    std::size_t start = 0;
    while (!broken_) {
        const std::size_t newline = pending_.find('\n', start);
        if (newline == std::string::npos) {
            break;
        }
        // A view into pending_, which must therefore stay unchanged until the loop is done; the
        // lines used up are erased in one go afterwards.
        const std::string_view raw(pending_.data() + start, newline + 1 - start);  // with its end
        std::string_view line = raw.substr(0, raw.size() - 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        start = newline + 1;
        if (line.size() > kMobileHotspotMaxLineBytes) {
            broken_ = true;
        } else if (blockLines_ == 0) {
            // Between blocks: blank lines are skipped, anything else must open a block.
            if (line == kProtoLine) {
                block_.assign(raw);
                blockLines_ = 1;
            } else if (!line.empty()) {
                broken_ = true;
            }
        } else if (++blockLines_ > kMobileHotspotMaxBlockLines) {
            broken_ = true;
        } else {
            block_.append(raw);
            // The prefix alone closes the block, whatever follows it. Whether the value is OK or
            // ERROR is left to ParseMobileHotspotReply.
            if (StartsWith(line, kResultPrefix)) {
                ready_.push_back(std::move(block_));
                // A string that was moved from has no specified content, so it is cleared before
                // the next block uses it.
                block_.clear();
                blockLines_ = 0;
            }
        }
    }
    pending_.erase(0, start);
    // An unfinished line may still get its CR LF; anything longer can never be a line.
    if (pending_.size() > kMobileHotspotMaxLineBytes + 1) {
        broken_ = true;
    }
    // A break also discards finished blocks that were not fetched yet, so a caller that wants them
    // must call NextBlock before it appends more.
    if (broken_) {
        pending_.clear();
        block_.clear();
        ready_.clear();
        readyFront_ = 0;
    }
}

std::optional<std::string> MobileHotspotReplyStream::NextBlock() {
    if (broken_ || readyFront_ == ready_.size()) {
        return std::nullopt;
    }
    // The front index moves on instead of the vector being shifted. The slots already taken are
    // released together once the last block is out.
    std::string block = std::move(ready_[readyFront_++]);
    if (readyFront_ == ready_.size()) {
        ready_.clear();
        readyFront_ = 0;
    }
    return block;
}

// --- typed readers ------------------------------------------------------------------------------

// A value a newer Windows has and this program has no name for: its number, which the readers
// pass over where nothing could act on it.
bool UnnamedNumber(std::string_view text) {
    // Only the form is checked: "9" and "0012" pass, "-1", "12345" and an empty text do not.
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A comma-separated set of names (`read` gives nullopt for an unknown one); unnamed numbers are
// passed over, anything else, a repeated value or an empty item refuses the whole list.
template <typename Enum, typename Read>
std::optional<std::vector<Enum>> ReadSet(std::string_view text, Read read) {
    // An empty text gives an empty set, which is not the same as nullopt. If `read` knows
    // FiveGigahertz but not 9, "FiveGigahertz,9" gives a set with that one band.
    std::vector<Enum> values;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        // Without a comma the count is npos, and substr takes all that is left.
        const std::string_view name = rest.substr(0, comma);
        const std::optional<Enum> value = read(name);
        if (value) {
            if (std::find(values.begin(), values.end(), *value) != values.end()) {
                return std::nullopt;
            }
            values.push_back(*value);
        } else if (!UnnamedNumber(name)) {
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
        // Without this test the loop would simply end here, and a list with a trailing comma would
        // pass as complete.
        if (rest.empty()) {
            return std::nullopt;  // a trailing comma
        }
    }
    return values;
}

std::optional<MobileHotspotCapability> ReadCapability(const MobileHotspotReply& reply) {
    const std::string* capability = reply.Find("CAPABILITY");
    const std::string* bands = reply.Find("BANDS");
    std::optional<std::string> profile = ReadUtf8Text(reply, "PROFILE");
    if (!reply.ok || capability == nullptr || bands == nullptr || !profile) {
        return std::nullopt;
    }
    MobileHotspotCapability result;
    const std::optional<TetheringCapability> value = TetheringCapabilityFromName(*capability);
    // An unnamed number is not passed over here as it is in the sets: without a known capability
    // the reply says nothing usable.
    if (!value) {
        return std::nullopt;
    }
    result.capability = *value;
    result.profileUtf8 = std::move(*profile);
    auto bandSet = ReadSet<TetheringWiFiBand>(*bands, TetheringWiFiBandFromName);
    if (!bandSet) {
        return std::nullopt;
    }
    result.bands = std::move(*bandSet);
    // Absent before the helper knew Windows 11 24H2's security choice.
    if (const std::string* kinds = reply.Find("AUTHENTICATION_KINDS")) {
        auto kindSet =
            ReadSet<TetheringWiFiAuthenticationKind>(*kinds, TetheringWiFiAuthenticationKindFromName);
        // Only a missing key is tolerated. Once the key is there, its list is held to the same
        // rules as the bands.
        if (!kindSet) {
            return std::nullopt;
        }
        result.securities = std::move(*kindSet);
    }
    return result;
}

// The state, band, SSID, passphrase and both counts must all be present, though the band may be
// empty. AUTHENTICATION_KIND may be missing or empty.
std::optional<MobileHotspotStatus> ReadStatus(const MobileHotspotReply& reply) {
    const std::string* state = reply.Find("STATE");
    const std::string* band = reply.Find("BAND");
    std::optional<std::string> ssid = ReadUtf8Text(reply, "SSID");
    std::optional<std::string> passphrase = ReadUtf8Text(reply, "PASSPHRASE");
    const std::optional<unsigned> clients = ReadCount(reply.Find("CLIENTS"));
    const std::optional<unsigned> maxClients = ReadCount(reply.Find("MAX_CLIENTS"));
    if (!reply.ok || state == nullptr || band == nullptr || !ssid || !passphrase || !clients || !maxClients) {
        return std::nullopt;
    }
    MobileHotspotStatus status;
    const std::optional<TetheringOperationalState> stateValue = TetheringOperationalStateFromName(*state);
    // A state known only by number becomes Unknown, so the rest of the status stays readable; an
    // unknown word refuses the reply.
    if (!stateValue && !UnnamedNumber(*state)) {
        return std::nullopt;
    }
    status.state = stateValue.value_or(TetheringOperationalState::Unknown);
    if (!band->empty()) {
        status.band = TetheringWiFiBandFromName(*band);
        // An unnamed number leaves the band without a value and the reading goes on.
        if (!status.band && !UnnamedNumber(*band)) {
            return std::nullopt;
        }
    }
    if (const std::string* kind = reply.Find("AUTHENTICATION_KIND"); kind != nullptr && !kind->empty()) {
        status.security = TetheringWiFiAuthenticationKindFromName(*kind);
        if (!status.security && !UnnamedNumber(*kind)) {
            return std::nullopt;
        }
    }
    status.ssidUtf8 = std::move(*ssid);
    status.passphraseUtf8 = std::move(*passphrase);
    status.clients = *clients;
    status.maxClients = *maxClients;
    return status;
}

// Accepts 12 hex digits, or 17 characters with the same colon or hyphen between all pairs, and
// gives lower-case pairs joined by colons. "aa-bb-cc-00-11-22" and "aabbcc001122" both become
// "aa:bb:cc:00:11:22", so addresses from different sources can be compared as text.
std::optional<std::string> NormaliseMacAddress(std::string_view text) {
    char separator = 0;
    if (text.size() == 17) {
        separator = text[2];
        if (separator != ':' && separator != '-') {
            return std::nullopt;
        }
    } else if (text.size() != 12) {
        return std::nullopt;
    }
    // With separators the pairs start at 0, 3, 6 and so on up to 15, without them at 0, 2, 4 up to
    // 10, so the last pair ends exactly at the text's end.
    const std::size_t step = separator != 0 ? 3 : 2;
    std::string mac;
    for (std::size_t pair = 0; pair < 6; ++pair) {
        const std::size_t at = pair * step;
        // The last pair has no separator after it: at pair 5 the index would be 17, one past the
        // end.
        if (separator != 0 && pair < 5 && text[at + 2] != separator) {
            return std::nullopt;
        }
        for (std::size_t k = 0; k < 2; ++k) {
            const int digit = HexDigitValue(text[at + k]);
            if (digit < 0) {
                return std::nullopt;
            }
            mac += kLowerHexDigits[digit];
        }
        if (pair < 5) {
            mac += ':';
        }
    }
    return mac;
}

std::optional<std::vector<MobileHotspotClient>> ReadClients(const MobileHotspotReply& reply) {
    const std::optional<unsigned> count = ReadCount(reply.Find("CLIENTS"));
    if (!reply.ok || !count) {
        return std::nullopt;
    }
    // Exactly two keys per client: a CLIENT_<i> beyond the count means the reply disagrees with itself.
    const auto clientKeys = std::count_if(reply.fields.begin(), reply.fields.end(), [](const auto& field) {
        return StartsWith(field.first, "CLIENT_");
    });
    // A count of 2 needs four such keys. CLIENTS itself has no underscore at that place and is not
    // counted.
    if (static_cast<std::size_t>(clientKeys) != std::size_t{*count} * 2) {
        return std::nullopt;
    }
    std::vector<MobileHotspotClient> clients;
    // Clients are numbered from 1. As keys are unique and their number is already right, finding
    // both keys for each client leaves no CLIENT_ key unread.
    for (unsigned i = 1; i <= *count; ++i) {
        const std::string prefix = "CLIENT_" + std::to_string(i) + "_";
        const std::string* macText = reply.Find(prefix + "MAC");
        std::optional<std::string> mac = macText != nullptr ? NormaliseMacAddress(*macText) : std::nullopt;
        const std::optional<std::string> names = ReadUtf8Text(reply, prefix + "NAMES");
        if (!mac || !names) {
            return std::nullopt;
        }
        MobileHotspotClient client;
        client.mac = std::move(*mac);
        std::string_view rest = *names;
        // One name per line, with blank lines dropped: "tv", a blank line and "laptop" give two
        // names. A client with an empty list is kept, with no names.
        while (!rest.empty()) {
            const std::size_t newline = rest.find('\n');
            const std::string_view name = rest.substr(0, newline);
            if (!name.empty()) {
                client.namesUtf8.emplace_back(name);
            }
            if (newline == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(newline + 1);
        }
        clients.push_back(std::move(client));
    }
    return clients;
}

// The status is given only where it agrees with the result: Success or AlreadyOn in an OK reply,
// or a known status in a reply that failed as OperationFailed.
std::optional<TetheringOperationStatus> ReadOperationStatus(const MobileHotspotReply& reply) {
    const std::string* name = reply.Find("STATUS");
    if (name == nullptr) {
        return std::nullopt;
    }
    const std::optional<TetheringOperationStatus> status = TetheringOperationStatusFromName(*name);
    if (!status) {
        return std::nullopt;
    }
    if (reply.ok) {
        const bool done =
            *status == TetheringOperationStatus::Success || *status == TetheringOperationStatus::AlreadyOn;
        return done ? status : std::nullopt;
    }
    return reply.error == MobileHotspotError::OperationFailed ? status : std::nullopt;
}

std::optional<TetheringCapability> ReadRefusedCapability(const MobileHotspotReply& reply) {
    const std::string* name = reply.Find("CAPABILITY");
    if (reply.error != MobileHotspotError::CapabilityNotEnabled || name == nullptr) {
        return std::nullopt;
    }
    const std::optional<TetheringCapability> capability = TetheringCapabilityFromName(*name);
    // Enabled contradicts the refusal and is dropped. An unknown name leaves the optional empty,
    // which compares unequal here and is returned as nullopt.
    if (capability == TetheringCapability::Enabled) {
        return std::nullopt;
    }
    return capability;
}

std::optional<MobileHotspotField> ReadInvalidField(const MobileHotspotReply& reply) {
    const std::string* name = reply.Find("FIELD");
    if (reply.error != MobileHotspotError::InvalidConfiguration || name == nullptr) {
        return std::nullopt;
    }
    if (*name == "Ssid") {
        return MobileHotspotField::Ssid;
    }
    if (*name == "Passphrase") {
        return MobileHotspotField::Passphrase;
    }
    if (*name == "Band") {
        return MobileHotspotField::Band;
    }
    // A field name outside these three is treated like a missing one, so the caller still has the
    // error class but no field to point at.
    return std::nullopt;
}

std::optional<std::string> ReadErrorMessage(const MobileHotspotReply& reply) {
    if (reply.ok) {
        return std::nullopt;
    }
    return ReadUtf8Text(reply, "MESSAGE");
}

std::optional<std::uint32_t> ReadErrorHresult(const MobileHotspotReply& reply) {
    const std::string* text = reply.Find("HRESULT");
    // Ten characters are "0x" and eight hex digits, which fill the 32 bits exactly, so the shifts
    // below lose nothing.
    if (reply.error != MobileHotspotError::Exception || text == nullptr || text->size() != 10 ||
        !StartsWith(*text, "0x")) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 2; i < text->size(); ++i) {
        const int digit = HexDigitValue((*text)[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up by four bits: "0x00000012" reaches 1, then 16 + 2 =
        // 18.
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace skyvane
