#pragma once
// Every key of the saved profile, with its encoding and default, in one table. The stored
// file is the save format: a key or encoding changed here silently resets that value in every
// existing profile, so entries are only ever added.
#include <array>
#include <string_view>

enum class ProfileEncoding {
    PlainInt,    // integer entry under the key
    PlainFloat,  // float entry under the key
    IntFlag,     // integer entry under the key, true when it is 1
    SecureInt,   // integer under the scrambled key + scrambled decimal text under the key
    SecureBool,  // 1 or 0 under the scrambled key, no check copy
};

struct ProfileKey {
    std::string_view key;
    ProfileEncoding encoding;
    double defaultValue;  // ints and flags (0/1) are exact in a double
};

struct PlayerDataKeys {
    using E = ProfileEncoding;

    // Currencies and counters.
    static constexpr ProfileKey Coins{"Coins", E::PlainInt, 0};
    static constexpr ProfileKey Gems{"GemValue", E::SecureInt, 10};
    static constexpr ProfileKey NumTimesPlayed{"TimesPlayed", E::PlainInt, 0};
    static constexpr ProfileKey SavedNumberOfRuns{"SAVEDNUMBEROFRUNS", E::PlainInt, 0};
    static constexpr ProfileKey RunsDone{"RunsDone", E::PlainInt, 0};
    // Followed by the application's version text, so each version starts unshown.
    static constexpr ProfileKey ShownMonthlyPopup{"MonthlyPopup", E::PlainInt, 0};

    // Options.
    static constexpr ProfileKey Sensitivity{"Sensitivity", E::PlainFloat, 0.5};
    static constexpr ProfileKey Sound{"Sound", E::PlainFloat, 1};
    static constexpr ProfileKey Music{"Music", E::PlainFloat, 1};

    // Records.
    static constexpr ProfileKey FurthestDistance{"FurthestDistance", E::PlainInt, 0};
    static constexpr ProfileKey MostCoins{"MostCoins", E::PlainInt, 0};
    static constexpr ProfileKey TotalDistance{"TotalDistance", E::PlainInt, 0};
    static constexpr ProfileKey TotalCoins{"TotalCoins", E::PlainInt, 0};
    static constexpr ProfileKey BestScore{"BestScore", E::PlainInt, 0};

    // Upgrade levels, 0 to 7.
    static constexpr ProfileKey Magnet{"Magnet", E::PlainInt, 0};
    static constexpr ProfileKey Glider{"GliderLevel", E::PlainInt, 0};
    static constexpr ProfileKey DoubleJump{"DoubleJump", E::PlainInt, 0};
    static constexpr ProfileKey ScoreDoubler{"ScoreDoubler", E::PlainInt, 0};

    // Consumable stocks.
    static constexpr ProfileKey Helmet{"Helmet", E::PlainInt, 6};
    static constexpr ProfileKey DeathRocket{"DeathRocket", E::PlainInt, 0};
    static constexpr ProfileKey SuperBoost{"SuperBoost", E::PlainInt, 0};

    // Selections (catalogue ids).
    static constexpr ProfileKey CharacterSelected{"CharacterSelected", E::PlainInt, 0};
    static constexpr ProfileKey BikeSelected{"BikeSelected", E::PlainInt, 0};
    static constexpr ProfileKey GliderSelected{"GliderSelected", E::PlainInt, 0};

    // Flags.
    static constexpr ProfileKey CompletedTutorial{"CompTut", E::SecureBool, 0};
    static constexpr ProfileKey PlayedBefore{"FirstPlay", E::SecureBool, 0};
    static constexpr ProfileKey Revived{"Revived", E::SecureBool, 0};
    static constexpr ProfileKey BeenOnHill{"BeenOnHill", E::SecureBool, 0};
    static constexpr ProfileKey Glided{"Glided", E::SecureBool, 0};
    static constexpr ProfileKey HelmetUsed{"HelmetUsed", E::SecureBool, 0};
    static constexpr ProfileKey SuperBoostUsed{"SuperBoostUsed", E::SecureBool, 0};
    static constexpr ProfileKey DeathRocketUsed{"DeathRocketUsed", E::SecureBool, 0};
    static constexpr ProfileKey PickedUpMagnet{"PickedUpMagnet", E::SecureBool, 0};
    static constexpr ProfileKey PickedUpScoreMultiplier{"PickedUpScoreMultiplier", E::SecureBool, 0};
    static constexpr ProfileKey PickedUpJetpack{"PickedUpJetpack", E::SecureBool, 0};
    static constexpr ProfileKey ShowingNewMissionTag{"ShowingNewMissionTag", E::SecureBool, 1};
    static constexpr ProfileKey ShowingNewDailyMissionTag{"ShowingNewDailyMissionTag", E::SecureBool, 1};
    static constexpr ProfileKey HasUsedHoverboard{"HasUsedHoverboard", E::IntFlag, 0};
    static constexpr ProfileKey HasBeenForcedToMainMenu{"HasBeenForcedToMainMenu", E::IntFlag, 0};
    static constexpr ProfileKey OnboardingSeenCharSelect{"OnboardingSeenCharSelect", E::IntFlag, 0};
    static constexpr ProfileKey OnboardingSeenTreasureChain{"OnboardingSeenTreasureChain", E::IntFlag, 0};
    static constexpr ProfileKey AskedToRate{"Rated", E::IntFlag, 0};

    // Secure ints.
    static constexpr ProfileKey CoinDoubler{"dblCoins", E::SecureInt, 0};
    static constexpr ProfileKey NumDiffConsumablesUsed{"NumDiffConsumablesUsed", E::SecureInt, 0};
    static constexpr ProfileKey NumDiffPowerupsUsed{"NumDiffPowerupsUsed", E::SecureInt, 0};
    static constexpr ProfileKey CoinSkinPack{"CoinSkinPack", E::SecureInt, 0};

    // Kept for old saves; nothing reads or writes them.
    static constexpr ProfileKey FacebookLiked{"liktK", E::PlainInt, 0};
    static constexpr ProfileKey TwitterLiked{"likfK", E::PlainInt, 0};
    static constexpr ProfileKey SignedInToFacebook{"SignInFB", E::PlainInt, 0};
    static constexpr ProfileKey Tutorial{"Tutorial", E::PlainInt, 0};
    static constexpr ProfileKey FirstTime{"FirstTime", E::SecureBool, 0};

    // The key constants other code names.
    static constexpr std::string_view DoubleCoinsKey = CoinDoubler.key;
    static constexpr std::string_view FacebookLikeKey = FacebookLiked.key;
    static constexpr std::string_view TwitterLikeKey = TwitterLiked.key;
    static constexpr std::string_view FacebookSignedInKey = SignedInToFacebook.key;
    static constexpr std::string_view SAVED_NUMBER_OF_RUNS = SavedNumberOfRuns.key;

    // Keys that the rest of the progression and the service bridges keep in the same store:
    // missions and rank (the progress of slots 1 to 3), the mute flags, the daily word, the
    // tokens, the weekly leaderboard, the mystery-card date, consent, age and notifications.
    // A catalogue's unlock keys must meet none of them, nor the stems below.
    static constexpr std::array<std::string_view, 40> NeighbourKeys{
        "CurrentRank", "CurrentMultiplier", "MissionSetIndex", "MissionProgress1", "MissionProgress2",
        "MissionProgress3", "MusicMuted", "SoundMuted", "SentToPlay",
        "CurrentWord", "NumLetters", "CurrentDay", "StartingDate",
        "EricaTokens", "EricaTokensCanReceive", "BubblesTokens", "BubblesTokensCanReceive",
        "CoreyTokens", "CoreyTokensCanReceive", "EricaBikeTokens", "EricaBikeTokensCanReceive",
        "BubblesBikeTokens", "BubblesBikeTokensCanReceive", "CoreyBikeTokens", "CoreyBikeTokensCanReceive",
        "SantaTokens", "SantaTokensCanReceive",
        "LeaderboardStartDate", "LeaderboardVeryFirstStartDate", "LeaderboardBestScore",
        "LeaderboardOldBestScore", "LeaderboardOldChampion",
        "MysteryLastDateTime", "IsInEU", "HasSelectedAgeNew", "SelectedAgeNew", "KTNotificationsPermission",
        "NotifPermissionRequestedAgain", "KTFirebaseUniqueRefId", "KTFirebaseLastHardwareEvent",
    };
    // Followed by a rival's name: each rival's weekly score and portrait.
    static constexpr std::array<std::string_view, 2> NeighbourKeyStems{"LeaderboardItem", "LeaderboardSprite"};

    static constexpr std::array All{
        Coins, Gems, NumTimesPlayed, SavedNumberOfRuns, RunsDone, ShownMonthlyPopup,
        Sensitivity, Sound, Music,
        FurthestDistance, MostCoins, TotalDistance, TotalCoins, BestScore,
        Magnet, Glider, DoubleJump, ScoreDoubler,
        Helmet, DeathRocket, SuperBoost,
        CharacterSelected, BikeSelected, GliderSelected,
        CompletedTutorial, PlayedBefore, Revived, BeenOnHill, Glided,
        HelmetUsed, SuperBoostUsed, DeathRocketUsed,
        PickedUpMagnet, PickedUpScoreMultiplier, PickedUpJetpack,
        ShowingNewMissionTag, ShowingNewDailyMissionTag,
        HasUsedHoverboard, HasBeenForcedToMainMenu, OnboardingSeenCharSelect,
        OnboardingSeenTreasureChain, AskedToRate,
        CoinDoubler, NumDiffConsumablesUsed, NumDiffPowerupsUsed, CoinSkinPack,
        FacebookLiked, TwitterLiked, SignedInToFacebook, Tutorial, FirstTime,
    };
};
