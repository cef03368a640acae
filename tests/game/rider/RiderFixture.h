#pragma once
// A small street for the rider's motion tests: a flat road collider (layer 14) under a chain
// of cells 39.99 apart, the main camera with its follow component, and the rider driven the
// way the run controller drives it (GameData::deltaTime, then OnUpdate while Playing).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/InputManager.h"
#include "game/rider/RiderHooks.h"
#include "game/rider/RiderScene.h"
#include "game/rider/csSmoothFollow.h"
#include "game/track/MainScene.h"
#include "support/GameStatics.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

class RiderDriver : public engine::ComponentT<RiderDriver> {
public:
    GamePlayer* rider = nullptr;

protected:
    void update() override {
        GameData::deltaTime = engine::Time::deltaTime();
        if (rider && GameData::GameState == GameState::Playing) rider->OnUpdate();
    }
};

class RiderFixture : public ::testing::Test {
public:
    // A road from z0 to z1, its top at y = 0.
    static engine::GameObject* Ground(float z0, float z1, float top = 0.0f) {
        engine::GameObject* road = engine::GameObject::create("Road");
        road->setLayer(14);
        road->transform().setPosition({0.0f, top - 0.5f, (z0 + z1) * 0.5f});
        road->addComponent<engine::BoxCollider>()->setSize({12.0f, 1.0f, z1 - z0});
        return road;
    }

protected:
    void SetUp() override {
        ResetStatics();
        engine::Random::initState(99);
        MainScene::RegisterTemplateTypes();
        PlayerData::SetCompletedTutorial(true);
    }
    void TearDown() override {
        cells.clear();
        ResetStatics();
    }
    static void ResetStatics() { ResetRiderStatics(); }

    // Cells of the given types from the origin on, the road under all of them, the camera
    // and the rider; then one frame so everything has started.
    void BuildStreet(const std::vector<enCellType>& types, bool withGround = true) {
        if (withGround) Ground(-30.0f, 40.0f * static_cast<float>(types.size()) + 30.0f);
        stCell::Ref previous;
        for (size_t i = 0; i < types.size(); ++i) {
            auto cell = stCell::Create({0.0f, 0.0f, GameConstants::CellSpacing * static_cast<float>(i)}, types[i], previous);
            if (previous) previous->next = cell;
            cells.push_back(cell);
            previous = cell;
        }
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag(engine::Camera::kMainCameraTag);
        cam->addComponent<engine::Camera>();
        follow = cam->addComponent<csSmoothFollow>();
        input = engine::GameObject::create("Input")->addComponent<InputManager>();
        rider = engine::GameObject::create("Rider")->addComponent<GamePlayer>();
        engine::GameObject::create("Driver")->addComponent<RiderDriver>()->rider = rider;
        Frame(0.0f);
    }
    // A run as the play button starts it, skipping the camera's opening move unless asked.
    void StartRun(bool keepCutscene = false) {
        rider->CreatePlayer();
        GameData::PlayerCurrentCell = cells.front();
        GameData::GameState = GameState::Playing;
        if (!keepCutscene) {
            follow->lerping = false;
            GameData::inCutscene = false;
        }
    }
    static void Frame(float dt) { engine::Engine::get().step(dt); }
    // The rider scene with a run on the shipped street, once the run is under way (the track
    // stands and the camera's opening move is over); false when it never gets there.
    static bool StartShippedRun() {
        RiderScene::BuildWithRun();
        for (int i = 0; i < 600 && !(GameData::GameState == GameState::Playing && !GameData::inCutscene); ++i)
            Frame(1 / 60.0f);
        return GameData::GameState == GameState::Playing;
    }
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    PlayerMovement& movement() { return *rider->playerMovement; }
    glm::vec3 RiderPosition() const { return rider->playerTransform->position(); }

    std::vector<stCell::Ref> cells;
    GamePlayer* rider = nullptr;
    InputManager* input = nullptr;
    csSmoothFollow* follow = nullptr;
};
