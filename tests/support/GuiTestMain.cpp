#include "support/GuiTestMain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>

#include <wx/init.h>

#include "platform/Appearance.h"
#include "support/HangReport.h"

namespace skyvane::test {
namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override {
        // A failed toolkit check is printed, never shown as a dialog that would hang the run.
        wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                              const wxString& msg) {
            std::fprintf(stderr, "%s(%d): assert \"%s\" failed in %s(): %s\n", file.utf8_str().data(), line,
                         cond.utf8_str().data(), func.utf8_str().data(), msg.utf8_str().data());
        });
        wxInitAllImageHandlers();
        skyvane::platform::PrepareLayoutAppearance();
        return true;
    }
};

wxGUIEventLoop* gLoop = nullptr;

void DispatchOnce() {
    // Waits at most 5 ms, so the callers get to check their deadline even when no event comes.
    gLoop->DispatchTimeout(5);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // Asks once more, so a condition met just as time ran out still counts.
            return done();
        }
        DispatchOnce();
    }
    return true;
}

void PumpFor(std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        DispatchOnce();
    }
}

std::chrono::milliseconds Quickly(std::chrono::milliseconds bound) {
    // Read once and never below 1: a factor of 2.5 turns 200 ms into 500, while a missing,
    // unreadable or smaller value leaves bounds unchanged.
    static const double factor = [] {
        const char* text = std::getenv("SKYVANE_TEST_SLOWDOWN");
        const double value = text != nullptr ? std::strtod(text, nullptr) : 1.0;
        return value >= 1.0 ? value : 1.0;
    }();
    return std::chrono::milliseconds(static_cast<long long>(static_cast<double>(bound.count()) * factor));
}

}  // namespace skyvane::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A listing of the tests (ctest's discovery) names them without running any, so it needs
    // no toolkit and no X server.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // Below ctest's limit for a window test (120 s), so the report comes before the kill.
    skyvane::test::InstallHangReport(90);
    wxApp::SetInstance(new skyvane::test::TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        return 2;
    }
    int result = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activator(&loop);
        skyvane::test::gLoop = &loop;
        result = RUN_ALL_TESTS();
        skyvane::test::gLoop = nullptr;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
