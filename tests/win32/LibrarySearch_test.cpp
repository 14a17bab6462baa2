// After RestrictLibrarySearch a library is found in the system folder only: one beside the
// program (as a DLL planted in Downloads beside a copy) is not loaded by its bare name.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/HostSystem.h"

namespace skyvane {
namespace {

TEST(LibrarySearch, ALibraryBesideTheProgramIsNotLoadedByItsBareName) {
    ASSERT_TRUE(platform::RestrictLibrarySearch()) << "SetDefaultDllDirectories is missing";
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring beside(path, length);
    beside.erase(beside.find_last_of(L'\\') + 1);
    beside += L"skyvane_library_probe.dll";
    ASSERT_NE(GetFileAttributesW(beside.c_str()), INVALID_FILE_ATTRIBUTES) << "the probe was not built";

    EXPECT_EQ(LoadLibraryW(L"skyvane_library_probe.dll"), nullptr) << "the program's folder was searched";
    // By its full path it loads: the probe itself is sound.
    const HMODULE byPath = LoadLibraryW(beside.c_str());
    ASSERT_NE(byPath, nullptr);
    EXPECT_NE(GetProcAddress(byPath, "SkyvaneLibraryProbe"), nullptr);
    FreeLibrary(byPath);
    // A system library still loads by its name.
    const HMODULE system = LoadLibraryW(L"version.dll");
    EXPECT_NE(system, nullptr);
    if (system != nullptr) {
        FreeLibrary(system);
    }
}

}  // namespace
}  // namespace skyvane
