// The update text from the network: an announcement only ever carries a web address that passed
// the check, a last line without its line feed never counts, and the status reads as strtoll
// would read it, held to int's range.
#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>

#include "Check.h"
#include "core/update/UpdateFetch.h"
#include "core/update/UpdateText.h"
#include "core/update/WebAddress.h"

using namespace skyvane;

namespace {

const std::string kMarker = UpdateMarker("Skyvane", "3.2.1");  // the seeds' running version

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The C library's reading of the same field: strtoll reads the same text (white space, a sign,
// decimal digits) and saturates at long long's range.
int ReferenceNumber(const std::string& field) {
    const long long value = std::strtoll(field.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

void CheckInfo(const UpdateInfo& info) {
    if (info.available) {
        FUZZ_CHECK(IsWebAddress(info.downloadAddress));
        FUZZ_CHECK(StartsWithNoCase(info.downloadAddress, "http://") ||
                   StartsWithNoCase(info.downloadAddress, "https://"));
        FUZZ_CHECK(info.downloadAddress.find_first_of(" \t\r\n\"<>") == std::string::npos);
    } else {
        FUZZ_CHECK(info.downloadAddress.empty());
    }
    FUZZ_CHECK(info.newVersion.find('\n') == std::string::npos);
}

bool Same(const UpdateInfo& a, const UpdateInfo& b) {
    return a.available == b.available && a.newVersion == b.newVersion &&
           a.downloadAddress == b.downloadAddress;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const UpdateInfo info = ParseUpdateText(text, kMarker);
    CheckInfo(info);

    // Only lines ended by a line feed count: whatever follows the last one changes nothing.
    const std::size_t lastFeed = text.rfind('\n');
    const std::string whole = lastFeed == std::string::npos ? std::string() : text.substr(0, lastFeed + 1);
    FUZZ_CHECK(Same(info, ParseUpdateText(whole, kMarker)));
    if (text.find(kMarker) == std::string::npos) {
        FUZZ_CHECK(Same(info, UpdateInfo()));
    }

    // The text as the status field, and as a marker of its own (any text may name a version).
    // strtoll stops at the first NUL, where LeadingNumber stops too (a NUL is neither a blank
    // nor a digit).
    FUZZ_CHECK(LeadingNumber(text) == ReferenceNumber(text));
    if (!text.empty() && text.find('\n') == std::string::npos) {
        CheckInfo(ParseUpdateText(text + "-->5-->1.0-->" + text + "-->\n", text));
    }

    // The fallback is read only when the update text cannot be downloaded, and the reading is
    // the same as the parser's.
    const std::size_t half = size / 2;
    const std::optional<std::string> first =
        size % 2 == 0 ? std::optional<std::string>(text.substr(0, half)) : std::nullopt;
    const std::string second = text.substr(half);
    int downloads = 0;
    const UpdateInfo fetched = FetchUpdateInfo(
        [&](const std::string& address) {
            ++downloads;
            return address == "update" ? first : std::optional<std::string>(second);
        },
        UpdateSources{"update", "fallback", kMarker});
    FUZZ_CHECK(downloads == (first ? 1 : 2));
    FUZZ_CHECK(Same(fetched, ParseUpdateText(first ? *first : second, kMarker)));
    CheckInfo(fetched);
    return 0;
}
