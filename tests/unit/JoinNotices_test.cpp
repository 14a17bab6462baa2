/*
 * Checks which devices JoinNotices announces as refreshes come in, and how JoinNoticeText fills
 * its pattern. RunSteps feeds a list of steps to one JoinNotices, so what it remembers of presence
 * and past announcements carries over between steps and starts afresh with the next list.
 */
#include "core/clients/JoinNotices.h"

#include <gtest/gtest.h>

namespace skyvane {
namespace {

using Macs = std::vector<std::string>;

// Each step: the devices a refresh found at a time, with the notice on or off, and the devices
// announced.
struct Step {
    std::int64_t at;
    Macs present;
    bool on;
    Macs announced;
};

void RunSteps(const char* name, const std::vector<Step>& steps) {
    JoinNotices notices;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        EXPECT_EQ(notices.Observe(step.present, step.at, step.on), step.announced) << name << ", step " << i;
    }
}

const std::string kPhone = "AA:BB:CC:DD:EE:01";
const std::string kLaptop = "AA:BB:CC:DD:EE:02";

// The minute runs from the announcement, not from the departure: announced at 0 and gone at 6, the
// phone is still quiet at 59 and is announced again at 60. A device that stays is no new arrival,
// so nothing is said at 600 either.
TEST(JoinNotices, ADeviceIsAnnouncedWhenItAppearsAtMostOnceAMinute) {
    RunSteps("joins once", {{0, {}, true, {}},
                            {6, {kPhone}, true, {kPhone}},
                            {12, {kPhone}, true, {}},
                            {600, {kPhone}, true, {}}});
    RunSteps("two at once, in order", {{0, {kLaptop, kPhone}, true, {kLaptop, kPhone}}});
    RunSteps("back within the minute",
             {{0, {kPhone}, true, {kPhone}}, {6, {}, true, {}}, {59, {kPhone}, true, {}}});
    RunSteps("back after a minute",
             {{0, {kPhone}, true, {kPhone}}, {6, {}, true, {}}, {60, {kPhone}, true, {kPhone}}});
    RunSteps("the quiet minute is per device",
             {{0, {kPhone}, true, {kPhone}}, {2, {}, true, {}}, {4, {kLaptop, kPhone}, true, {kLaptop}}});
    RunSteps("the MAC's case does not matter",
             {{0, {kPhone}, true, {kPhone}}, {2, {}, true, {}}, {4, {"aa:bb:cc:dd:ee:01"}, true, {}}});
    RunSteps("a device listed twice counts once", {{0, {kPhone, kPhone}, true, {kPhone}}});
    RunSteps("an empty MAC is no device", {{0, {""}, true, {}}});
}

TEST(JoinNotices, OffAnnouncesNothingAndOnAnnouncesOnlyNewcomers) {
    RunSteps("off", {{0, {}, false, {}}, {6, {kPhone}, false, {}}, {120, {kPhone, kLaptop}, false, {}}});
    // Refreshes made with the notice off still record who is present; otherwise the phone seen at
    // 0 would pass for a newcomer at 6.
    RunSteps("switched on with a device already there",
             {{0, {kPhone}, false, {}}, {6, {kPhone}, true, {}}, {12, {kPhone, kLaptop}, true, {kLaptop}}});
    // The arrival at 0 was not announced, so it started no quiet minute and the return at 8 is
    // announced.
    RunSteps("joined while off, back after switching on",
             {{0, {kPhone}, false, {}}, {6, {}, true, {}}, {8, {kPhone}, true, {kPhone}}});
}

TEST(JoinNotices, TheTextPutsTheDeviceAndTheHotspotInTheirPlaces) {
    struct Row {
        std::wstring pattern;
        std::wstring device;
        std::wstring hotspot;
        std::wstring text;
    };
    // A percent sign that does not begin %1 or %2 stays in the text as it is.
    const Row rows[] = {
        {L"%1 joined %2", L"phone", L"Lobby", L"phone joined Lobby"},
        {L"Urządzenie %1 dołączyło do %2", L"AA:BB:CC:DD:EE:01", L"Sieć",
         L"Urządzenie AA:BB:CC:DD:EE:01 dołączyło do Sieć"},
        {L"%2: %1", L"phone", L"Lobby", L"Lobby: phone"},
        {L"%1 joined %2", L"%2 100%", L"%1", L"%2 100% joined %1"},  // values are not read again
        {L"50% %3 %", L"a", L"b", L"50% %3 %"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(JoinNoticeText(row.pattern, row.device, row.hotspot), row.text);
    }
}

}  // namespace
}  // namespace skyvane
