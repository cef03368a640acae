/*
 * Sets the game clock to fixed dates around a year's end and checks the weekend sale, its two
 * countdowns and the weekday search, then compares a few dialog texts letter by letter. The sale
 * tests set the time with GameClock::SetNow before they ask SaleManager, which works from that
 * clock.
 */
#include "game/profile/CloudManagerTextValues.h"
#include "game/profile/FacebookTextValues.h"
#include "game/profile/InterstitialsTextValues.h"
#include "game/profile/ProgressionTest.h"
#include "game/profile/RatingsTextValues.h"
#include "game/profile/SaleManager.h"

namespace {

using SaleDaysTest = ProgressionTest;

TEST_F(SaleDaysTest, WeekendIsTheSale) {
    // 26 December 2026 is a Saturday.
    struct Case {
        int day;
        bool sale;
    };
    for (Case c : {Case{26, true}, Case{27, true}, Case{28, false}, Case{31, false}, Case{25, false}}) {
        GameClock::SetNow(DateTime(2026, 12, c.day, 12, 0, 0));
        EXPECT_EQ(SaleManager::IsSaleDay(), c.sale) << c.day;
    }
}

TEST_F(SaleDaysTest, CountdownsOnASaturday) {
    GameClock::SetNow(DateTime(2026, 12, 26, 10, 0, 0));
    // The running sale is skipped: from Saturday 10:00 to the next Saturday's midnight is 6 days
    // and 14 hours. The end is Monday's midnight, 1 day and 14 hours away.
    EXPECT_EQ(SaleManager::TimeUntilNextSale(), "6 DAYS 14:00:00");
    EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), "1 DAYS 14:00:00");
    GameClock::SetNow(DateTime(2026, 12, 30, 20, 58, 51));  // Wednesday
    EXPECT_EQ(SaleManager::TimeUntilNextSale(), "2 DAYS 03:01:09");
    EXPECT_EQ(SaleManager::TimeUntilSaleEnd(), "4 DAYS 03:01:09");
}

TEST_F(SaleDaysTest, NextSameWeekdayIsAWeekLater) {
    const DateTime sunday(2026, 12, 27, 8, 30, 0);
    // The same weekday means seven days on, not zero, and the time of day is kept.
    EXPECT_EQ(SaleManager::Next(sunday, DayOfWeek::Sunday), DateTime(2027, 1, 3, 8, 30, 0));
    EXPECT_EQ(SaleManager::Next(sunday, DayOfWeek::Monday), DateTime(2026, 12, 28, 8, 30, 0));
    EXPECT_EQ(SaleManager::Next(sunday, DayOfWeek::Saturday), DateTime(2027, 1, 2, 8, 30, 0));
    // A negative span is shown as zero, without a minus sign.
    EXPECT_EQ(SaleManager::FormatCountdown(TimeSpan(-5)), "0 DAYS 00:00:00");
}

TEST(TextTables, DialogTextsAreVerbatim) {
    EXPECT_STREQ(RatingsTextValues::WouldYouLikeToRateThisApp, "Would You Like To Rate This App?");
    EXPECT_STREQ(InterstitialsTextValues::AnErrorHasOccurred, "An Error Has Occurred");
    EXPECT_STREQ(CloudManagerTextValues::WouldYouLikeToUseCloud, "Would You Like To Use Cloud Save Data?");
    EXPECT_STREQ(FacebookTextValues::FailedToPost, "Failed To Post");
}

}  // namespace
