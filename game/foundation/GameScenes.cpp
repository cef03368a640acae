/*
 * Ties scene names to the builders that fill them. Both game scenes build the rider's objects
 * before the services, so the camera that carries the music comes ahead of the sound objects.
 */
#include "game/foundation/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/foundation/BootScene.h"
#include "game/foundation/GameSceneServices.h"
#include "game/rider/RiderScene.h"
#include "game/track/MainScene.h"

void GameScenes::RegisterAll() {
    BootScene::Register();
    engine::SceneManager::registerScene(MainScene::kName, [] {
        RiderScene::Build();
        GameSceneServices::Build();
    });
    // The game scene opening straight into a run (screenshots, soak runs).
    engine::SceneManager::registerScene(RiderScene::kRunSceneName, [] {
        RiderScene::BuildWithRun();
        GameSceneServices::Build();
    });
}
