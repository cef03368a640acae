#pragma once
// What the game scene "main" holds, in the order it is made. This is the one list of a real
// run's objects; the scene test walks the built scene against it, so an object missing here
// is missing from the game, not only from a test.
//
//   menus    "UI Canvas" (every screen on an object of its class name, "TopBar",
//            "BannerLabel", "Session"), "NMenuManager" (the menu manager); made first
//   track    "Main Camera" (camera, follow camera), "PoolingManager", "LevelData" (tile and
//            segment loaders), "GameCoinManager", "Clouds", "Rider" (the rider controller),
//            "csVelmor" (the run controller); the street's light and fog
//   rider    "InputManager", "BoostHelicopter", "AnimationSpeedController" and the rider's
//            effects, made with the rider on "Rider"
//   services "GameAudioController", "AudioManager", "KTMsgBox", "NotificationController"
//   profile  "DailyTaskManager" (with the letter template), "LeaderboardController",
//            "CharacterData", "HoverboardData", "MissionBadges"; the run state's link to
//            whether the rider flies
//
// "main-run" is the same scene with a run started as soon as the track stands (screenshots,
// soak runs and tests).
class GameSceneInventory {
public:
    static constexpr const char* kMainScene = "main";
    static constexpr const char* kRunScene = "main-run";
    static constexpr const char* kLetterTemplate = "Powerups/Letter";

    // Every scene of the game by name, the boot scene among them; once per process.
    static void RegisterAll();

    static void BuildMain();
    static void BuildRun();

    // The sound, message box and notification objects alone, for scenes built around the
    // track's stand-in rider.
    static void BuildServices();

private:
    static void BuildProfile();
};
