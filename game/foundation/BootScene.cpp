#include "game/foundation/BootScene.h"

#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/PluginInterface/RuntimeUtility.h"
#include "game/foundation/LoadGame.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceClock.h"

void BootScene::InitialiseProcess() {
    const auto file = engine::DataFolder::path() / "platform.json";
    if (engine::Status s = platform::PlatformSettings::load(file); !s)
        engine::Log::error("BootScene: " + s.error() + "; the services run on their defaults");
    platform::ServiceClock::install();
    PluginInterface::RuntimeUtility::Create();
}

void BootScene::Register() { engine::SceneManager::registerScene(kName, Build); }

void BootScene::Build() {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->addComponent<engine::Camera>();
    engine::GameObject* loader = engine::GameObject::create("Loader");
    loader->addComponent<LoadGame>();
}
