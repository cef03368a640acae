/*
 * Runs the reward calendar from two stored values, the number of claims and the date of the last
 * one. The current day, the cell texts and the claim test are worked out from them afresh on each
 * call. Claim writes both in the step handed to Apply along with the reward.
 */
#include "game/screens/DailyRewardCalendar.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameClock.h"
#include "game/profile/HoverboardData.h"
#include "game/screens/StoredDate.h"

namespace {
using T = DailyRewardCalendar::RewardType;
}

const std::array<DailyRewardCalendar::RewardData, DailyRewardCalendar::DayCount>& DailyRewardCalendar::Days() {
    // Entry 0 is day 1. For Character and Board the reward ids decide what is given, and this
    // class does not read their amount.
    static const std::array<RewardData, DayCount> days{{
        {T::Coins, 500},
        {T::GemsSmall, 2},
        {T::Character, 1},
        {T::Superboost, 3},
        {T::DeathRocket, 3},
        {T::GmesLarge, 6},
        {T::Board, 1},
    }};
    return days;
}

int DailyRewardCalendar::CurrentDay() { return std::clamp(engine::PlayerPrefs::getInt(DayKey, 0), 0, DayCount); }

DateTime DailyRewardCalendar::LastDate() { return StoredDate::Read(LastDateKey); }

bool DailyRewardCalendar::ClaimedToday() { return LastDate().Date() == GameClock::Today(); }

bool DailyRewardCalendar::ClaimDue() { return CurrentDay() < DayCount && !ClaimedToday(); }

const DailyRewardCalendar::RewardData& DailyRewardCalendar::NextReward() {
    // After the seventh claim CurrentDay is 7, one past the last entry, so the index is held at 6.
    return Days()[static_cast<size_t>(std::min(CurrentDay(), DayCount - 1))];
}

std::string DailyRewardCalendar::RewardText(const RewardData& day) {
    if (day.type == T::Character) return CharacterData::GetDataForID(CharacterRewardId).name;
    if (day.type == T::Board) return HoverboardData::GetDataForId(BoardRewardId).name;
    return GameCulture::FormatN0(static_cast<int64_t>(day.rewardAmount));
}

std::string DailyRewardCalendar::DayText(int index) {
    // A claim has already moved the count on, so one is taken off for the rest of that day. With 3
    // claims, the last made today, index 2 reads "Today"; the next day index 3 does.
    const int today = CurrentDay() - (ClaimedToday() ? 1 : 0);
    return index == today ? "Today" : "Day " + std::to_string(index + 1);
}

bool DailyRewardCalendar::IsClaimed(int index) { return index < CurrentDay(); }

bool DailyRewardCalendar::IsPastOrToday(int index) { return index <= CurrentDay() - (ClaimedToday() ? 1 : 0); }

StoreInventory::Result DailyRewardCalendar::Claim() {
    // This also keeps the array index below in range, since no claim is due once the count reaches
    // 7.
    if (!ClaimDue()) return StoreInventory::Refused();
    const int day = CurrentDay();
    const RewardData& reward = Days()[static_cast<size_t>(day)];
    StoreInventory::Change change;
    switch (reward.type) {
        case T::Coins: change.coins = reward.rewardAmount; break;
        case T::GemsSmall:
        case T::GmesLarge: change.gems = reward.rewardAmount; break;
        case T::Superboost: change.superBoosts = reward.rewardAmount; break;
        case T::DeathRocket: change.deathRockets = reward.rewardAmount; break;
        case T::Character: change.character = &CharacterData::GetDataForID(CharacterRewardId); break;
        case T::Board: change.board = &HoverboardData::GetDataForId(BoardRewardId); break;
    }
    change.alsoStore = [day] {
        // The two writes belong together: the date blocks a second claim today, and the count
        // moves on to the next reward.
        StoredDate::Write(LastDateKey, GameClock::Today());
        engine::PlayerPrefs::setInt(DayKey, day + 1);
    };
    return StoreInventory::Apply(change);
}
