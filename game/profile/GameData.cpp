/*
 * Keeps the static run record in step with the saved profile and passes what happens on a run to
 * missions and achievements. ResetData prepares a run: it copies levels, stocks and best score in
 * through LoadSavedData, then clears the run's counters. During the run the Add methods raise the
 * totals and report mission progress, while the quantity setters treat a falling stock as a use.
 * Reset works on the record alone and restores first-use values without loading the profile.
 */
#include "game/profile/GameData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/profile/Achievements.h"
#include "game/profile/CharacterData.h"
#include "game/profile/Mission.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProgressLinks.h"
#include "game/profile/Saturating.h"

using Kind = Mission::Type;

// Both ends count, but enddate is midnight at the start of 5 January, so the last full day is 4
// January. The answer rests on the stamped checkdate and does not change as time passes during
// play.
bool GameData::ChristmasTime() { return checkdate >= startdate && checkdate <= enddate; }

// Counts whole days and drops the rest: at 18:00 on 3 January 30 hours remain, which gives 1.
// During the last day the result is 0 although ChristmasTime is still true, so 0 alone does not
// mean the season is over.
int GameData::DaysRemainOfChristmas() {
    if (!ChristmasTime()) return 0;
    return static_cast<int>((enddate - checkdate).Ticks() / TimeSpan::TicksPerDay);
}

// The pickup factor also multiplies the rank part: inner 1, rank 4 and pickup 2 give 10, not 6.
int GameData::ScoreMultiplier() {
    return (InnerScoreMultiplier + ProgressLinks::RankMultiplier()) * PickupMultipier;
}
// Stores the inner part only; rank and pickup are applied on reading. Setting 3 with rank 2 and
// pickup 2 therefore reads back as 10.
void GameData::SetScoreMultiplier(int value) { InnerScoreMultiplier = value; }
int GameData::ScoreMultipluerNoDouble() { return InnerScoreMultiplier + ProgressLinks::RankMultiplier(); }
void GameData::SetScoreMultipluerNoDouble(int value) { InnerScoreMultiplier = value; }

namespace {

// After the third distinct kind has been used, the one "use them all" report is made and the
// counter moves past 3 so it is never made again.
void reportAllConsumablesUsed(bool logFeed) {
    // The setters mark their kind as used before calling this, so the use that completes the set
    // can be seen here.
    if (PlayerData::LocalNumDiffConsumablesUsed() != 3) return;
    if (logFeed) engine::Log::info("FEED");
    Achievements::AddProgressToAchievements(AchievementType::UseAllConsumables, 1);
    PlayerData::SetNumDiffConsumablesUsed(4);
}

}  // namespace

// Compares before storing, because the old count is what shows a use. Going from 3 to 2 marks one,
// while 2 to 2 or 2 to 5 marks nothing, so a purchase can go through here too.
void GameData::SetHelmetQuantity(int value) {
    if (value < m_HelmetQuantity) {
        PlayerData::SetHelmetUsed(true);
        reportAllConsumablesUsed(true);
    }
    m_HelmetQuantity = value;
}

void GameData::SetSuperBoostQuantity(int value) {
    if (value < m_SuperBoostQuantity) {
        PlayerData::SetSuperBoostUsed(true);
        reportAllConsumablesUsed(true);
    }
    m_SuperBoostQuantity = value;
}

void GameData::SetDeathRocketQuantity(int value) {
    if (value < m_DeathRocketQuantity) {
        PlayerData::SetDeathRocketUsed(true);
        // False leaves out only the log line; the achievement is still reported.
        reportAllConsumablesUsed(false);
    }
    m_DeathRocketQuantity = value;
}

// Overwrites the run's copies, so stock changes not yet saved to the profile are lost when this is
// called.
void GameData::LoadSavedData() {
    SavedNumberOfRuns = PlayerData::SavedNumberOfRuns();
    MagnetLevel = PlayerData::Magnet();
    DoubleJumpLevel = PlayerData::DoubleJump();
    ScoreDoublerLevel = PlayerData::ScoreDoubler();
    GliderLevel = PlayerData::Glider();
    // Copying the stocks into the run is no use of them: the setters would count a smaller
    // stock as one (a flag and the use-all report). A stock below 0 only comes from an
    // edited save and reads as none.
    m_HelmetQuantity = std::max(0, PlayerData::Helmet());
    m_SuperBoostQuantity = std::max(0, PlayerData::SuperBoost());
    m_DeathRocketQuantity = std::max(0, PlayerData::DeathRocket());
    BestScore = static_cast<int>(PlayerData::BestScore());  // already whole and in range
}

// Clears the run's counters but leaves the power-up timers and the score and coin multipliers
// alone; Reset is the one that restores those.
void GameData::ResetData() {
    inCutscene = false;
    LoadSavedData();
    HitHighscore = false;
    ScoreThisRun = 0.0f;
    ScoreCoinMultiplier = 0;
    CoinsCollectedOnRun = 0;
    CoinHUDString.clear();  // then "0"; assigning the literal trips a false GCC 12 -Wrestrict
    CoinHUDString.push_back('0');
    CoinsSpawned = 0;
    CoinsMissed = 0;
    ResurrectionsThisRun = 0;
    powerupsCollected = 0;
    // A run left from the pause menu never reaches the result screens that would clear it;
    // its box is given up with its coins and score.
    GotMysteryBoxThisRun = false;
    HasPostedToFacebook = false;
    HasPostedToTwitter = false;
    HasSeenDeathScreenThisRun = false;
    // Read once here, so a doubler bought during a run counts from the next ResetData.
    HasDoubleCoinsUpgrade = PlayerData::CoinDoubler() == 1;
    PlayerRunSpeed = NorvashRemoteConfig::MinSpeed();
    PlayerSpawnSpeed = NorvashRemoteConfig::MinSpeed();
    MysteryBoxChance = 0.0f;
    DistanceThisRun = 0;
    ResurrectionCooldownLeft = 4.0f;
    tileOffsetY = 0.0f;
    SpawnFlightTiles = false;
    SpawnFlightTiles2 = false;
    SpawnBoostTiles = false;
    UnlockedSanta = false;
    timeRunning = 0.0f;
    // Taken from the character selected in the profile at this moment; a later change of selection
    // does not alter the run's allowance.
    freeRevivesLeft = CharacterData::GetDataForID(PlayerData::CharacterSelected()).freeRevives;
}

// The missions receive the multiplied amount: 5 coins with the upgrade and a CoinMultiplier of 2
// count as 20. The conditions below are independent, so one pickup under a magnet while flying
// advances three mission kinds.
void GameData::AddCoinsToRun(int coins) {
    int c = HasDoubleCoinsUpgrade ? coins * 2 : coins;
    c *= CoinMultiplier;
    CoinsCollectedOnRun = Saturating::Add(CoinsCollectedOnRun, c);
    Mission::AddProgressToMissions(Kind::CollectCoins, static_cast<float>(c));
    if (MagnetTimeRemaining > 0.0f) Mission::AddProgressToMissions(Kind::CollectCoinsWithMagnets, static_cast<float>(c));
    if (ProgressLinks::IsRiderFlying()) Mission::AddProgressToMissions(Kind::CollectCoinsWhenFlying, static_cast<float>(c));
}

// Takes the score as given and applies no multiplier, so a caller that wants ScoreMultiplier must
// include it beforehand.
void GameData::AddScoreToRun(float score) {
    ScoreChanged = true;
    ScoreThisRun += score;
    Mission::AddProgressToMissions(Kind::ScorePoints, score);
    if (ScoreMultiplierTimeRemaining > 0.0f) Mission::AddProgressToMissions(Kind::ScorePointsWithScoreMultiplier, score);
}

// The saturating sum stops at the int limit, so a huge distance does not wrap to a negative one.
void GameData::AddDistanceToRun(int dist) { DistanceThisRun = Saturating::Add(DistanceThisRun, dist); }

// Repeats the header's initial values by hand, so a new mutable field must be added here as well
// or it carries over from one test to the next.
void GameData::Reset() {
    // The leading colons are needed because the member GameState hides the enum of the same name
    // inside the class.
    GameState = ::GameState::MainMenu;
    deltaTime = 0.2f;
    timeRunning = 0.0f;
    IsPaused = false;
    inCutscene = false;
    JustRun = false;
    SavedNumberOfRuns = 0;

    ScoreThisRun = 0.0f;
    ScoreChanged = false;
    HitHighscore = false;
    BestScore = 0;
    BestScoreWeekly = 0;
    CoinsCollectedOnRun = 0;
    // Empty, as at first use; the text "0" appears only with ResetData.
    CoinHUDString.clear();
    CoinsMissed = 0;
    DistanceThisRun = 0;
    powerupsCollected = 0;
    GotMysteryBoxThisRun = false;
    UnlockedSanta = false;
    ResurrectionsThisRun = 0;
    BoughtResurrectionsThisRun = 0;
    freeRevivesLeft = 0;

    InnerScoreMultiplier = 1;
    PickupMultipier = 1;
    CoinMultiplier = 1;
    HasDoubleCoinsUpgrade = false;

    HelmetTimeRemaining = 0.0f;
    // Far below 0 means switched off, since a timer counts as on only above 0.
    MagnetTimeRemaining = -10000.0f;
    CoinMultiplierTimeRemaining = -10000.0f;
    ScoreMultiplierTimeRemaining = -10000.0f;
    DoubleJumpTimeRemaining = -1000.0f;
    IsSuperBoosting = false;
    ShouldDeathRocket = false;
    CanUseHelmet = true;
    IsResurrectionActive = false;
    IsSuperResurrectionActive = false;
    ResurrectionTimeLeft = 0.0f;
    ResurrectionCooldownLeft = 0.0f;
    GliderPower = 0.0f;
    BaseGlider = 5.0f;
    CanUpdateGlider = true;
    HelicopterMod = 1.0f;
    IsInvincible = false;
    // Written directly, because the setters would take the drop to 0 as a use and mark it in the
    // profile.
    m_HelmetQuantity = 0;
    m_SuperBoostQuantity = 0;
    m_DeathRocketQuantity = 0;

    GliderLevel = 0;
    MagnetLevel = 0;
    DoubleJumpLevel = 0;
    ScoreDoublerLevel = 0;

    // Gives up this record's share of the cell; it is freed once no other owner holds it.
    PlayerCurrentCell = nullptr;
    PlayerTimer = 0.0f;
    PlayerPosition = glm::vec3(0.0f);
    PlayerRunSpeed = NorvashRemoteConfig::MinSpeed();
    PlayerSpawnSpeed = NorvashRemoteConfig::MinSpeed();
    MysteryBoxChance = 0.0f;
    TileSpawnList.clear();
    CurrentTheme = enCellTheme::NewYork;
    CurrentSubTheme = enCellSubTheme::City;
    tileOffsetY = 0.0f;
    SpawnFlightTiles = false;
    SpawnFlightTiles2 = false;
    SpawnBoostTiles = false;
    TutorialSpeed = 1.0f;
    UpdateTimeMultiplier = 1.0f;

    currentBikeCostume = 0;
    characterUsedOnRun = 0;
    bikeUsedOnRun = 0;
    bikeCostumeUsedOnRun = 0;
    OptionSensitivity = 0.0f;
    OptionMusicVolume = 0.0f;
    OptionSoundVolume = 0.0f;

    TimeSinceLastAd = 0.0f;
    JustShownAd = false;

    NumberOfRuns = 0;
    CoinsMostCollectedOnRun = 0;
    CoinsSpawned = 0;
    DistanceMostRun = 0;
    DistanceTotalRun = 0;
    ScoreCoinMultiplier = 0;
    CanUseResurrection = true;
    IsSprinting = false;
    ResurrectionTime = 0.0f;
    MovingBackBarDown = false;
    DeathReason.clear();
    HasSeenDeathScreenThisRun = false;
    HasPostedToFacebook = false;
    HasPostedToTwitter = false;
    DebuggingCamera = false;
    ThemeChangeTimer = 30.0f;
    // Reads DateTime directly and not GameClock, so a day set through GameClock does not move the
    // seasonal window; assign checkdate to test it.
    checkdate = DateTime::Now();
}
