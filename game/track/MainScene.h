#pragma once
// The game scene "main": the level-data loaders, the object pool, the coin pool, the
// clouds, the rider and the run controller, the menu camera and the street's light and fog.
// The run controller builds the first track when the scene starts, so the street stands
// behind the menus from the first frame.
//
// The app registers it: engine::SceneManager::registerScene(MainScene::kName, MainScene::Build).
#include <functional>

namespace engine {
class GameObject;
}
class RunRider;

class MainScene {
public:
    static constexpr const char* kName = "main";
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
