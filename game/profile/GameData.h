#pragma once
// The one static record of the current run and of the few process-wide values the runtime
// shares. Fields are read and written directly by name; ResetData puts the per-run part back
// at the start of every run, Reset puts everything back to its first-use value (tests).
//
// Sections: shared waits | state and clock | score, coins, distance | multipliers |
// power-ups and revive | upgrade levels | rider, track, speed | selections and options |
// adverts | kept fields and the seasonal window | operations
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Routine.h"
#include "game/foundation/DateTime.h"
#include "game/profile/GameState.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/track/enCellSubTheme.h"
#include "game/track/enCellTheme.h"

class KTTile;
struct stCell;

class GameData {
public:
    // --- shared waits, made once and shared by every routine that waits that long ---
    static inline const engine::WaitSeconds waitForPointOne{0.1f};
    static inline const engine::WaitSeconds waitForPointTwo{0.2f};
    static inline const engine::WaitSeconds waitForPointThree{0.3f};
    static inline const engine::WaitSeconds waitForPointFour{0.4f};
    static inline const engine::WaitSeconds waitForPointFive{0.5f};
    static inline const engine::WaitSeconds waitForOne{1.0f};
    static inline const engine::WaitSeconds waitForTwo{2.0f};
    static inline const engine::WaitSeconds waitForFive{5.0f};
    static inline const engine::WaitSeconds waitForTen{10.0f};

    // --- state and clock (seconds) ---
    static inline ::GameState GameState = ::GameState::MainMenu;
    static inline float deltaTime = 0.2f;  // the frame time every runtime part uses
    static inline float timeRunning = 0.0f;
    static inline bool IsPaused = false;  // never set: pausing goes through GameState::Pause
    static inline bool inCutscene = false;
    static inline bool JustRun = false;
    static inline int SavedNumberOfRuns = 0;

    // --- score, coins and distance of the run ---
    static inline float ScoreThisRun = 0.0f;
    static inline bool ScoreChanged = false;
    static inline bool HitHighscore = false;
    static inline int BestScore = 0;
    static inline int BestScoreWeekly = 0;
    static inline int CoinsCollectedOnRun = 0;
    static inline std::string CoinHUDString;
    static inline int CoinsMissed = 0;
    static inline int DistanceThisRun = 0;  // metres
    static inline int powerupsCollected = 0;
    static inline bool GotMysteryBoxThisRun = false;
    static inline bool UnlockedSanta = false;
    static inline int ResurrectionsThisRun = 0;
    static inline int BoughtResurrectionsThisRun = 0;
    static inline int freeRevivesLeft = 0;

    // --- multipliers ---
    static inline int InnerScoreMultiplier = 1;
    static inline int PickupMultipier = 1;
    static inline int CoinMultiplier = 1;
    static inline bool HasDoubleCoinsUpgrade = false;

    // --- power-ups, consumables and revive (a timer counts as on only above 0) ---
    static inline float HelmetTimeRemaining = 0.0f;
    static inline float MagnetTimeRemaining = -10000.0f;
    static inline float CoinMultiplierTimeRemaining = -10000.0f;
    static inline float ScoreMultiplierTimeRemaining = -10000.0f;
    static inline float DoubleJumpTimeRemaining = -1000.0f;
    static inline bool IsSuperBoosting = false;
    static inline bool ShouldDeathRocket = false;
    static inline bool CanUseHelmet = true;
    static inline bool IsResurrectionActive = false;
    static inline bool IsSuperResurrectionActive = false;
    static inline float ResurrectionTimeLeft = 0.0f;
    static inline float ResurrectionCooldownLeft = 0.0f;
    static inline float GliderPower = 0.0f;  // +0.0625 a tap
    static inline float BaseGlider = 5.0f;   // seconds
    static inline bool CanUpdateGlider = true;
    static inline float HelicopterMod = 1.0f;  // 0.2 in the helicopter
    static inline bool IsInvincible = false;
    // Written through their setters in play, which count a drop as a use; loading the
    // profile's stocks writes them directly.
    static inline int m_HelmetQuantity = 0;
    static inline int m_SuperBoostQuantity = 0;
    static inline int m_DeathRocketQuantity = 0;

    // --- upgrade levels, 0 to 7, copies of the profile's ---
    static inline int GliderLevel = 0;
    static inline int MagnetLevel = 0;
    static inline int DoubleJumpLevel = 0;
    static inline int ScoreDoublerLevel = 0;

    // --- rider, track and speed ---
    // Shared: a cell released behind the rider stays a valid (empty) object while named here.
    static inline std::shared_ptr<stCell> PlayerCurrentCell;
    static inline float PlayerTimer = 0.0f;  // 0..1 through PlayerCurrentCell
    static inline glm::vec3 PlayerPosition{0.0f};
    static inline float PlayerRunSpeed = NorvashRemoteConfig::MinSpeed();
    static inline float PlayerSpawnSpeed = NorvashRemoteConfig::MinSpeed();
    static inline float MysteryBoxChance = 0.0f;  // percent, 0..30
    static inline std::vector<std::shared_ptr<KTTile>> TileSpawnList;
    static inline enCellTheme CurrentTheme = enCellTheme::NewYork;
    static inline enCellSubTheme CurrentSubTheme = enCellSubTheme::City;
    static inline float tileOffsetY = 0.0f;
    static inline bool SpawnFlightTiles = false;
    static inline bool SpawnFlightTiles2 = false;
    static inline bool SpawnBoostTiles = false;
    static inline float TutorialSpeed = 1.0f;
    static inline float UpdateTimeMultiplier = 1.0f;

    // --- selections used on the run and options ---
    static inline int currentBikeCostume = 0;
    static inline int characterUsedOnRun = 0;
    static inline int bikeUsedOnRun = 0;
    static inline int bikeCostumeUsedOnRun = 0;
    static inline float OptionSensitivity = 0.0f;
    static inline float OptionMusicVolume = 0.0f;
    static inline float OptionSoundVolume = 0.0f;

    // --- adverts ---
    static inline float TimeSinceLastAd = 0.0f;  // engine time of the last advert shown
    static inline bool JustShownAd = false;

    static constexpr float CoinSpawnTime = 0.65f;  // seconds between two rider coin rings
    static constexpr int VideoGemReward = 1;
    static constexpr int TwitterReward = 750;
    static constexpr int FacebookReward = 750;

    // --- fields nothing reads, kept with their first values ---
    static inline int NumberOfRuns = 0;
    static inline int CoinsMostCollectedOnRun = 0;
    static inline int CoinsSpawned = 0;
    static inline int DistanceMostRun = 0;
    static inline int DistanceTotalRun = 0;
    static inline int ScoreCoinMultiplier = 0;
    static inline bool CanUseResurrection = true;
    static inline bool IsSprinting = false;
    static inline float ResurrectionTime = 0.0f;
    static inline bool MovingBackBarDown = false;
    static inline std::string DeathReason;
    static inline bool HasSeenDeathScreenThisRun = false;
    static inline bool HasPostedToFacebook = false;
    static inline bool HasPostedToTwitter = false;
    static inline bool DebuggingCamera = false;
    static inline float ThemeChangeTimer = 30.0f;

    // The seasonal window, in local wall-clock time; checkdate is stamped at start-up.
    static inline const DateTime startdate{2016, 11, 1};
    static inline const DateTime enddate{2017, 1, 5};
    static inline DateTime checkdate = DateTime::Now();
    static bool ChristmasTime();
    static int DaysRemainOfChristmas();

    // --- operations ---
    // (InnerScoreMultiplier + rank multiplier) x PickupMultipier.
    static int ScoreMultiplier();
    static void SetScoreMultiplier(int value);
    static int ScoreMultipluerNoDouble();
    static void SetScoreMultipluerNoDouble(int value);

    static int HelmetQuantity() { return m_HelmetQuantity; }
    static int SuperBoostQuantity() { return m_SuperBoostQuantity; }
    static int DeathRocketQuantity() { return m_DeathRocketQuantity; }
    // A lower stock than the run's count marks that consumable used in the profile.
    static void SetHelmetQuantity(int value);
    static void SetSuperBoostQuantity(int value);
    static void SetDeathRocketQuantity(int value);

    static void ResetData();
    static void LoadSavedData();
    static void AddCoinsToRun(int coins);
    static void AddScoreToRun(float score);
    static void AddDistanceToRun(int dist);

    // Every field back to its first-use value (tests).
    static void Reset();
};
