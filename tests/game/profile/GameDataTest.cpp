/*
 * Exercises the static state of a run: the score multiplier, the coin, score and distance
 * counters, the consumable stocks and the seasonal window. The tests write the fields they depend
 * on, call a method, then read back the fields, the stored profile or the progress of a mission
 * installed by useSetWith. Two resets are told apart: ResetData prepares a new run by clearing
 * some fields, loading others from the profile and leaving the rest, while Reset returns fields to
 * their first values.
 */
#include <limits>
#include <string>
#include <vector>

#include "tests/game/profile/ProfileTest.h"

using MT = Mission::Type;

namespace {

class GameDataTest : public ProfileTest {};

}  // namespace

// The sum comes before the product: (inner + rank) * pickup. The row {1, 3, 2} gives (1 + 3) * 2 =
// 8, and 4 when the pickup factor is left out.
TEST_F(GameDataTest, ScoreMultiplierIsInnerPlusRankTimesPickup) {
    const struct {
        int inner, rank, pickup, expected, noDouble;
    } cases[] = {
        {1, 0, 1, 1, 1}, {1, 3, 1, 4, 4}, {1, 3, 2, 8, 4}, {2, 0, 2, 4, 2}, {1, 35, 2, 72, 36},
    };
    for (const auto& c : cases) {
        GameData::InnerScoreMultiplier = c.inner;
        GameData::PickupMultipier = c.pickup;
        MissionRank::SetCurrentRankMultiplier(c.rank);
        EXPECT_EQ(GameData::ScoreMultiplier(), c.expected) << c.inner << "+" << c.rank << " x" << c.pickup;
        EXPECT_EQ(GameData::ScoreMultipluerNoDouble(), c.noDouble);
    }
    // The rank multiplier lives in the stored preferences, so wiping them takes it back to 0 and
    // leaves (1 + 0) * 1 = 1. The other two factors are plain fields and have to be set by hand.
    engine::PlayerPrefs::deleteAll();
    GameData::PickupMultipier = 1;
    GameData::InnerScoreMultiplier = 1;
    EXPECT_EQ(GameData::ScoreMultiplier(), 1) << "a fresh profile has rank multiplier 0";
}

TEST_F(GameDataTest, ResetDataPutsTheRunBackAndLeavesTheRest) {
    // Neighbouring values differ, so a level or stock loaded into the wrong field shows up in the
    // checks below.
    PlayerData::SetMagnet(2);
    PlayerData::SetDoubleJump(3);
    PlayerData::SetScoreDoubler(4);
    PlayerData::SetGlider(5);
    PlayerData::SetHelmet(7);
    PlayerData::SetSuperBoost(1);
    PlayerData::SetDeathRocket(2);
    PlayerData::SetSavedNumberOfRuns(11);
    // The load drops the fraction: 1234.9 comes back as 1234, not rounded up to 1235.
    PlayerData::SetBestScore(1234.9f);
    // The reset turns this stored count into the flag HasDoubleCoinsUpgrade.
    PlayerData::SetCoinDoubler(1);
    PlayerData::SetCharacterSelected(4);  // a rider with one free revive

    // A finished run's leftovers, and fields the reset must not touch.
    GameData::inCutscene = true;
    GameData::HitHighscore = true;
    GameData::ScoreThisRun = 900;
    GameData::CoinsCollectedOnRun = 40;
    GameData::CoinHUDString = "40";
    GameData::CoinsMissed = 3;
    GameData::ResurrectionsThisRun = 1;
    GameData::powerupsCollected = 6;
    GameData::DistanceThisRun = 500;
    GameData::MysteryBoxChance = 12;
    GameData::tileOffsetY = -20;
    GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = GameData::SpawnBoostTiles = true;
    GameData::UnlockedSanta = true;
    GameData::timeRunning = 88;
    GameData::PlayerRunSpeed = 0.7f;
    GameData::DoubleJumpTimeRemaining = 4;
    GameData::InnerScoreMultiplier = 3;
    GameData::PickupMultipier = 2;
    GameData::CoinMultiplier = 2;
    GameData::BestScoreWeekly = 55;

    GameData::ResetData();

    EXPECT_FALSE(GameData::inCutscene);
    EXPECT_FALSE(GameData::HitHighscore);
    EXPECT_EQ(GameData::ScoreThisRun, 0);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    EXPECT_EQ(GameData::CoinHUDString, "0");
    EXPECT_EQ(GameData::CoinsMissed, 0);
    EXPECT_EQ(GameData::ResurrectionsThisRun, 0);
    EXPECT_EQ(GameData::powerupsCollected, 0);
    EXPECT_EQ(GameData::DistanceThisRun, 0);
    EXPECT_EQ(GameData::MysteryBoxChance, 0);
    EXPECT_EQ(GameData::tileOffsetY, 0);
    EXPECT_FALSE(GameData::SpawnFlightTiles || GameData::SpawnFlightTiles2 || GameData::SpawnBoostTiles);
    EXPECT_FALSE(GameData::UnlockedSanta);
    EXPECT_EQ(GameData::timeRunning, 0);
    // Unlike the counters above, the cooldown is set to a starting value of 4 and not to 0.
    EXPECT_EQ(GameData::ResurrectionCooldownLeft, 4);
    // The leftover 0.7 must not carry over, or the next run would begin at the speed the last one
    // reached.
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.4f);
    EXPECT_FLOAT_EQ(GameData::PlayerSpawnSpeed, 0.4f);
    EXPECT_TRUE(GameData::HasDoubleCoinsUpgrade);
    EXPECT_EQ(GameData::freeRevivesLeft, 1);

    // Loaded from the profile.
    EXPECT_EQ(GameData::MagnetLevel, 2);
    EXPECT_EQ(GameData::DoubleJumpLevel, 3);
    EXPECT_EQ(GameData::ScoreDoublerLevel, 4);
    EXPECT_EQ(GameData::GliderLevel, 5);
    EXPECT_EQ(GameData::HelmetQuantity(), 7);
    EXPECT_EQ(GameData::SuperBoostQuantity(), 1);
    EXPECT_EQ(GameData::DeathRocketQuantity(), 2);
    EXPECT_EQ(GameData::SavedNumberOfRuns, 11);
    EXPECT_EQ(GameData::BestScore, 1234);

    // Kept from run to run.
    EXPECT_EQ(GameData::DoubleJumpTimeRemaining, 4);
    EXPECT_EQ(GameData::InnerScoreMultiplier, 3);
    EXPECT_EQ(GameData::PickupMultipier, 2);
    EXPECT_EQ(GameData::CoinMultiplier, 2);
    EXPECT_EQ(GameData::BestScoreWeekly, 55);
}

// An id without a row, here 999, falls back to the front of the character list, so the revives
// come from that row and the leftover 5 is overwritten.
TEST_F(GameDataTest, ResetDataWithAnUnknownRiderUsesTheFirstRow) {
    PlayerData::SetCharacterSelected(999);
    GameData::freeRevivesLeft = 5;
    GameData::ResetData();
    EXPECT_EQ(GameData::freeRevivesLeft, CharacterData::characterDataList.front().freeRevives);
}

TEST_F(GameDataTest, ResetPutsEveryFieldBackToItsFirstValue) {
    GameData::GameState = GameState::Death;
    GameData::deltaTime = 0.016f;
    GameData::MagnetTimeRemaining = 3;
    GameData::DoubleJumpTimeRemaining = 3;
    GameData::CanUseHelmet = false;
    GameData::m_HelmetQuantity = 4;
    GameData::TileSpawnList.resize(3);
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    GameData::PlayerPosition = {1, 2, 3};
    GameData::ThemeChangeTimer = 2;
    GameData::Reset();
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_FLOAT_EQ(GameData::deltaTime, 0.2f);
    // The two timers start at different negative values, not at 0. ResetData, in contrast, leaves
    // DoubleJumpTimeRemaining as it finds it.
    EXPECT_EQ(GameData::MagnetTimeRemaining, -10000);
    EXPECT_EQ(GameData::DoubleJumpTimeRemaining, -1000);
    EXPECT_TRUE(GameData::CanUseHelmet);
    EXPECT_EQ(GameData::m_HelmetQuantity, 0);
    EXPECT_TRUE(GameData::TileSpawnList.empty());
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
    EXPECT_EQ(GameData::PlayerPosition, glm::vec3(0.0f));
    EXPECT_EQ(GameData::ThemeChangeTimer, 30);
    // Compared with the configured minimum and not with a literal, so the check follows the
    // configuration.
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, NorvashRemoteConfig::MinSpeed());
    EXPECT_EQ(GameData::CoinHUDString, "");
}

// The coins added are coins * (2 with the doubler, else 1) * multiplier: one coin with the doubler
// and a multiplier of 2 gives 4, two coins at a multiplier of 3 give 6. Missions are credited with
// that product, not with the number of coins picked up.
TEST_F(GameDataTest, CoinsOfTheRunAreDoubledMultipliedAndReported) {
    const struct {
        bool doubler;
        int multiplier;
        bool magnet, flying;
        int coins, added;
    } cases[] = {
        {false, 1, false, false, 1, 1},
        {true, 2, false, false, 1, 4},
        {true, 2, true, true, 1, 4},
        {false, 3, true, false, 2, 6},
    };
    // Each mission kind lives in its own set; run every case once per kind.
    for (MT kind : {MT::CollectCoins, MT::CollectCoinsWithMagnets, MT::CollectCoinsWhenFlying}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(int(kind)) + ", " + std::to_string(c.coins) + " coins");
            // Installed again for each row because progress accumulates, while the expectation
            // below is for this row's coins alone.
            Mission& mission = useSetWith(kind);
            GameData::CoinsCollectedOnRun = 0;
            GameData::HasDoubleCoinsUpgrade = c.doubler;
            GameData::CoinMultiplier = c.multiplier;
            GameData::MagnetTimeRemaining = c.magnet ? 2.0f : 0.0f;  // exactly 0 is off
            // The flag is copied into the lambda, so the stored hook keeps no reference to the
            // table row.
            ProgressLinks::RiderIsFlying = [f = c.flying] { return f; };
            GameData::AddCoinsToRun(c.coins);
            EXPECT_EQ(GameData::CoinsCollectedOnRun, c.added);
            // The plain kind counts every pickup; the other two need their condition to hold when
            // the coins arrive. The last row, magnet on and not flying, gives 6 for the magnet
            // kind and 0 for the flying kind.
            const bool counts = kind == MT::CollectCoins || (kind == MT::CollectCoinsWithMagnets && c.magnet) ||
                                (kind == MT::CollectCoinsWhenFlying && c.flying);
            EXPECT_FLOAT_EQ(mission.Progress(), counts ? float(c.added) : 0.0f);
        }
    }
    // No rider: treated as running, so no flying coins.
    Mission& flying = useSetWith(MT::CollectCoinsWhenFlying);
    ProgressLinks::RiderIsFlying = nullptr;
    GameData::AddCoinsToRun(1);
    EXPECT_FLOAT_EQ(flying.Progress(), 0.0f);
}

// A run's coins and distance stop at the top of their range instead of wrapping negative.
TEST_F(GameDataTest, RunCountersStopAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // There is room for one more coin and five arrive. A plain int addition would overflow, which
    // is undefined behaviour in C++, so the sum has to be limited before it is stored.
    GameData::CoinsCollectedOnRun = kTop - 1;
    GameData::AddCoinsToRun(5);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, kTop);
    GameData::DistanceThisRun = kTop - 2;
    GameData::AddDistanceToRun(10);
    EXPECT_EQ(GameData::DistanceThisRun, kTop);
}

TEST_F(GameDataTest, ScoreOfTheRunIsReportedWithTheMultiplierOnlyWhileItsTimerRuns) {
    for (MT kind : {MT::ScorePoints, MT::ScorePointsWithScoreMultiplier}) {
        Mission& mission = useSetWith(kind);
        GameData::ScoreThisRun = 0;
        GameData::ScoreMultiplierTimeRemaining = 0.0f;
        GameData::AddScoreToRun(10.5f);
        GameData::ScoreMultiplierTimeRemaining = 0.1f;
        GameData::AddScoreToRun(4.0f);
        EXPECT_TRUE(GameData::ScoreChanged);
        EXPECT_FLOAT_EQ(GameData::ScoreThisRun, 14.5f);
        EXPECT_FLOAT_EQ(mission.Progress(), kind == MT::ScorePoints ? 14.5f : 4.0f);
    }
    // The distance is still 0 here, so 25 + 7 gives 32: the method adds to the total and does not
    // replace it.
    GameData::AddDistanceToRun(25);
    GameData::AddDistanceToRun(7);
    EXPECT_EQ(GameData::DistanceThisRun, 32);
}

// Each setter compares the new stock with the old one, and only a drop counts as use. The profile
// counts how many different kinds have been used, not how many items.
TEST_F(GameDataTest, ALowerStockMarksTheConsumableUsedAndTheThirdKindReportsOnce) {
    GameData::SetHelmetQuantity(3);
    GameData::SetHelmetQuantity(3);
    GameData::SetHelmetQuantity(5);
    EXPECT_FALSE(PlayerData::HelmetUsed()) << "a rise or an equal stock is no use";

    // Rocket 2 to 1 and boost 1 to 0 are the first drops of two kinds, so the counter reaches 2
    // and nothing is reported yet.
    GameData::SetDeathRocketQuantity(2);
    GameData::SetDeathRocketQuantity(1);
    GameData::SetSuperBoostQuantity(1);
    GameData::SetSuperBoostQuantity(0);
    EXPECT_TRUE(PlayerData::DeathRocketUsed());
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 2);
    EXPECT_FALSE(log_.contains("FEED"));

    // Cleared so that a FEED entry found below can only come from the next call.
    log_.clear();
    GameData::SetHelmetQuantity(4);  // the third kind: reported at once, the counter moves past 3
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 4);
    EXPECT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 4);
    EXPECT_TRUE(log_.contains("FEED"));

    log_.clear();
    // A drop from 4 to 2, but of a kind already counted, so the counter stays at 4. The boost
    // stock below is already 0, which makes that call an equal stock and no use.
    GameData::SetHelmetQuantity(2);
    GameData::SetSuperBoostQuantity(0);
    EXPECT_FALSE(log_.contains("FEED")) << "reported once for the profile's life";
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 4);
}

TEST_F(GameDataTest, LoadingStoredStocksIsNoUseAndANegativeStockReadsAsNone) {
    // The run's counts above what the profile now holds (stocks spent or saved elsewhere).
    GameData::SetHelmetQuantity(5);
    GameData::SetSuperBoostQuantity(5);
    GameData::SetDeathRocketQuantity(5);
    PlayerData::SetHelmet(1);
    PlayerData::SetSuperBoost(-3);
    PlayerData::SetDeathRocket(0);
    // Seen as ordinary stock changes, these loads would be three drops from 5, to 1, 0 and 0, and
    // would mark all three kinds used and send the report. Loading therefore has to replace the
    // stocks without that marking.
    GameData::ResetData();
    EXPECT_EQ(GameData::HelmetQuantity(), 1);
    EXPECT_EQ(GameData::SuperBoostQuantity(), 0);
    EXPECT_EQ(GameData::DeathRocketQuantity(), 0);
    EXPECT_FALSE(PlayerData::HelmetUsed());
    EXPECT_FALSE(PlayerData::SuperBoostUsed());
    EXPECT_FALSE(PlayerData::DeathRocketUsed());
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 0);
    EXPECT_FALSE(log_.contains("FEED"));
}

// Days left are whole days until 5 January 2017 at 00:00, and 0 outside the window. From 1
// November that is 30 + 31 + 4 = 65; from 25 December 18:00 it is 10 days and 6 hours, cut to 10.
// One second past the end is already outside, and the same season in another year does not count.
TEST_F(GameDataTest, SeasonalWindowIncludesBothEnds) {
    const struct {
        DateTime when;
        bool inside;
        int daysLeft;
    } cases[] = {
        {DateTime(2016, 10, 31, 23, 59, 59), false, 0},
        {DateTime(2016, 11, 1), true, 65},
        {DateTime(2016, 12, 25, 18, 0, 0), true, 10},
        {DateTime(2017, 1, 5), true, 0},
        {DateTime(2017, 1, 5, 0, 0, 1), false, 0},
        {DateTime(2026, 12, 20), false, 0},
    };
    for (const auto& c : cases) {
        // The window is judged against this field, so no clock has to be pinned.
        GameData::checkdate = c.when;
        EXPECT_EQ(GameData::ChristmasTime(), c.inside) << c.when.Ticks();
        EXPECT_EQ(GameData::DaysRemainOfChristmas(), c.daysLeft) << c.when.Ticks();
    }
}

TEST_F(GameDataTest, SharedWaitsHaveTheirDurations) {
    EXPECT_FLOAT_EQ(GameData::waitForPointOne.seconds, 0.1f);
    EXPECT_FLOAT_EQ(GameData::waitForPointFive.seconds, 0.5f);
    EXPECT_FLOAT_EQ(GameData::waitForTen.seconds, 10.0f);
}
