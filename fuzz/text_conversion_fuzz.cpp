// UTF-8, UTF-16LE and Windows-1252: what decodes encodes back to the same bytes.
#include "Check.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"
#include "core/text/Windows1252.h"

using namespace skyvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Text(data, size);
    if (const auto strict = DecodeUtf8(bytes)) {
        FUZZ_CHECK(EncodeUtf8(*strict) == bytes);
        FUZZ_CHECK(DecodeUtf8KeepingLoneSurrogates(bytes) == strict);
    }
    if (const auto keeping = DecodeUtf8KeepingLoneSurrogates(bytes)) {
        FUZZ_CHECK(EncodeUtf8(*keeping) == bytes);
    }

    // UTF-16LE: the units before the first NUL, surrogates paired or not, come back as they were.
    const std::vector<std::uint8_t> units = fuzz::Bytes(data, size);
    std::size_t end = 0;
    while (end + 1 < units.size() && (units[end] != 0 || units[end + 1] != 0)) {
        end += 2;
    }
    const std::vector<std::uint8_t> expected(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(end));
    FUZZ_CHECK(ToUtf16Le(FromUtf16Le(units)) == expected);

    // Windows-1252: every defined byte has its character; the five undefined ones are lost.
    const std::wstring wide = Windows1252ToWide(bytes);
    FUZZ_CHECK(wide.size() == bytes.size());
    bool lossless = false;
    const std::string back = WideToWindows1252(wide, &lossless);
    bool undefined = false;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        undefined = undefined || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    }
    FUZZ_CHECK(lossless == !undefined);
    if (lossless) {
        FUZZ_CHECK(back == bytes);
    }
    return 0;
}
