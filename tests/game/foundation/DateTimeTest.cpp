#include <gtest/gtest.h>

#include "game/foundation/DateTime.h"
#include "game/foundation/KTUtility.h"

TEST(DateTimeTest, TicksAreTheStoredEpoch) {
    // Known tick counts of the stored-date format (100 ns since 1 January of year 1).
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000LL);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - 9999999);
    DateTime d(2024, 2, 29, 13, 45, 30);
    DateTime back(d.Ticks());
    EXPECT_EQ(back.Year(), 2024);
    EXPECT_EQ(back.Month(), 2);
    EXPECT_EQ(back.Day(), 29);
    EXPECT_EQ(back.Hour(), 13);
    EXPECT_EQ(back.Minute(), 45);
    EXPECT_EQ(back.Second(), 30);
    EXPECT_EQ(DateTime(2026, 12, 26).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    // Invalid fields and out-of-range arithmetic never wrap.
    EXPECT_EQ(DateTime(2025, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(-5), DateTime::MinValue());
}

TEST(DateTimeTest, NextOccurringDayStaysInTheSundayWeek) {
    const DateTime wed(2026, 12, 23, 15, 30, 0);  // a Wednesday
    ASSERT_EQ(wed.DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(KTUtility::GetNextOccurringDay(wed, DayOfWeek::Friday), DateTime(2026, 12, 25));
    // Earlier in the same week: the result lies before src.
    EXPECT_EQ(KTUtility::GetNextOccurringDay(wed, DayOfWeek::Sunday), DateTime(2026, 12, 20));
    EXPECT_EQ(KTUtility::GetNextOccurringDay(wed, DayOfWeek::Wednesday), DateTime(2026, 12, 23));
    // With a time of day: a result before src moves a week on.
    EXPECT_EQ(KTUtility::GetNextOccurringDay(wed, DayOfWeek::Wednesday, TimeSpan(16, 0, 0)),
              DateTime(2026, 12, 23, 16, 0, 0));
    EXPECT_EQ(KTUtility::GetNextOccurringDay(wed, DayOfWeek::Wednesday, TimeSpan(9, 0, 0)),
              DateTime(2026, 12, 30, 9, 0, 0));
    EXPECT_EQ(KTUtility::GetNextOccurringDay(wed, DayOfWeek::Monday, TimeSpan(9, 0, 0)),
              DateTime(2026, 12, 28, 9, 0, 0));
}
