#pragma once
// Missions, achievements, the rank and the rider are built on top of the profile and the run
// state, so those two reach them through these links instead of depending on them. Each link
// is set by its owner when it comes up; an unset link reports nothing, gives rank multiplier 0
// and a rider that is not flying.
#include <functional>

struct ProgressLinks {
    // The numbers are the mission and achievement kinds' own.
    enum class MissionKind : int {
        CollectCoins = 1,
        ScorePoints = 2,
        SpendCoins = 10,
        CollectCoinsWithMagnets = 14,
        CollectCoinsWhenFlying = 17,
        ScorePointsWithScoreMultiplier = 20,
    };
    enum class AchievementKind : int {
        SpendCoins = 4,
        HaveCoins = 7,
        UseAllConsumables = 24,
    };

    static inline std::function<void(MissionKind, float)> AddProgressToMissions;
    static inline std::function<void(AchievementKind, float)> AddProgressToAchievements;
    static inline std::function<int()> CurrentRankMultiplier;
    static inline std::function<bool()> RiderIsFlying;

    static void Mission(MissionKind kind, float amount) {
        if (AddProgressToMissions) AddProgressToMissions(kind, amount);
    }
    static void Achievement(AchievementKind kind, float amount) {
        if (AddProgressToAchievements) AddProgressToAchievements(kind, amount);
    }
    static int RankMultiplier() { return CurrentRankMultiplier ? CurrentRankMultiplier() : 0; }
    static bool IsRiderFlying() { return RiderIsFlying && RiderIsFlying(); }

    static void Reset() {
        AddProgressToMissions = nullptr;
        AddProgressToAchievements = nullptr;
        CurrentRankMultiplier = nullptr;
        RiderIsFlying = nullptr;
    }
};
