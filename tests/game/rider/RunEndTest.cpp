// The run end's hand-over to the profile, the weekly best and the result screens.
#include <limits>

#include "game/profile/LeaderboardController.h"
#include "game/rider/RunEndHandOver.h"
#include "tests/game/rider/RecordingRunMenus.h"
#include "tests/game/profile/ProfileTest.h"

namespace {

// Ends runs against a profile file and checks what a later launch would read back. A test fills
// GameData with a run's results, calls the hand-over, then relaunches so that the values come from
// disk and not from memory. The same hand-over is checked for a quit from pause, and for the order
// in which it stacks the result screens.
class RunEndTest : public ProfileTest {
protected:
    // The base goes first because it provides file_. A fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        ProfileTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::open(file_).ok());
    }
    // Sets the run's results first, then closes the run before saving it, the order each test here
    // relies on.
    static void endRun(float score, int coins, int distance) {
        GameData::ScoreThisRun = score;
        GameData::CoinsCollectedOnRun = coins;
        GameData::DistanceThisRun = distance;
        RunEndHandOver::CloseRun();
        RunEndHandOver::SaveRun();
    }
};

}  // namespace

TEST_F(RunEndTest, TotalsBestsAndStocksAreOnDiskAfterTheRunEnds) {
    // The purse starts at 100 and ends at 140, while the lifetime total counts only the 40
    // collected.
    PlayerData::SetCoins(100);
    GameData::m_HelmetQuantity = 2;
    GameData::m_DeathRocketQuantity = 1;
    GameData::m_SuperBoostQuantity = 3;
    endRun(1234.7f, 40, 500);
    EXPECT_TRUE(GameData::HitHighscore);
    // 1234.7 loses its fraction and is not rounded up.
    EXPECT_EQ(GameData::BestScoreWeekly, 1234);

    relaunch();  // nothing in memory: only what the run end flushed
    EXPECT_EQ(PlayerData::Coins(), 140);
    EXPECT_EQ(PlayerData::TotalCoins(), 40);
    EXPECT_EQ(PlayerData::TotalDistance(), 500);
    EXPECT_EQ(PlayerData::MostCoins(), 40);
    EXPECT_EQ(PlayerData::FurthestDistance(), 500);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), 1);
    EXPECT_FLOAT_EQ(PlayerData::BestScore(), 1234.0f);  // stored whole
    EXPECT_EQ(LeaderboardController::WeekBestScore(), 1234);
    EXPECT_EQ(PlayerData::Helmet(), 2);
    EXPECT_EQ(PlayerData::DeathRocket(), 1);
    EXPECT_EQ(PlayerData::SuperBoost(), 3);

    // A poorer second run adds to the totals and leaves the bests alone.
    GameData::SavedNumberOfRuns = PlayerData::SavedNumberOfRuns();
    endRun(200.0f, 10, 100);
    EXPECT_FALSE(GameData::HitHighscore);
    relaunch();
    // 40 and 10 make 50, while the best single run stays at 40.
    EXPECT_EQ(PlayerData::TotalCoins(), 50);
    EXPECT_EQ(PlayerData::MostCoins(), 40);
    EXPECT_EQ(PlayerData::FurthestDistance(), 500);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), 2);
    EXPECT_EQ(LeaderboardController::WeekBestScore(), 1234);
}

// A profile at the top of a counter wrapped to a large negative number at the next run end.
TEST_F(RunEndTest, CountersStopAtTheTopInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<int>::max();
    const struct {
        const char* label;
        void (*store)(int);
        int (*read)();
    } counters[] = {
        {"coins", PlayerData::SetCoins, PlayerData::Coins},
        {"total coins", PlayerData::SetTotalCoins, PlayerData::TotalCoins},
        {"total distance", PlayerData::SetTotalDistance, PlayerData::TotalDistance},
        {"finished runs", PlayerData::SetSavedNumberOfRuns, PlayerData::SavedNumberOfRuns},
    };
    // Five below the top, so 40 coins or 500 metres would overflow an int if simply added.
    for (const auto& c : counters) c.store(kTop - 5);
    // A run end adds just one run, which five below would not overflow, so the count in memory
    // starts at the very top.
    GameData::SavedNumberOfRuns = kTop;
    endRun(10.0f, 40, 500);
    relaunch();
    for (const auto& c : counters) EXPECT_EQ(c.read(), kTop) << c.label;
}

TEST_F(RunEndTest, QuitFromPauseFlushesStocksButRecordsNoResult) {
    GameData::m_HelmetQuantity = 4;
    // A score that would be a best on this empty profile, so the 0 read back shows that quitting
    // did not record it.
    GameData::ScoreThisRun = 999.0f;
    RunEndHandOver::QuitFromPause();
    relaunch();
    EXPECT_EQ(PlayerData::Helmet(), 4);
    EXPECT_FLOAT_EQ(PlayerData::BestScore(), 0.0f);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), 0);
}

TEST_F(RunEndTest, ResultScreensAreStackedSoTheHighScoreShowsFirst) {
    using S = RunMenus::Screen;
    struct Case {
        bool mystery, highscore;
        std::vector<S> stack;
    };
    // The screen pushed last lies on top: with both flags set the player sees the high score, then
    // the mystery card, then the death screen.
    for (const Case& c : {Case{false, false, {S::Death}}, Case{true, true, {S::Death, S::MysteryCard, S::Highscore}},
                          Case{false, true, {S::Death, S::Highscore}}}) {
        // A new recorder for each case, so screens from the previous one do not remain in the
        // stack.
        RecordingRunMenus menus;
        GameData::GotMysteryBoxThisRun = c.mystery;
        GameData::HitHighscore = c.highscore;
        RunEndHandOver::StackResultScreens(menus);
        EXPECT_EQ(menus.stack, c.stack);
        EXPECT_TRUE(menus.shown);
        // Stacking uses up the mystery box flag, so the same box is not shown again after the next
        // run.
        EXPECT_FALSE(GameData::GotMysteryBoxThisRun);
    }
}
