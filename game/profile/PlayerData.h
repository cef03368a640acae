#pragma once
// The saved profile: every value is a static property over one key of the preference store
// (keys, encodings and defaults in PlayerDataKeys.h). Values change in memory; they reach the
// disk through SaveAll and the flushing writers (and the engine's save on quit/focus loss).
//
// Sections: tamper-checked values | currency event | currencies and counters | options |
// records | upgrades | stocks | selections | flags | secure ints | ladders and prices
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/profile/PlayerDataKeys.h"

class PlayerData {
public:
    // --- tamper-checked values ---
    // A secure int is stored twice: the value under the scrambled key and the scrambled
    // decimal text under the plain key. Either entry edited or missing alone reads the
    // default; the next write stores a consistent pair again.
    static int GetIntSecure(std::string_view key, int defaultValue = 0);
    static void SetIntSecure(std::string_view key, int num);
    static bool GetBoolSecure(std::string_view key, bool defaultVal = false);
    static void SetBoolSecure(std::string_view key, bool flag);

    // Flushes the store to disk; a failure is logged and returned. Where the player can see
    // the game, the first of a row of failed saves also tells them in a message box.
    static engine::Status SaveAll();
    static void SetTellsPlayerOfFailedSaves(bool tells);
    static constexpr const char* kSavesFailTitle = "PROGRESS NOT SAVED";
    static constexpr const char* kSavesFailText =
        "Your progress cannot be saved: the disk may be full or read-only. The game keeps trying.";

    // --- currency event, raised after every write of Coins or Gems ---
    using CurrencyCallback = std::function<void()>;
    using CallbackId = uint64_t;
    static CallbackId AddCurrencyUpdated(CurrencyCallback callback);
    static void RemoveCurrencyUpdated(CallbackId id);

    // --- currencies and counters ---
    static int Coins();
    static void SetCoins(int value);
    static int Gems();
    static void SetGems(int value);
    static int NumTimesPlayed();
    static void SetNumTimesPlayed(int value);  // flushes
    static int SavedNumberOfRuns();
    static void SetSavedNumberOfRuns(int value);
    static int RunsDone();
    static void SetRunsDone(int value);
    static int ShownMonthlyPopup();
    static void SetShownMonthlyPopup(int value);
    static std::string MonthlyPopupKey();  // "MonthlyPopup" + the application's version

    // --- options ---
    static constexpr float DefaultSensitivity = 0.5f;
    static constexpr float DefaultSoundLevel = 1.0f;
    static constexpr float DefaultMusicLevel = 1.0f;
    static float Sensitivity();
    static void SetSensitivity(float value);
    static float Sound();
    static void SetSound(float value);
    static float Music();
    static void SetMusic(float value);

    // --- records ---
    static int FurthestDistance();
    static void SetFurthestDistance(int value);
    static int MostCoins();
    static void SetMostCoins(int value);
    static int TotalDistance();
    static void SetTotalDistance(int value);
    static int TotalCoins();
    static void SetTotalCoins(int value);
    // Stored as an int: the writer truncates toward zero (clamped into the int range).
    static float BestScore();
    static void SetBestScore(float value);

    // --- upgrade levels, 0 to 7; a stored value outside that reads clamped (and is logged) ---
    static int Magnet();
    static void SetMagnet(int value);
    static int Glider();
    static void SetGlider(int value);
    static int DoubleJump();
    static void SetDoubleJump(int value);
    static int ScoreDoubler();
    static void SetScoreDoubler(int value);

    // --- consumable stocks ---
    static int Helmet();
    static void SetHelmet(int value);
    static int DeathRocket();
    static void SetDeathRocket(int value);
    static int SuperBoost();
    static void SetSuperBoost(int value);

    // --- selections, cached after the first read ---
    static int CharacterSelected();
    static void SetCharacterSelected(int id);
    static int BikeSelected();
    static void SetBikeSelected(int id);
    static int GliderSelected();
    static void SetGliderSelected(int id);

    // --- flags ---
    static bool CompletedTutorial();  // cached
    static void SetCompletedTutorial(bool value);
    static bool PlayedBefore();
    static void SetPlayedBefore(bool value);  // flushes
    static bool Revived();
    static void SetRevived(bool value);
    static bool BeenOnHill();
    static void SetBeenOnHill(bool value);  // flushes
    static bool Glided();
    static void SetGlided(bool value);  // flushes
    // Writing true the first time in the profile's life raises the distinct counters.
    static bool HelmetUsed();
    static void SetHelmetUsed(bool value);
    static bool SuperBoostUsed();
    static void SetSuperBoostUsed(bool value);
    static bool DeathRocketUsed();
    static void SetDeathRocketUsed(bool value);
    static bool PickedUpMagnet();
    static void SetPickedUpMagnet(bool value);
    static bool PickedUpScoreMultiplier();
    static void SetPickedUpScoreMultiplier(bool value);
    static bool PickedUpJetpack();
    static void SetPickedUpJetpack(bool value);
    static bool ShowingNewMissionTag();
    static void SetShowingNewMissionTag(bool value);  // flushes
    static bool ShowingNewDailyMissionTag();
    static void SetShowingNewDailyMissionTag(bool value);  // flushes
    static bool HasUsedHoverboard();
    static void SetHasUsedHoverboard(bool value);
    static bool HasBeenForcedToMainMenu();
    static void SetHasBeenForcedToMainMenu(bool value);
    static bool OnboardingSeenCharSelect();
    static void SetOnboardingSeenCharSelect(bool value);
    static bool OnboardingSeenTreasureChain();
    static void SetOnboardingSeenTreasureChain(bool value);
    static bool AskedToRate();
    static void SetAskedToRate(bool value);

    // --- secure ints ---
    static int CoinDoubler();
    static void SetCoinDoubler(int value);  // flushes
    static int NumDiffConsumablesUsed();
    static void SetNumDiffConsumablesUsed(int value);
    static int NumDiffPowerupsUsed();
    static void SetNumDiffPowerupsUsed(int value);
    static int CoinSkinPack();
    static void SetCoinSkinPack(int value);  // flushes

    // Kept for old saves; nothing in the game uses them.
    static int FacebookLiked();
    static int TwitterLiked();
    static int SignedInToFacebook();
    static int Tutorial();
    static bool FirstTime();

    // This launch's copies of the used/picked flags and the distinct counters, taken from the
    // store on first use; callers compare the counters with 3.
    static bool LocalHelmet();
    static bool LocalSuperBoost();
    static bool LocalDeathRocket();
    static int LocalNumDiffConsumablesUsed();
    static bool LocalMagnet();
    static bool LocalMult();
    static bool LocalJetpack();
    static int LocalNumDiffPowerupsUsed();

    // --- ladders and prices: a level L indexes entry L ---
    static constexpr std::array<int, 7> MagnetPrices{1000, 2000, 4000, 10000, 25000, 50000, 75000};
    static constexpr std::array<int, 7> DoubleJumpPrices{500, 1000, 2000, 5000, 15000, 30000, 45000};
    static constexpr std::array<int, 7> ScoreDoublerPrices{750, 1500, 3000, 7500, 20000, 40000, 60000};
    static constexpr std::array<int, 7> GliderPrices{750, 1500, 3000, 7500, 20000, 40000, 60000};
    // Seconds of each power-up by level; levels stop at 7, so the last three are never used.
    static constexpr std::array<float, 11> MagnetLengths{8, 9, 10.5f, 12.5f, 15, 18, 21.5f, 25.5f, 14, 15, 16};
    static constexpr std::array<float, 11> DoubleJumpLengths{10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16};
    static constexpr std::array<float, 11> ScoreDoublerLengths{10, 11.5f, 13.5f, 16, 19, 22.5f, 26.5f, 32, 14, 15, 16};
    static constexpr std::array<float, 8> GliderLengths{3, 4, 5.5f, 7.5f, 10, 13, 16.5f, 20.5f};
    // A positive entry is coins, a negative one that many gems.
    static constexpr std::array<int, 5> DailyRewards{200, 500, 1000, 1500, -5};
    static constexpr std::array<float, 11> CoinMultiplierLengths{5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
    static constexpr std::array<float, 11> TimeSlowLengths{5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22};
    static constexpr std::array<int, 11> SprintDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    static constexpr std::array<int, 11> InvincibilityDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    static constexpr std::array<int, 11> TripleValueDistances{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};

    static constexpr int SuperBoostPrice = 2500;
    static constexpr int MysteryCardPrice = 500;
    static constexpr int HelmetPrice = 500;
    static constexpr int DeathRockePrice = 2500;
    static constexpr int ResurrectionPrice = 2000;
    static constexpr int BoostDistance = 1000;
    static constexpr int SuperBoostDistance = 2500;
    static constexpr int TimeUpdatedFriends = 0;
    static constexpr int TimeBeforeNextFriendCheck = 0;
    static constexpr int ResurrectionGemPrice = 5;
    static constexpr int MinTimeBeforeFriendCheck = 10;
    static constexpr int MaxTimeBeforeFriendCheck = 100;

    // Reads any key of the table in its own encoding, as a number (flags 0/1): the one
    // generic reader, used by the properties above and by the key-table test.
    static double ReadKey(const ProfileKey& key);

    // Forgets caches, launch copies and subscribers (tests; the store itself is the
    // engine's to reset).
    static void Reset();

private:
    static void EnsureInitialised();
    static int ReadInt(const ProfileKey& key);
    static void WriteInt(const ProfileKey& key, int value);
    static bool ReadFlag(const ProfileKey& key);
    static void WriteFlag(const ProfileKey& key, bool value);
    static void WriteFlagAndSave(const ProfileKey& key, bool value);
    static float ReadFloat(const ProfileKey& key);
    static void WriteFloat(const ProfileKey& key, float value);
    static void RaiseCurrencyUpdated();
    static void MarkUsed(const ProfileKey& flag, bool& launchCopy, bool value,
                         bool countsConsumables);
};
