#pragma once
// The rider's part of the game scene: the touch input, the rider controller on the object
// "Rider" and the follow camera on the main camera. Build and BuildWithRun are the track and
// the rider alone, for the rider's own tests and benches; the game's scenes are assembled in
// GameSceneInventory.
namespace engine {
class GameObject;
}
class RunRider;

class RiderScene {
public:
    static constexpr const char* kShadowTemplate = "Riders/Shadow";
    static constexpr const char* kDeathRocketTemplate = "Riders/DeathRocket";
    static constexpr const char* kGrindSparksTemplate = "Riders/GrindSparks";
    static constexpr const char* kSplashTemplate = "Riders/Splash";
    static constexpr const char* kHelicopterTemplate = "Riders/Helicopter";
    static constexpr const char* kCoinSparkleTemplate = "Riders/CoinSparkle";
    static constexpr const char* kSmokeTemplate = "Riders/Smoke";
    static constexpr const char* kHillSpeedLinesTemplate = "Riders/HillSpeedLines";
    static constexpr const char* kBackPlaneTemplate = "Env/BackPlane/BackPlane";
    static constexpr const char* kMagnetHelmetTemplate = "Powerups/MagnetHelmet";
    static constexpr const char* kBoardHelmetTemplate = "Powerups/BoardHelmet";

    static void Build();
    static void BuildWithRun();

    // The rider's part of the scene, on the given object.
    static RunRider* MakeRider(engine::GameObject& riderObject);
};
