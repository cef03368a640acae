#pragma once
// The rank and the rider are built on top of the run state, so the run state reaches them
// through these links instead of depending on them. Each link is set by its owner when it
// comes up; an unset link gives rank multiplier 0 and a rider that is not flying (no rider).
#include <functional>

struct ProgressLinks {
    static inline std::function<int()> CurrentRankMultiplier;
    static inline std::function<bool()> RiderIsFlying;

    static int RankMultiplier() { return CurrentRankMultiplier ? CurrentRankMultiplier() : 0; }
    static bool IsRiderFlying() { return RiderIsFlying && RiderIsFlying(); }

    static void Reset() {
        CurrentRankMultiplier = nullptr;
        RiderIsFlying = nullptr;
    }
};
