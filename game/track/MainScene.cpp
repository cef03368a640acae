/*
 * Sets up the track's scene in two stages: it teaches the template registry how to turn JSON into
 * the track's components, then creates the scene's objects and wires them together. Each
 * registered loader reads its fields into local values first and adds its component only when the
 * status is good, so a faulty template entry leaves the object without that component.
 * BuildWithRider runs the registration before loading templates, because those templates may name
 * the registered types. The run controller comes last, since it is given the rider and the coin
 * manager made before it.
 */
#include "game/track/MainScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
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
#include "game/track/LetterMaterial.h"
#include "game/track/StandInRider.h"
#include "game/track/TrixelEnvironmentManager.h"
#include "game/track/csVelmor.h"

using engine::GameObject;

namespace {

using Json = nlohmann::json;

}  // namespace

// BuildWithRider calls this at the start of each build, so the registrations must bear being
// repeated in one process. A new component type needs its own entry here or in one of the four
// helpers called first, under the exact name the templates use.
void MainScene::RegisterTemplateTypes() {
    engine::RenderTemplates::registerTypes();
    engine::Physics::registerTemplateTypes();
    engine::Animation::registerTemplateTypes();
    ObstacleTemplateTypes::Register();
    using engine::TemplateRegistry;
    using engine::TemplateFields;
    TemplateRegistry::registerComponent("Coin", [](GameObject& o, const Json& j) {
        TemplateFields f(j);
        // The list given to only() holds the accepted field names. It is empty for a component
        // without settings, so a template that gives such a component a field is reported through
        // the status.
        f.only({});
        if (f.status) o.addComponent<Coin>();
        return f.status;
    });
    TemplateRegistry::registerComponent("GameSceneryObject", [](GameObject& o, const Json& j) {
        TemplateFields f(j);
        f.only({"isMoving", "offsetMultiplier", "positionOffset", "rotation", "animationOnActivate", "animationOnStart"});
        // This temporary carries the class's own defaults into the parse, so a field left out of
        // the template keeps its default. A new setting has to be added in four places: the
        // accepted names, the read into p, the copy to c and the class itself.
        GameSceneryObject p;
        f.boolean("isMoving", p.IsMoving);
        f.number("offsetMultiplier", p.OffsetMultiplier);
        f.vec("positionOffset", p.PositionOffset);
        f.number("rotation", p.Rotation);
        f.text("animationOnActivate", p.AnimationToPlayOnActivate);
        f.text("animationOnStart", p.AnimationToPlayOnStart);
        // Return before addComponent, so that a half-read entry never reaches the object.
        if (!f.status) return f.status;
        auto* c = o.addComponent<GameSceneryObject>();
        c->IsMoving = p.IsMoving;
        c->OffsetMultiplier = p.OffsetMultiplier;
        c->PositionOffset = p.PositionOffset;
        c->Rotation = p.Rotation;
        c->AnimationToPlayOnActivate = p.AnimationToPlayOnActivate;
        c->AnimationToPlayOnStart = p.AnimationToPlayOnStart;
        return f.status;
    });
    TemplateRegistry::registerComponent("MeshFloat", [](GameObject& o, const Json& j) {
        TemplateFields f(j);
        f.only({});
        if (f.status) o.addComponent<MeshFloat>();
        return f.status;
    });
    TemplateRegistry::registerComponent("LetterMaterial", [](GameObject& o, const Json& j) {
        TemplateFields f(j);
        f.only({});
        if (!f.status) return f.status;
        // The daily task puts each letter's texture on this material; without a renderer
        // listed before it there would be nothing to show the letter on.
        auto* renderer = o.getComponent<engine::MeshRenderer>();
        // The lookup sees only components already added to the object, which is why the order
        // within the template matters.
        if (!renderer || !renderer->material())
            return engine::Status::failure("LetterMaterial needs a MeshRenderer with a material listed before it on \"" +
                                           o.name() + "\"");
        // The component keeps the renderer's own material. PowerupPlacement::LetterSlot later
        // writes the day's texture through letterMat, and it shows on the mesh because both refer
        // to the same material.
        o.addComponent<LetterMaterial>()->letterMat = renderer->material();
        return f.status;
    });
    TemplateRegistry::registerComponent("BillboardPlane", [](GameObject& o, const Json& j) {
        TemplateFields f(j);
        f.only({"rotated"});
        // The value for a template that leaves the field out; an entry has to say false to turn it
        // off.
        bool rotated = true;
        f.boolean("rotated", rotated);
        if (f.status) o.addComponent<BillboardPlane>()->rotated = rotated;
        return f.status;
    });
    TemplateRegistry::registerComponent("AnimateRotation", [](GameObject& o, const Json& j) {
        TemplateFields f(j);
        f.only({"startRotation", "endRotation", "timeToRotate", "looping"});
        // Holds the class's defaults during the parse: an entry with only "looping" leaves both
        // rotations and the time as AnimateRotation declares them.
        AnimateRotation a;
        f.vec("startRotation", a.startRotation);
        f.vec("endRotation", a.endRotation);
        f.number("timeToRotate", a.timeToRotate);
        f.boolean("looping", a.looping);
        if (!f.status) return f.status;
        auto* c = o.addComponent<AnimateRotation>();
        c->startRotation = a.startRotation;
        c->endRotation = a.endRotation;
        c->timeToRotate = a.timeToRotate;
        c->looping = a.looping;
        return f.status;
    });
    TemplateRegistry::registerComponent("ScrollTexture", [](GameObject& o, const Json& j) {
        TemplateFields f(j);
        f.only({"scrollSpeed"});
        // Used when the template gives no scrollSpeed. This default stands here and applies to
        // templates, whatever the class itself declares.
        float speed = 50.0f;
        f.number("scrollSpeed", speed);
        if (f.status) o.addComponent<ScrollTexture>()->scrollSpeed = speed;
        return f.status;
    });
}

void MainScene::Build() { BuildWithRider(nullptr); }

// Creates the objects in dependency order. The rider and coin manager pointers are kept in locals
// because the run controller needs both at the end.
void MainScene::BuildWithRider(const RiderFactory& makeRider) {
    // Has to come before the loadTemplate calls below: a coin, cloud or pickup template can only
    // be built from component types that are already registered.
    RegisterTemplateTypes();

    // Light from above and behind the rider, a soft ambient, and fog into the horizon so
    // cells appearing far ahead fade in instead of popping.
    engine::SceneLighting& light = engine::RenderSettings::lighting();
    // The reference points at the shared render settings, so this assignment clears whatever an
    // earlier scene left there. Fields not set below keep the defaults of SceneLighting.
    light = engine::SceneLighting{};
    light.fog = true;
    light.fogColor = glm::vec3(engine::Color::hex("#CFE9F7"));
    // The fog is complete at 230 units, well short of the camera's far plane at 400, so distant
    // street is hidden by fog before the far plane would cut it off.
    light.fogStart = 70.0f;
    light.fogEnd = 230.0f;

    // Only the MainMenu pose is used here: the camera starts at (1.2, 3.6, -13), pitched by 13
    // degrees and turned by -5, with a field of view of 60.
    const MenuCameraTransforms poses;
    GameObject* cameraObject = GameObject::create("Main Camera");
    // Marks this camera as the main one, for code that looks it up by tag instead of by object
    // name.
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().setPosition(poses.MainMenu.CamPosition);
    cameraObject->transform().setEulerAngles(poses.MainMenu.CamRotation);
    engine::Camera* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = poses.MainMenu.CamFOV;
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
    // The template goes in through the constructor, so the manager has it from the moment it
    // exists. The returned pointer is passed to the run controller below.
    auto* coins = coinObject->addComponent<GameCoinManager>(engine::Resources::loadTemplate(kCoinTemplate));

    auto* clouds = GameObject::create("Clouds")->addComponent<Clouds>();
    for (const char* path : kCloudTemplates) {
        // A cloud whose template does not load is left out, so CloudObjects holds no null entries
        // and may end up with fewer than three.
        if (GameObject* cloud = engine::Resources::loadTemplate(path)) clouds->CloudObjects.push_back(cloud);
    }

    GameObject* riderObject = GameObject::create("Rider");
    // A factory must put its rider on the object it is handed and return it. The result is stored
    // unchecked; PowerupPlacement, for one, accepts a null rider and counts its running time as
    // zero.
    RunRider* rider = makeRider ? makeRider(*riderObject) : riderObject->addComponent<StandInRider>();

    auto* velmor = GameObject::create("csVelmor")->addComponent<csVelmor>();
    // These references and the two loads have to be in place before the scene starts, because the
    // run controller then builds the first track and its cells may already roll for pickups.
    velmor->m_GamePlayer = rider;
    velmor->m_CoinManager = coins;
    velmor->Obstacles.Load();
    // Until this has run, TemplateFor returns null for every kind and no ordinary pickup can be
    // placed.
    velmor->PowerupTemplates.Load();
}
