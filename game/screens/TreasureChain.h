#pragma once
// The treasure chain's ladder and its stored place: nine steps taken one at a time, the last
// followed by the fourth again, and a header picture that changes with each 20-day period.
//
// An advert step is marked opened in the save as soon as its advert pays, so a kill before
// the claim panel closes keeps the watched advert: the step then opens without another one.
// A claim credits the step's rewards, moves the chain on and clears the mark in one save.
#include <array>
#include <string>
#include <vector>

#include "game/foundation/DateTime.h"
#include "game/screens/StoreInventory.h"

class TreasureChain {
public:
    static constexpr const char* IndexKey = "TreasureChainIndex";
    static constexpr const char* HeaderKey = "TreasureChainHeader";
    static constexpr const char* EndDateKey = "TreasureChainEndDate";
    static constexpr const char* OpenedKey = "TreasureChainOpened";
    static constexpr int StepCount = 9;
    static constexpr int LoopStart = 3;  // after the last step; the first three come once
    static constexpr int PeriodDays = 20;
    static constexpr int HeaderCount = 3;

    enum class RewardType { Coins = 0, Gems = 1, BonusBlast = 2, SuperBoost = 3, Hoverboards = 4 };
    struct Reward {
        RewardType type;
        int amount;
    };
    struct TreasureReward {
        std::vector<Reward> rewards;
        bool free;  // false: taken by watching an advert
    };
    static const std::array<TreasureReward, StepCount>& Steps();
    static int NextStep(int step);  // 8 goes on to 3

    // The step to take next (an edited value outside the ladder reads clamped into it).
    static int CurrentIndex();
    static int CurrentHeaderIndex();
    // When none is stored (or none readable): today's midnight.
    static DateTime EndDate();

    // A period that ended moves the end date on by whole periods at once, however many have
    // passed, and the header by one; stored in one save. True when it moved.
    static bool RollPeriod(const DateTime& now);
    // "{0}d {1}h", "{0}h {1}m" or "{0}m {1}s" of the time left.
    static std::string TimerText(TimeSpan remaining);

    // The current step's advert was watched and its prize not claimed yet.
    static bool CurrentStepOpened();
    // The advert of `step` paid: remembered in the save. Refused when the chain has moved on.
    static StoreInventory::Result MarkOpened(int step);
    // Credits the current step and moves on; refused for an advert step not yet opened.
    static StoreInventory::Result Claim();
};
