/*
 * Assembles the rider and what surrounds it in a scene. Build hands MakeRider to the track's scene
 * builder as a callback; MakeRider puts the controller on the given object, adds input, follow
 * camera and helicopter, and fills the controller's template fields. BuildWithRun adds the run's
 * starter on top.
 */
#include "game/rider/RiderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/foundation/DrawingSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rider/AnimationSpeedController.h"
#include "game/rider/BoostHelicopter.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/InputManager.h"
#include "game/rider/RunStarter.h"
#include "game/rider/csSmoothFollow.h"
#include "game/track/MainScene.h"

using engine::GameObject;

// A template that cannot be loaded leaves its field untouched and the remaining steps still run,
// so code using these fields has to allow for an unset one.
RunRider* RiderScene::MakeRider(GameObject& riderObject) {
    // The screen's scale factors before any component starts: the swipe thresholds read them.
    DrawingSettings::DetectDimensions();
    GameObject::create("InputManager")->addComponent<InputManager>();
    // Guarded so that a camera which already follows does not get a second follower; without a
    // "Main Camera" the step is skipped.
    if (GameObject* camera = GameObject::find("Main Camera"); camera && !camera->getComponent<csSmoothFollow>())
        camera->addComponent<csSmoothFollow>();
    auto* rider = riderObject.addComponent<GamePlayer>();
    rider->boostHelicopter = GameObject::create("BoostHelicopter")->addComponent<BoostHelicopter>();
    // Kept as a template, like the rocket, helicopter, speed lines and helmets; the sparks,
    // splash, sparkle, smoke and back plane get their instance right here.
    if (auto shadow = engine::Resources::tryLoadTemplate(kShadowTemplate)) rider->ShadowTemplate = *shadow;
    if (auto rocket = engine::Resources::tryLoadTemplate(kDeathRocketTemplate)) rider->PlayerDeathRocketTemplate = *rocket;
    if (auto sparks = engine::Resources::tryLoadTemplate(kGrindSparksTemplate))
        rider->GrindSparkParticles = GameObject::instantiate(**sparks)->getComponent<engine::ParticleSystem>();
    if (auto splash = engine::Resources::tryLoadTemplate(kSplashTemplate)) rider->SplashParticles = GameObject::instantiate(**splash);
    if (auto heli = engine::Resources::tryLoadTemplate(kHelicopterTemplate)) rider->boostHelicopter->HelicopterTemplate = *heli;
    if (auto sparkle = engine::Resources::tryLoadTemplate(kCoinSparkleTemplate))
        rider->CoinParticles = GameObject::instantiate(**sparkle);
    if (auto smoke = engine::Resources::tryLoadTemplate(kSmokeTemplate)) rider->SmokeParticles = GameObject::instantiate(**smoke);
    if (auto lines = engine::Resources::tryLoadTemplate(kHillSpeedLinesTemplate)) rider->HillSpeedParticlesObject = *lines;
    if (auto plane = engine::Resources::tryLoadTemplate(kBackPlaneTemplate))
        rider->backPlane = &GameObject::instantiate(**plane)->transform();
    // Without them (the loader logs which) the magnet and the board still work, unseen on the head.
    if (auto helmet = engine::Resources::tryLoadTemplate(kMagnetHelmetTemplate)) rider->MagnetHelmetTemplate = *helmet;
    if (auto helmet = engine::Resources::tryLoadTemplate(kBoardHelmetTemplate)) rider->PlayerHelmetTemplates = {*helmet};
    GameObject::create("AnimationSpeedController")->addComponent<AnimationSpeedController>();
    return rider;
}

void RiderScene::Build() { MainScene::BuildWithRider(&RiderScene::MakeRider); }

void RiderScene::BuildWithRun() {
    Build();
    // Added after Build, so the starter joins a scene whose building has already been requested.
    GameObject::create("RunStarter")->addComponent<RunStarter>();
}
