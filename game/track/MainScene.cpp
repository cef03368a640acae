#include "game/track/MainScene.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTemplates.h"
#include "game/foundation/PoolingManager.h"
#include "game/track/Clouds.h"
#include "game/track/Coin.h"
#include "game/track/GameCoinManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTileLoader.h"
#include "game/track/StandInRider.h"
#include "game/track/TrixelEnvironmentManager.h"
#include "game/track/csVelmor.h"

using engine::GameObject;

void MainScene::RegisterTemplateTypes() {
    engine::RenderTemplates::registerTypes();
    engine::Physics::registerTemplateTypes();
    engine::Animation::registerTemplateTypes();
    engine::TemplateRegistry::registerComponent("Coin", [](GameObject& o, const nlohmann::json&) {
        o.addComponent<Coin>();
        return engine::success();
    });
}

void MainScene::Build() {
    RegisterTemplateTypes();

    // Light from above and behind the rider, a soft ambient, and fog into the horizon so
    // cells appearing far ahead fade in instead of popping.
    engine::SceneLighting& light = engine::RenderSettings::lighting();
    light = engine::SceneLighting{};
    light.fog = true;
    light.fogColor = glm::vec3(engine::Color::hex("#CFE9F7"));
    light.fogStart = 70.0f;
    light.fogEnd = 230.0f;

    const MenuCameraTransforms poses;
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().setPosition(poses.MainMenu.position);
    cameraObject->transform().setEulerAngles(poses.MainMenu.rotation);
    engine::Camera* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = poses.MainMenu.fieldOfView;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 400.0f;
    camera->backgroundColor = engine::Color::hex("#6FB7E9");

    GameObject::create("PoolingManager")->addComponent<PoolingManager>();

    GameObject* levelData = GameObject::create("LevelData");
    levelData->addComponent<KTTileLoader>();
    levelData->addComponent<KTSegmentLoader>();

    // Normally the menu manager's creation registers the city set; once per process, so a
    // scene that has one as well does no harm.
    TrixelEnvironmentManager::Instance().Initialise();

    GameObject* coinObject = GameObject::create("GameCoinManager");
    auto* coins = coinObject->addComponent<GameCoinManager>(engine::Resources::loadTemplate(kCoinTemplate));

    auto* clouds = GameObject::create("Clouds")->addComponent<Clouds>();
    for (const char* path : kCloudTemplates) {
        if (GameObject* cloud = engine::Resources::loadTemplate(path)) clouds->CloudObjects.push_back(cloud);
    }

    auto* rider = GameObject::create("Rider")->addComponent<StandInRider>();

    auto* velmor = GameObject::create("csVelmor")->addComponent<csVelmor>();
    velmor->m_GamePlayer = rider;
    velmor->m_CoinManager = coins;
}
