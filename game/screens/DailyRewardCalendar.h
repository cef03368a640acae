#pragma once
// The seven-day login calendar: one claim per local calendar day, days counted in claims (a
// missed day skips nothing), finished after the seventh. A claim stamps today, counts the day
// and credits its reward in one save. ClaimDue is the one test of whether a claim is waiting,
// for the main menu as for the calendar itself; like the free mystery card it compares dates
// for inequality, so setting the device date back makes a claim due.
#include <array>
#include <string>

#include "game/foundation/DateTime.h"
#include "game/screens/StoreInventory.h"

class DailyRewardCalendar {
public:
    static constexpr const char* DayKey = "DailyRewardDay";
    static constexpr const char* LastDateKey = "DailyRewardLastDate";
    static constexpr int DayCount = 7;
    static constexpr int CharacterRewardId = 14;  // day 3
    static constexpr int BoardRewardId = 26;      // day 7

    // The stored names, spelling included, are part of the save's vocabulary.
    enum class RewardType { Coins = 0, GemsSmall = 1, Character = 2, Superboost = 3, DeathRocket = 4, GmesLarge = 5, Board = 6 };
    struct RewardData {
        RewardType type;
        int rewardAmount;
    };
    static const std::array<RewardData, DayCount>& Days();

    // Claims made so far, 0 to 7 (an edited value reads clamped).
    static int CurrentDay();
    // The last claim's date; the earliest date when none (or none readable) is stored.
    static DateTime LastDate();
    static bool ClaimedToday();
    static bool ClaimDue();

    // The reward the next claim gives (the last day once all are taken).
    static const RewardData& NextReward();
    // The claim panel's line: the rider's or board's name, else the amount ("500").
    static std::string RewardText(const RewardData& day);

    // One calendar cell: "Today" for the day claimed today (or due today), else "Day N".
    static std::string DayText(int index);
    static bool IsClaimed(int index);
    static bool IsPastOrToday(int index);  // the cell's green background

    // Stamps today, counts the day and credits it, in one save; refused when none is due.
    static StoreInventory::Result Claim();
};
