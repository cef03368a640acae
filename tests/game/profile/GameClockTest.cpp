/*
 * Checks a process-wide clock that a test can pin to a chosen instant, and the two text forms it
 * converts: a raw tick count and a day-month-year text. The pinned time is static, so the fixture
 * releases it after each test and the next one starts on real time.
 */
#include <gtest/gtest.h>

#include "game/profile/GameClock.h"

namespace {

struct GameClockTest : ::testing::Test {
    void TearDown() override { GameClock::Reset(); }
};

TEST_F(GameClockTest, InjectedClockIsWhatEveryoneReadsUntilReset) {
    GameClock::SetNow(DateTime(2026, 3, 1, 23, 59, 50));
    EXPECT_EQ(GameClock::Now(), DateTime(2026, 3, 1, 23, 59, 50));
    // Twenty seconds from 23:59:50 cross midnight, so Today has to move to 2 March along with Now.
    GameClock::Advance(TimeSpan(0, 0, 20));
    EXPECT_EQ(GameClock::Now(), DateTime(2026, 3, 2, 0, 0, 10));
    EXPECT_EQ(GameClock::Today(), DateTime(2026, 3, 2));

    GameClock::Reset();
    const DateTime real = DateTime::Now();
    EXPECT_LT((GameClock::Now() - real).TotalSeconds(), 5.0);
}

TEST_F(GameClockTest, TicksTextRoundTripsAndRejectsWhatIsNotATickCount) {
    const DateTime d(2026, 12, 28, 0, 0, 0);
    auto back = GameClock::ParseTicksText(GameClock::TicksText(d));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, d);
    EXPECT_EQ(GameClock::TicksText(DateTime()), "0");

    for (const char* bad : {"", "abc", "12x", "-5", "99999999999999999999", "3155378976000000000"}) {
        auto r = GameClock::ParseTicksText(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_NE(r.error().find(bad), std::string::npos) << r.error();
    }
}

TEST_F(GameClockTest, CultureTextIsDayMonthYear) {
    // Day and month are both below 13, so swapping them would still parse and only the exact
    // comparison shows it.
    const DateTime d(2026, 2, 3, 4, 5, 6);
    EXPECT_EQ(GameClock::CultureText(d), "03/02/2026 04:05:06");
    auto back = GameClock::ParseCultureText("03/02/2026 04:05:06");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, d);
    EXPECT_FALSE(GameClock::ParseCultureText("2026-02-03").ok());
}

}  // namespace
