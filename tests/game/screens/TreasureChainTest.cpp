/*
 * Takes TreasureChain through its period roll, its timer text and the claiming of its steps. The
 * chain keeps its step, header and end date in PlayerPrefs, so the tests write those keys directly
 * to start from a chosen point. restart() between an action and its checks shows that the next
 * launch reads the same state. Dates build on the fixture's clock, 29 December 2026 at 10:55, kept
 * in now_.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/screens/TreasureChain.h"
#include "tests/game/screens/StoreTest.h"

namespace {
using Outcome = StoreInventory::Outcome;
class TreasureChainTest : public StoreTest {};

// A snapshot of the five balances a step can credit, taken before and after a claim so that only
// the differences are judged. now() fills the members by position, so their order must match the
// order of the getters.
struct Balances {
    int coins, gems, blasts, boosts, boards;
    static Balances now() {
        return {PlayerData::Coins(), PlayerData::Gems(), PlayerData::DeathRocket(), PlayerData::SuperBoost(),
                PlayerData::Helmet()};
    }
};
}  // namespace

// Midnight of 29 December plus 20 days is 18 January. From 10:55 that leaves 19 days, 13 hours and
// 5 minutes, and the timer drops the minutes.
TEST_F(TreasureChainTest, FirstShowStartsAPeriodEndingTwentyDaysAfterTodaysMidnight) {
    ASSERT_TRUE(TreasureChain::RollPeriod(now_));
    restart();
    EXPECT_EQ(TreasureChain::EndDate(), DateTime(2027, 1, 18));
    EXPECT_EQ(TreasureChain::CurrentHeaderIndex(), 1);
    EXPECT_EQ(TreasureChain::CurrentIndex(), 0);
    EXPECT_EQ(TreasureChain::TimerText(TreasureChain::EndDate() - now_), "19d 13h");
    EXPECT_FALSE(TreasureChain::RollPeriod(now_)) << "the same period";
}

// Each period lasts 20 days. With the end on 29 December and a roll 25 days late, one period
// reaches only 18 January, before the 23rd, so a second is added: 7 February. For 3,650 days, 183
// periods make 3,660 days, which ends on 5 January 2037.
TEST_F(TreasureChainTest, PeriodRollMovesByWholePeriodsAndTheHeaderOnce) {
    const struct {
        int header, daysLate;
        DateTime end;
        int headerAfter;
    } cases[] = {
        {1, 25, DateTime(2027, 2, 7), 2},   // two periods on, header one on
        {2, 1, DateTime(2027, 1, 18), 0},    // past the last header: the first
        {0, 3650, DateTime(2037, 1, 5), 1},  // ten years away: computed, not walked
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::setInt(TreasureChain::HeaderKey, c.header);
        engine::PlayerPrefs::setString(TreasureChain::EndDateKey, GameClock::TicksText(DateTime(2026, 12, 29)));
        ASSERT_TRUE(TreasureChain::RollPeriod(DateTime(2026, 12, 29).AddDays(c.daysLate)));
        restart();
        EXPECT_EQ(TreasureChain::EndDate(), c.end) << c.daysLate;
        EXPECT_EQ(TreasureChain::CurrentHeaderIndex(), c.headerAfter) << c.daysLate;
    }
}

// The smaller unit is shown even at zero, and what lies below it is cut off, not rounded: 23:59:59
// stays 23h 59m.
TEST_F(TreasureChainTest, TimerShowsTheTwoLargestUnits) {
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan(0, 45, 0), "45m 0s"},
        {TimeSpan(0, 0, 59), "0m 59s"},
        {TimeSpan(1, 0, 0), "1h 0m"},
        {TimeSpan(23, 59, 59), "23h 59m"},
        {TimeSpan::FromDays(1) + TimeSpan(2, 30, 0), "1d 2h"},
    };
    for (const auto& c : cases) EXPECT_EQ(TreasureChain::TimerText(c.left), c.text);
}

// Steps 0 to 8 and round again from 3: each credits exactly its rewards, an advert step only
// once its advert paid.
TEST_F(TreasureChainTest, ChainCreditsEachStepAndLoopsFromTheFourth) {
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5};
    for (int step : order) {
        SCOPED_TRACE(step);
        ASSERT_EQ(TreasureChain::CurrentIndex(), step);
        const auto& reward = TreasureChain::Steps()[static_cast<size_t>(step)];
        if (!reward.free) {
            // The refused claim must also leave the chain on this step, or MarkOpened(step) on the
            // next line would be refused in turn.
            EXPECT_EQ(TreasureChain::Claim().outcome, Outcome::Refused) << "no advert watched";
            ASSERT_TRUE(TreasureChain::MarkOpened(step).done());
        }
        const Balances before = Balances::now();
        ASSERT_TRUE(TreasureChain::Claim().done());
        Balances gain{};
        for (const auto& r : reward.rewards) {
            // Indexed by the numeric value of the reward type, so this order has to follow that
            // enum. Adding instead of assigning keeps the sum right if a step lists the same type
            // twice.
            int* field[] = {&gain.coins, &gain.gems, &gain.blasts, &gain.boosts, &gain.boards};
            *field[static_cast<int>(r.type)] += r.amount;
        }
        const Balances after = Balances::now();
        EXPECT_EQ(after.coins - before.coins, gain.coins);
        EXPECT_EQ(after.gems - before.gems, gain.gems);
        EXPECT_EQ(after.blasts - before.blasts, gain.blasts);
        EXPECT_EQ(after.boosts - before.boosts, gain.boosts);
        EXPECT_EQ(after.boards - before.boards, gain.boards);
        if (gain.boards) {
            EXPECT_EQ(GameData::HelmetQuantity(), after.boards) << "the run state too";
        }
        restart();
    }
    // The loop takes its expected gains from Steps() itself and would not notice an edited amount;
    // this fixed total of 2,900, from an empty purse over twelve claims, does.
    EXPECT_EQ(PlayerData::Coins(), 500 + 300 + 400 + 1000 + 300 + 400);
}

// The advert paid, then a kill before the claim panel was closed: the step opens without
// another advert after the restart, and only for that step.
TEST_F(TreasureChainTest, WatchedAdvertSurvivesARestartAndBelongsToItsStep) {
    engine::PlayerPrefs::setInt(TreasureChain::IndexKey, 2);
    EXPECT_EQ(TreasureChain::MarkOpened(5).outcome, Outcome::Refused) << "not the step shown";
    ASSERT_TRUE(TreasureChain::MarkOpened(2).done());
    restart();
    EXPECT_TRUE(TreasureChain::CurrentStepOpened());
    ASSERT_TRUE(TreasureChain::Claim().done());
    EXPECT_EQ(TreasureChain::CurrentIndex(), 3);
    EXPECT_FALSE(TreasureChain::CurrentStepOpened());
    // The index is moved by hand to step 5, whose MarkOpened was refused above: neither that call
    // nor the mark spent on step 2 may open it.
    engine::PlayerPrefs::setInt(TreasureChain::IndexKey, 5);
    EXPECT_FALSE(TreasureChain::CurrentStepOpened()) << "the mark does not carry to the next advert step";
}

// The stored number is brought into 0 to 8 when read: 40 gives the last step and -3 the first. The
// bad value is also logged under its key.
TEST_F(TreasureChainTest, EditedStepOutsideTheChainReadsClamped) {
    engine::PlayerPrefs::setInt(TreasureChain::IndexKey, 40);
    EXPECT_EQ(TreasureChain::CurrentIndex(), 8);
    engine::PlayerPrefs::setInt(TreasureChain::IndexKey, -3);
    EXPECT_EQ(TreasureChain::CurrentIndex(), 0);
    EXPECT_TRUE(log_.contains("TreasureChainIndex"));
}
