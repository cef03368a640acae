#include "game/track/MainScene.h"

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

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
#include "game/track/AnimateRotation.h"
#include "game/track/BillboardPlane.h"
#include "game/track/Clouds.h"
#include "game/track/Coin.h"
#include "game/track/GameCoinManager.h"
#include "game/track/GameSceneryObject.h"
#include "game/track/MeshFloat.h"
#include "game/track/ObstacleTemplateTypes.h"
#include "game/track/ScrollTexture.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTileLoader.h"
#include "game/track/StandInRider.h"
#include "game/track/TrixelEnvironmentManager.h"
#include "game/track/csVelmor.h"

using engine::GameObject;

namespace {

using Json = nlohmann::json;

engine::Status OnlyFields(const Json& j, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : j.items()) {
        bool ok = key == "type";
        for (const char* k : known) ok = ok || key == k;
        if (!ok) return engine::Status::failure("unknown field '" + key + "'");
    }
    return engine::success();
}

engine::Status ReadFloat(const Json& j, const char* field, float& out) {
    if (!j.contains(field)) return engine::success();
    if (!j[field].is_number()) return engine::Status::failure(std::string("field '") + field + "' must be a number");
    out = j[field].get<float>();
    return engine::success();
}

engine::Status ReadBool(const Json& j, const char* field, bool& out) {
    if (!j.contains(field)) return engine::success();
    if (!j[field].is_boolean()) return engine::Status::failure(std::string("field '") + field + "' must be true or false");
    out = j[field].get<bool>();
    return engine::success();
}

engine::Status ReadText(const Json& j, const char* field, std::string& out) {
    if (!j.contains(field)) return engine::success();
    if (!j[field].is_string()) return engine::Status::failure(std::string("field '") + field + "' must be text");
    out = j[field].get<std::string>();
    return engine::success();
}

engine::Status ReadVec(const Json& j, const char* field, glm::vec3& out) {
    auto v = engine::TemplateRegistry::readVec3(j, field, out);
    if (!v) return engine::Status::failure(v.error());
    out = *v;
    return engine::success();
}

engine::Status All(std::initializer_list<engine::Status> results) {
    for (const auto& s : results)
        if (!s) return s;
    return engine::success();
}

}  // namespace

void MainScene::RegisterTemplateTypes() {
    engine::RenderTemplates::registerTypes();
    engine::Physics::registerTemplateTypes();
    engine::Animation::registerTemplateTypes();
    ObstacleTemplateTypes::Register();
    using engine::TemplateRegistry;
    TemplateRegistry::registerComponent("Coin", [](GameObject& o, const Json& j) {
        if (auto s = OnlyFields(j, {}); !s) return s;
        o.addComponent<Coin>();
        return engine::success();
    });
    TemplateRegistry::registerComponent("GameSceneryObject", [](GameObject& o, const Json& j) {
        GameSceneryObject p;
        if (auto s = All({OnlyFields(j, {"isMoving", "offsetMultiplier", "positionOffset", "rotation",
                                         "animationOnActivate", "animationOnStart"}),
                          ReadBool(j, "isMoving", p.IsMoving), ReadFloat(j, "offsetMultiplier", p.OffsetMultiplier),
                          ReadVec(j, "positionOffset", p.PositionOffset), ReadFloat(j, "rotation", p.Rotation),
                          ReadText(j, "animationOnActivate", p.AnimationToPlayOnActivate),
                          ReadText(j, "animationOnStart", p.AnimationToPlayOnStart)});
            !s)
            return s;
        auto* c = o.addComponent<GameSceneryObject>();
        c->IsMoving = p.IsMoving;
        c->OffsetMultiplier = p.OffsetMultiplier;
        c->PositionOffset = p.PositionOffset;
        c->Rotation = p.Rotation;
        c->AnimationToPlayOnActivate = p.AnimationToPlayOnActivate;
        c->AnimationToPlayOnStart = p.AnimationToPlayOnStart;
        return engine::success();
    });
    TemplateRegistry::registerComponent("MeshFloat", [](GameObject& o, const Json& j) {
        if (auto s = OnlyFields(j, {}); !s) return s;
        o.addComponent<MeshFloat>();
        return engine::success();
    });
    TemplateRegistry::registerComponent("BillboardPlane", [](GameObject& o, const Json& j) {
        bool rotated = true;
        if (auto s = All({OnlyFields(j, {"rotated"}), ReadBool(j, "rotated", rotated)}); !s) return s;
        o.addComponent<BillboardPlane>()->rotated = rotated;
        return engine::success();
    });
    TemplateRegistry::registerComponent("AnimateRotation", [](GameObject& o, const Json& j) {
        AnimateRotation a;
        if (auto s = All({OnlyFields(j, {"startRotation", "endRotation", "timeToRotate", "looping"}),
                          ReadVec(j, "startRotation", a.startRotation), ReadVec(j, "endRotation", a.endRotation),
                          ReadFloat(j, "timeToRotate", a.timeToRotate), ReadBool(j, "looping", a.looping)});
            !s)
            return s;
        auto* c = o.addComponent<AnimateRotation>();
        c->startRotation = a.startRotation;
        c->endRotation = a.endRotation;
        c->timeToRotate = a.timeToRotate;
        c->looping = a.looping;
        return engine::success();
    });
    TemplateRegistry::registerComponent("ScrollTexture", [](GameObject& o, const Json& j) {
        float speed = 50.0f;
        if (auto s = All({OnlyFields(j, {"scrollSpeed"}), ReadFloat(j, "scrollSpeed", speed)}); !s) return s;
        o.addComponent<ScrollTexture>()->scrollSpeed = speed;
        return engine::success();
    });
}

void MainScene::Build() { BuildWithRider(nullptr); }

void MainScene::BuildWithRider(const RiderFactory& makeRider) {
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

    GameObject* riderObject = GameObject::create("Rider");
    RunRider* rider = makeRider ? makeRider(*riderObject) : riderObject->addComponent<StandInRider>();

    auto* velmor = GameObject::create("csVelmor")->addComponent<csVelmor>();
    velmor->m_GamePlayer = rider;
    velmor->m_CoinManager = coins;
    velmor->Obstacles.Load();
    velmor->PowerupTemplates.Load();
}
