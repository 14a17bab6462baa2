#include "engine/CarriedServeHelper.h"

#include "engine/HelperLocation.h"
#include "engine/Scheduler.h"

namespace skyvane {

CarriedServeHelper::CarriedServeHelper(std::wstring commandLine, Scheduler& scheduler)
    : ServeHelper(std::move(commandLine), scheduler), scheduler_(scheduler) {}

void CarriedServeHelper::Request(const std::string& line, Answer onAnswer) {
    // A running child was started from the checked file; one about to start is checked now.
    if (!Running() && !PlaceMobileHotspotHelper()) {
        scheduler_.After(0, [answer = std::move(onAnswer)] { answer(false, {}); });
        return;
    }
    ServeHelper::Request(line, std::move(onAnswer));
}

}  // namespace skyvane
