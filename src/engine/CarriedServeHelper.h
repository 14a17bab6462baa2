// The serve helper for the helper the program carries: before each start of the child, the
// helper's bytes are written into (or found in) the protected data folder, so that what starts
// elevated is always the program's own. When they cannot be, nothing starts and the request
// fails as one to a helper that could not be started.
#pragma once

#include <string>

#include "engine/ServeHelper.h"

namespace skyvane {

class Scheduler;

class CarriedServeHelper : public ServeHelper {
public:
    CarriedServeHelper(std::wstring commandLine, Scheduler& scheduler);

    void Request(const std::string& line, Answer onAnswer) override;

private:
    Scheduler& scheduler_;
};

}  // namespace skyvane
