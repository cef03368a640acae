/*
 * Walks the seven-day reward calendar through claims, restarts, midnights and damaged stored
 * values. The clock is moved with setNow(), and the calendar's state is a count of claimed days
 * and the date of the last claim, both kept in PlayerPrefs. A claim is due while fewer than seven
 * have been made and the stored date differs from the current local date. Claim() pays the day the
 * count points at and moves it on by one, so missed days delay rewards without losing them.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/screens/DailyRewardCalendar.h"
#include "tests/game/screens/StoreTest.h"

namespace {
using Outcome = StoreInventory::Outcome;
using Cal = DailyRewardCalendar;
class DailyRewardCalendarTest : public StoreTest {};

std::vector<std::string> dayTexts() {
    std::vector<std::string> out;
    for (int i = 0; i < Cal::DayCount; ++i) out.push_back(Cal::DayText(i));
    return out;
}
}  // namespace

TEST_F(DailyRewardCalendarTest, NewProfileHasTodayFirstAndAClaimDue) {
    EXPECT_TRUE(Cal::ClaimDue());
    // Indexes start at 0 and labels at 1: index 1 reads "Day 2", while the day that can be claimed
    // reads "Today" in place of its number.
    EXPECT_EQ(dayTexts(), (std::vector<std::string>{"Today", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7"}));
    EXPECT_FALSE(Cal::IsClaimed(0));
    EXPECT_TRUE(Cal::IsPastOrToday(0));
    EXPECT_FALSE(Cal::IsPastOrToday(1));
    EXPECT_EQ(Cal::RewardText(Cal::NextReward()), "500");
}

// A week of claims, one each local day, each checked after a restart and just before and
// after midnight.
TEST_F(DailyRewardCalendarTest, SevenDaysOfClaimsAcrossMidnightsThenNoneEver) {
    // One row for each day's change in balances. The rows for indexes 2 and 6 are all zero because
    // those days give rider 14 and board 26, which are checked after the loop.
    const struct {
        int coins, gems, boosts, blasts;
    } gains[] = {{500, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 3}, {0, 6, 0, 0}, {0, 0, 0, 0}};
    for (int day = 0; day < Cal::DayCount; ++day) {
        SCOPED_TRACE(day);
        // Starts one second past midnight on 29 December, so the week also crosses into a new
        // year. From the 23:59:59 check to the next claim only two seconds pass, which shows that
        // the date counts and not the hours elapsed.
        setNow(DateTime(2026, 12, 29).AddDays(day) + TimeSpan(0, 0, 1));
        ASSERT_TRUE(Cal::ClaimDue());
        const int coins = PlayerData::Coins(), gems = PlayerData::Gems();
        const int boosts = PlayerData::SuperBoost(), blasts = PlayerData::DeathRocket();
        ASSERT_TRUE(Cal::Claim().done());
        EXPECT_EQ(Cal::Claim().outcome, Outcome::Refused) << "one claim a day";
        restart();
        EXPECT_EQ(PlayerData::Coins() - coins, gains[day].coins);
        EXPECT_EQ(PlayerData::Gems() - gems, gains[day].gems);
        EXPECT_EQ(PlayerData::SuperBoost() - boosts, gains[day].boosts);
        EXPECT_EQ(PlayerData::DeathRocket() - blasts, gains[day].blasts);
        // The count has already moved on, yet the day just claimed keeps the label "Today" until
        // the date changes.
        EXPECT_EQ(Cal::DayText(day), "Today");
        EXPECT_TRUE(Cal::IsClaimed(day));
        setNow(now_.Date() + TimeSpan(23, 59, 59));
        EXPECT_FALSE(Cal::ClaimDue());
    }
    EXPECT_EQ(PlayerData::CharacterSelected(), 14);
    EXPECT_TRUE(CharacterData::GetDataForID(14).IsUnlocked());
    EXPECT_EQ(PlayerData::BikeSelected(), 26);
    EXPECT_TRUE(HoverboardData::GetDataForId(26).IsUnlocked());
    // The offsets add up, since setNow() moves now_: the dates tried lie 1 day after, 31 days
    // after and 369 days before the last claim. With all seven days taken, a different date no
    // longer makes a claim due.
    for (int later : {1, 30, -400}) {
        setNow(now_.AddDays(later));
        EXPECT_FALSE(Cal::ClaimDue()) << later;
    }
    EXPECT_EQ(Cal::Claim().outcome, Outcome::Refused);
}

TEST_F(DailyRewardCalendarTest, MissedDaysSkipNothingAndADateSetBackMakesAClaimDue) {
    ASSERT_TRUE(Cal::Claim().done());
    setNow(now_.AddDays(5));
    // Five days on, the second reward is still the one waiting, because the calendar advances by
    // claims and not by dates.
    EXPECT_EQ(Cal::DayText(1), "Today");
    ASSERT_TRUE(Cal::Claim().done());
    EXPECT_EQ(Cal::CurrentDay(), 2);
    // Two days after the first claim but three before the second, whose date is the one stored.
    setNow(now_.AddDays(-3));
    EXPECT_TRUE(Cal::ClaimDue()) << "the dates differ";
}

// Local time of a day whose clocks go back one hour at 02:00 (25 hours long) or forward at
// 01:00 (23 hours): `hours` of real time after its midnight.
DateTime localAfter(const DateTime& midnight, double hours, int dayLength) {
    const TimeSpan real = TimeSpan::FromHours(hours);
    // The hour from 01:00 to 02:00 is lived twice: 2.5 real hours after midnight the clock reads
    // 01:30 again.
    if (dayLength == 25 && hours >= 2.0) return midnight + real - TimeSpan(1, 0, 0);
    // The clock jumps from 01:00 to 02:00, so 1.5 real hours after midnight reads 02:30.
    if (dayLength == 23 && hours >= 1.0) return midnight + real + TimeSpan(1, 0, 0);
    return midnight + real;
}

TEST_F(DailyRewardCalendarTest, OneClaimPerLocalDateOnDaysOfTwentyFiveAndTwentyThreeHours) {
    for (int length : {25, 23}) {
        SCOPED_TRACE(length);
        // Removes the claim made in the previous pass, which uses the same date and would leave
        // nothing due.
        engine::PlayerPrefs::deleteAll();
        const DateTime midnight(2026, 10, 25);
        setNow(localAfter(midnight, 0.5, length));
        ASSERT_TRUE(Cal::Claim().done());
        // Every ten real minutes through the rest of the day: the claim stays taken.
        for (double h = 0.5; h < length; h += 1.0 / 6.0) {
            setNow(localAfter(midnight, h, length));
            ASSERT_FALSE(Cal::ClaimDue()) << h << " h after midnight";
        }
        // Both lengths end at the same local midnight: 25 hours less one and 23 hours plus one are
        // each 24.
        setNow(localAfter(midnight, length, length));
        EXPECT_EQ(now_, DateTime(2026, 10, 26));
        EXPECT_TRUE(Cal::ClaimDue());
    }
}

TEST_F(DailyRewardCalendarTest, UnreadableStoredDateOrDayReadsSafely) {
    engine::PlayerPrefs::setInt(Cal::DayKey, 2);
    engine::PlayerPrefs::setString(Cal::LastDateKey, "not a date");
    // A date that cannot be parsed counts as different from today, so the claim is due and the
    // stored day count still applies.
    EXPECT_TRUE(Cal::ClaimDue());
    EXPECT_EQ(Cal::DayText(2), "Today");
    engine::PlayerPrefs::setInt(Cal::DayKey, 50);
    // Counts outside 0 to 7 are clamped. 50 reads as a finished calendar, so nothing is due even
    // with the unreadable date, and -4 reads as a new one.
    EXPECT_EQ(Cal::CurrentDay(), 7);
    EXPECT_FALSE(Cal::ClaimDue());
    engine::PlayerPrefs::setInt(Cal::DayKey, -4);
    EXPECT_EQ(Cal::CurrentDay(), 0);
}

TEST_F(DailyRewardCalendarTest, ClaimPanelNamesTheRiderAndTheBoard) {
    // The key holds the number of days claimed, so 2 points at the third reward. Riders and boards
    // are shown by name, currency by its amount, such as "6" for the sixth day's gems.
    engine::PlayerPrefs::setInt(Cal::DayKey, 2);
    EXPECT_EQ(Cal::RewardText(Cal::NextReward()), CharacterData::GetDataForID(14).name);
    engine::PlayerPrefs::setInt(Cal::DayKey, 6);
    EXPECT_EQ(Cal::RewardText(Cal::NextReward()), HoverboardData::GetDataForId(26).name);
    engine::PlayerPrefs::setInt(Cal::DayKey, 5);
    EXPECT_EQ(Cal::RewardText(Cal::NextReward()), "6");
}
