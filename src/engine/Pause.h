// The fixed pauses between hotspot steps are part of the program's behaviour (the adapter needs
// them). They all go through this seam, so tests can record them instead of sleeping.
#pragma once

#include <vector>

namespace skyvane {

class Pauser {
public:
    virtual ~Pauser() = default;
    // Blocks the GUI thread for `ms` milliseconds.
    virtual void Pause(int ms) = 0;
};

class SleepingPauser : public Pauser {
public:
    void Pause(int ms) override;
};

// Remembers the pauses asked for and returns at once.
class RecordingPauser : public Pauser {
public:
    void Pause(int ms) override { pauses.push_back(ms); }
    std::vector<int> pauses;
};

}  // namespace skyvane
