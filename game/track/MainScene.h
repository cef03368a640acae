#pragma once
// The track's part of the game scene: the level-data loaders, the object pool, the coin pool, the
// clouds, the rider and the run controller, the menu camera and the street's light and fog.
// The run controller builds the first track when the scene starts, so the street stands
// behind the menus from the first frame.
//
// The game's own scenes add the real rider and the rest of the scene to it (GameSceneInventory).
#include <functional>

namespace engine {
class GameObject;
}
class RunRider;

class MainScene {
public:
    static constexpr const char* kCoinTemplate = "Env/Coins/Coin";
    static constexpr const char* kCloudTemplates[] = {"Env/Clouds/Cloud_1", "Env/Clouds/Cloud_2", "Env/Clouds/Cloud_3"};

    // Puts the rider on the object "Rider"; returns what the run controller drives.
    using RiderFactory = std::function<RunRider*(engine::GameObject& riderObject)>;

    // With the stand-in rider, which only rides (the track's own tests and tools).
    static void Build();
    static void BuildWithRider(const RiderFactory& makeRider);
    // Template component types the track's models use (and the engine's own); registering
    // twice is harmless.
    static void RegisterTemplateTypes();
};
