#pragma once
// The autoplay's finger: looks at what lies ahead of the rider each frame and answers with
// the swipes, taps and double taps a player would make, injected into the touch input.
#include "engine/input/ScriptedInput.h"

class Autopilot {
public:
    explicit Autopilot(engine::ScriptedInput& input) : input_(input) {}
    // Called once before each frame of a run.
    void Think();
    int gestures() const { return gestures_; }

private:
    engine::ScriptedInput& input_;
    int gestures_ = 0;
};
