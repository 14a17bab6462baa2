# A test file spends about half its compile time reading GoogleTest's headers, and the window and
# flow tests as much again reading wx's: each test target reads them once, precompiled. The
# program's own targets are built without, so that every source names what it uses.
function(skyvane_test_precompiled_headers target)
    if(WIN32)
        # Through a precompiled header, mingw-w64's GCC 12 reports a false out-of-bounds copy in
        # its own wchar.h (inlined into std::wstring) at -O3; the Windows build's few tests do
        # without.
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <gtest/gtest.h> <algorithm> <chrono> <functional> <map> <memory> <string> <vector> ${ARGN})
endfunction()

# The same, with the toolkit's headers for tests that build windows or the session.
function(skyvane_window_test_precompiled_headers target)
    skyvane_test_precompiled_headers(${target} <wx/wx.h> <wx/grid.h> <wx/notebook.h> ${ARGN})
endfunction()
