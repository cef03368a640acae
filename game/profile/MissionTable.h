/*
 * Holds the mission sets as compile-time data, with no state and no logic. MissionSet::BuildSets
 * turns each row into three Mission objects, and the stored set index selects among them by
 * position. The table's size is also what tells MissionSet that the player has run out of sets, so
 * adding a row extends the game's progression without further logic.
 */
#pragma once
// The 29 mission sets, in the order they are played. A skip paid by an advert carries cost 1
// and skipIsCoins false. Rows are only ever appended: a stored set index points into this.
#include <array>

#include "game/profile/Mission.h"

struct MissionTable {
    // One mission as plain values, in the order the initializers below use. {T::CollectCoins, 100,
    // false, 1200, true} asks for 100 coins over any number of runs and can be skipped for 1200
    // coins.
    struct Row {
        Mission::Type type;
        // Counted in whatever unit the type implies, so sizes are not comparable between types:
        // 500 is a small score, while 5 is a fair number of powerups.
        int goal;
        // When true, MissionSet::ResetOneRunMissions puts unfinished progress back to 0. Set 2
        // asks for 20 jumps in total; set 4 asks for the same 20 within a single run.
        bool oneRun;
        // A coin price only when skipIsCoins is true. In each set two missions carry the same coin
        // price and the third is skipped by advert; the price climbs from 1200 in set 1 to 3000
        // from set 21 on.
        int skipCost;
        bool skipIsCoins;
    };
    // Position matters: BuildSets gives the first entry slot 1, the second slot 2 and the third
    // slot 3.
    struct SetRow {
        std::array<Row, 3> missions;  // A, B, C
    };
    using T = Mission::Type;
    // The trailing numbers count from 1 and the stored index from 0, so index 11 selects the row
    // marked 12. The extent has to grow with the rows: too many rows do not compile, but too few
    // leave zero-filled sets at the end without an error. MissionSet::SetCount repeats the 29 as a
    // separate constant.
    static constexpr std::array<SetRow, 29> Sets{{
        {{{{T::CollectCoins, 100, false, 1200, true}, {T::ScorePoints, 500, false, 1200, true}, {T::PickUpPowerups, 5, false, 1, false}}}},  // 1
        {{{{T::DodgeObstacles, 15, false, 1300, true}, {T::JumpTimes, 20, false, 1, false}, {T::PickUpMagnets, 2, false, 1300, true}}}},  // 2
        {{{{T::PickUpScoreMultipliers, 2, false, 1400, true}, {T::SlideTimes, 30, false, 1400, true}, {T::PickUpDoubleJumps, 2, false, 1, false}}}},  // 3
        {{{{T::JumpTimes, 20, true, 1, false}, {T::CollectCoins, 400, false, 1400, true}, {T::ScorePoints, 20000, false, 1400, true}}}},  // 4
        {{{{T::PickUpMagnets, 2, true, 1500, true}, {T::SlideTimes, 30, true, 1, false}, {T::SpendCoins, 3000, false, 1500, true}}}},  // 5
        {{{{T::JumpTimes, 30, false, 1600, true}, {T::GetMysteryCards, 2, false, 1600, true}, {T::UseHoverboards, 3, false, 1, false}}}},  // 6
        {{{{T::ScorePoints, 30000, true, 1, false}, {T::CollectCoins, 500, true, 1700, true}, {T::UseSuperBoost, 1, false, 1700, true}}}},  // 7
        {{{{T::CollectCoinsWithMagnets, 50, false, 1800, true}, {T::UseBonusBlast, 1, false, 1, false}, {T::GoOverMegaRamp, 1, false, 1800, true}}}},  // 8
        {{{{T::UseHoverboards, 3, false, 1900, true}, {T::GetMysteryCards, 2, false, 1900, true}, {T::SlideTimes, 30, true, 1, false}}}},  // 9
        {{{{T::CollectCoins, 1000, false, 2000, true}, {T::CollectCoinsWhenFlying, 150, false, 1, false}, {T::PickUpPowerups, 10, false, 2000, true}}}},  // 10
        {{{{T::JumpTimes, 100, false, 2100, true}, {T::CollectCoinsWithMagnets, 100, false, 2100, true}, {T::GoOverMegaRamp, 2, false, 1, false}}}},  // 11
        {{{{T::ReviveTimes, 2, false, 1, false}, {T::SlideTimes, 100, false, 2200, true}, {T::ChangeLanes, 50, false, 2200, true}}}},  // 12
        {{{{T::PickUpScoreMultipliers, 3, false, 2200, true}, {T::ScorePoints, 50000, false, 2200, true}, {T::SlideTimes, 50, true, 1, false}}}},  // 13
        {{{{T::UseHoverboards, 4, false, 2300, true}, {T::PickUpDoubleJumps, 5, false, 1, false}, {T::ScorePointsWithScoreMultiplier, 10000, false, 2300, true}}}},  // 14
        {{{{T::ScorePoints, 100000, false, 1, false}, {T::ChangeLanes, 100, false, 2400, true}, {T::PickUpMagnets, 5, false, 2400, true}}}},  // 15
        {{{{T::CollectCoinsWhenFlying, 250, false, 2500, true}, {T::CollectCoins, 2500, false, 2500, true}, {T::JumpTimes, 40, true, 1, false}}}},  // 16
        {{{{T::ScorePoints, 50000, true, 1, false}, {T::UseSuperBoost, 2, false, 2600, true}, {T::PickUpMagnets, 10, false, 2600, true}}}},  // 17
        {{{{T::PickUpDoubleJumps, 10, false, 2700, true}, {T::UseHoverboards, 5, false, 1, false}, {T::GoOverMegaRamp, 3, false, 2700, true}}}},  // 18
        {{{{T::CollectCoins, 5000, false, 2800, true}, {T::ChangeLanes, 150, false, 2800, true}, {T::PickUpMagnets, 3, true, 1, false}}}},  // 19
        {{{{T::JumpTimes, 50, true, 1, false}, {T::ScorePoints, 200000, false, 2900, true}, {T::GetMysteryCards, 3, false, 2900, true}}}},  // 20
        {{{{T::CollectCoinsWithMagnets, 200, false, 3000, true}, {T::PickUpScoreMultipliers, 5, false, 1, false}, {T::CollectCoinsWhenFlying, 350, false, 3000, true}}}},  // 21
        {{{{T::JumpTimes, 200, false, 3000, true}, {T::PickUpMagnets, 10, false, 3000, true}, {T::UseBonusBlast, 2, false, 1, false}}}},  // 22
        {{{{T::GoOverMegaRamp, 4, false, 1, false}, {T::SlideTimes, 200, false, 3000, true}, {T::CollectCoins, 10000, false, 3000, true}}}},  // 23
        {{{{T::UseHoverboards, 5, false, 3000, true}, {T::ScorePoints, 100000, true, 1, false}, {T::PickUpPowerups, 30, false, 3000, true}}}},  // 24
        {{{{T::ChangeLanes, 200, false, 3000, true}, {T::JumpTimes, 50, true, 3000, true}, {T::PickUpDoubleJumps, 15, false, 1, false}}}},  // 25
        {{{{T::SlideTimes, 50, true, 1, false}, {T::CollectCoins, 15000, false, 3000, true}, {T::GoOverMegaRamp, 5, false, 3000, true}}}},  // 26
        {{{{T::GetMysteryCards, 4, false, 3000, true}, {T::CollectCoinsWithMagnets, 500, false, 1, false}, {T::SlideTimes, 300, false, 3000, true}}}},  // 27
        {{{{T::JumpTimes, 300, false, 3000, true}, {T::UseSuperBoost, 3, false, 3000, true}, {T::UseHoverboards, 10, false, 1, false}}}},  // 28
        {{{{T::ScorePoints, 500000, true, 1, false}, {T::GetMysteryCards, 5, false, 3000, true}, {T::CollectCoins, 30000, false, 3000, true}}}},  // 29
    }};
};
