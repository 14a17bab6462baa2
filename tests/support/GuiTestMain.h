// Running wx windows inside GoogleTest: an application object without a main window, and a way
// to let the event loop work until something has happened.
#pragma once

#include <chrono>
#include <functional>

namespace skyvane::test {

// Dispatches events (timers, process ends, posted events) until `done` answers true or the time
// runs out. Returns the last answer of `done`.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Dispatches events for a while.
void PumpFor(std::chrono::milliseconds duration);

// A bound on how quickly something must happen, stretched by SKYVANE_TEST_SLOWDOWN (a factor,
// default 1) for builds that run everything several times slower, such as the sanitizer build.
// Bounds on how long something must at least take are never stretched.
std::chrono::milliseconds Quickly(std::chrono::milliseconds bound);

}  // namespace skyvane::test
