#pragma once
// The game scene "main" with the real rider: the touch input, the rider controller on the
// object "Rider" and the follow camera on the main camera. "main-run" is the same scene with
// a run started as soon as the track stands, for screenshots, soak runs and tests.
namespace engine {
class GameObject;
}
class RunRider;

class RiderScene {
public:
    static constexpr const char* kRunSceneName = "main-run";
    static constexpr const char* kShadowTemplate = "Riders/Shadow";
    static constexpr const char* kDeathRocketTemplate = "Riders/DeathRocket";
    static constexpr const char* kGrindSparksTemplate = "Riders/GrindSparks";
    static constexpr const char* kSplashTemplate = "Riders/Splash";
    static constexpr const char* kMagnetHelmetTemplate = "Powerups/MagnetHelmet";
    static constexpr const char* kBoardHelmetTemplate = "Powerups/BoardHelmet";

    static void Build();
    static void BuildWithRun();

    // The rider's part of the scene, on the given object.
    static RunRider* MakeRider(engine::GameObject& riderObject);
};
