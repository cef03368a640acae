#include "game/foundation/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/foundation/BootScene.h"

void GameScenes::RegisterAll() {
    BootScene::Register();
    // The street scene joins here once the run controller builds it; until then "main" is an
    // empty stage the boot can load.
    engine::SceneManager::registerScene("main", [] {
        engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    });
}
