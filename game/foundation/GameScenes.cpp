#include "game/foundation/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/foundation/BootScene.h"
#include "game/foundation/GameSceneServices.h"
#include "game/track/MainScene.h"

void GameScenes::RegisterAll() {
    BootScene::Register();
    engine::SceneManager::registerScene(MainScene::kName, [] {
        MainScene::Build();
        GameSceneServices::Build();
    });
}
