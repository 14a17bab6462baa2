// The core's GUIDs in Windows' own form.
#pragma once

#include <windows.h>

#include "core/winrt/WinRtGuid.h"

namespace skyvane::winrt {

inline GUID ToGuid(const Guid& guid) {
    GUID out;
    out.Data1 = guid.data1;
    out.Data2 = guid.data2;
    out.Data3 = guid.data3;
    for (int i = 0; i < 8; ++i) {
        out.Data4[i] = guid.data4[static_cast<std::size_t>(i)];
    }
    return out;
}

inline GUID Iid(const char* text) {
    return ToGuid(GuidOf(text));
}

}  // namespace skyvane::winrt
