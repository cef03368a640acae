#pragma once
// The clock of the rider's timed sequences (death animation, death rocket, revive, glider,
// helicopter). Each wait counts the game's frame time (GameData::deltaTime) once per frame
// except while paused, so a pause holds the sequence where it is; in a frame in which the run
// is neither playing nor paused the wait ends with `ended` set, and the sequence stops
// without its remaining steps.
//
//   bool ended = false;
//   co_await RunTimer::Wait(1.5f, ended);
//   if (ended) co_return;
#include "engine/core/Routine.h"

class RunTimer {
public:
    using HoldCondition = bool (*)();

    // Playing or paused: the sequence goes on.
    static bool RunGoing();
    // Waits `seconds` of run time. `timer` (when given) is the sequence's own timer, set to 0
    // at the start and counted up; `holdWhile` (when given) keeps the wait from ending while
    // it answers true.
    static engine::Routine Wait(float seconds, bool& ended);
    static engine::Routine Wait(float seconds, float& timer, bool& ended, HoldCondition holdWhile = nullptr);
};
