#pragma once
// One mission of a set: a count of one kind of event, over any number of runs or within one.
// Every reporter in the game goes through AddProgressToMissions; the mission of that kind in
// the current set (if any) takes the amount.
#include <cstdint>
#include <string>

class Mission {
public:
    enum class Type : int32_t {
        None = 0,
        CollectCoins = 1,
        ScorePoints = 2,
        PickUpPowerups = 3,
        DodgeObstacles = 4,
        JumpTimes = 5,
        PickUpMagnets = 6,
        PickUpScoreMultipliers = 7,
        SlideTimes = 8,
        PickUpDoubleJumps = 9,
        SpendCoins = 10,
        GetMysteryCards = 11,
        UseHoverboards = 12,
        UseSuperBoost = 13,
        CollectCoinsWithMagnets = 14,
        UseBonusBlast = 15,
        GoOverMegaRamp = 16,
        CollectCoinsWhenFlying = 17,
        ReviveTimes = 18,
        ChangeLanes = 19,
        ScorePointsWithScoreMultiplier = 20,
    };

    Mission(int index, Type type, int goal, bool oneRunMission, int skipCost, bool skipIsCoins);

    Type type;
    int index;  // slot 1 (A), 2 (B) or 3 (C): names the stored progress key
    int skipCost;
    float goal;
    bool skipIsCoins;
    bool oneRunMission;
    float _progress = -1.0f;  // -1: not read from the store yet

    // Read once from "MissionProgress{index}", then cached.
    float Progress();
    // Stores the value (no flush); crossing the goal upwards sends one "Mission Complete".
    void SetProgress(float value);
    std::string Description() const;

    static void AddProgressToMissions(Type type, float progressToAdd);

    static std::string ProgressKey(int index);
};
