// Resources compiled into our own module by resources/skyvane.rc: RCDATA 2 and 3 (the scripts)
// and the images as resources of type "SVG" under their names.
#include "platform/Resources.h"

#include <windows.h>

namespace skyvane::platform {
namespace {

bool Load(LPCWSTR name, LPCWSTR type, std::string& bytes) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) {
        return false;
    }
    const HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return false;
    }
    bytes.assign(static_cast<const char*>(data), SizeofResource(module, found));
    return true;
}

}  // namespace

bool LoadRcData(int id, std::string& bytes) {
    return Load(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10) /* RT_RCDATA */, bytes);
}

bool LoadImageSource(const std::string& name, std::string& svg) {
    const std::wstring wide(name.begin(), name.end());  // resource names are ASCII
    return Load(wide.c_str(), L"SVG", svg);
}

}  // namespace skyvane::platform
