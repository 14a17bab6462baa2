#include "core/text/RegistryData.h"

#include "core/text/Utf16.h"

namespace skyvane {

std::vector<std::uint8_t> StringValueData(const std::wstring& text) {
    std::vector<std::uint8_t> data = ToUtf16Le(text);
    data.insert(data.end(), {0, 0});
    return data;
}

std::vector<std::uint8_t> SingleStringMultiSzData(const std::string& text) {
    std::vector<std::uint8_t> data;
    for (const char ch : text) {
        data.push_back(static_cast<std::uint8_t>(ch));
        data.push_back(0);
    }
    data.insert(data.end(), {0, 0, 0, 0});
    return data;
}

std::wstring RegistryValueText(const std::vector<std::uint8_t>& data) {
    return FromUtf16Le(data);
}

}  // namespace skyvane
