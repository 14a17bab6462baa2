// Only a web page is handed on: a file, a program or a script address never reaches the shell.
#include <gtest/gtest.h>

#include <string>

#include "platform/Browser.h"

namespace skyvane {
namespace {

TEST(Browser, AnythingButAWebPageIsRefused) {
    for (const wchar_t* address :
         {L"C:\\Windows\\System32\\calc.exe", L"file:///C:/Windows/win.ini", L"javascript:alert(1)",
          L"ms-settings:", L"\\\\server\\share\\x.exe", L"", L"https://exa mple.com/"}) {
        EXPECT_FALSE(platform::OpenInBrowser(address)) << std::wstring(address).size();
    }
}

}  // namespace
}  // namespace skyvane
