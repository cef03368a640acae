#pragma once
// The run state's links to what is built on top of it. The rank multiplier reads the missions'
// rank unless a test or tool puts something else in; the rider sets RiderIsFlying when it
// comes up, and without a rider nobody is flying.
#include <functional>

#include "game/profile/MissionRank.h"

struct ProgressLinks {
    static inline std::function<int()> CurrentRankMultiplier;
    static inline std::function<bool()> RiderIsFlying;

    static int RankMultiplier() {
        return CurrentRankMultiplier ? CurrentRankMultiplier() : MissionRank::CurrentRankMultiplier();
    }
    static bool IsRiderFlying() { return RiderIsFlying && RiderIsFlying(); }

    static void Reset() {
        CurrentRankMultiplier = nullptr;
        RiderIsFlying = nullptr;
    }
};
