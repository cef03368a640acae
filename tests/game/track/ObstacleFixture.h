/*
 * Gives obstacle tests a small world to work in without building the track. Set-up clears the
 * static game state, fixes the random seed and the frame time, and creates the pool and one cell
 * at z = 400 with the player at the origin. A test describes movement with Def, passes it to Build
 * to get an obstacle on a pooled model, and reads its place with Offset. The fixture owns the
 * obstacles and releases them before the pool is reset.
 */
#pragma once
// Obstacles without a scene: a fresh engine and run state, an object pool, a cell far up
// the street and obstacle models made by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/GameData.h"
#include "game/track/HXObstacle.h"
#include "game/track/NoJumpZone.h"
#include "game/track/ObstacleOverride.h"
#include "game/track/stCell.h"

class ObstacleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        engine::Random::initState(99);
        engine::Log::addSink(&log);
        pool = engine::GameObject::create("Pool")->addComponent<PoolingManager>();
        cell = std::make_shared<stCell>(glm::vec3(0.0f, 0.0f, 400.0f), enCellType::Run, nullptr);
        GameData::PlayerPosition = glm::vec3(0.0f, 0.0f, 0.0f);
        GameData::PlayerRunSpeed = 1.0f;
        GameData::deltaTime = 0.1f;
    }
    void TearDown() override {
        // Obstacles are released while the pool and the engine still exist; ResetStatics below
        // clears both.
        for (auto& o : obstacles) o->Release();
        obstacles.clear();
        engine::Log::removeSink(&log);
        ResetStatics();
    }
    // Called on both sides of a test, so a test neither sees the state of an earlier one nor
    // leaves its own behind.
    static void ResetStatics() {
        engine::Engine::reset();
        GameData::Reset();
        PoolingManager::Reset();
        AudioManager::Reset();
        GameAudioController::Reset();
        NoJumpZone::Reset();
    }

    // A template: a 2 x 3 x 8 box on the given layer, with an override and a sound source.
    engine::GameObject* MakePrefab(const char* name, int boxLayer = 0) {
        engine::GameObject* root = engine::GameObject::create(name);
        engine::GameObject* body = engine::GameObject::create("Body", &root->transform());
        // The box is 3 high, so a centre at 1.5 puts its underside at height 0, on the road.
        body->transform().setLocalPosition(glm::vec3(0.0f, 1.5f, 0.0f));
        body->setLayer(boxLayer);
        body->addComponent<engine::BoxCollider>()->setSize(glm::vec3(2.0f, 3.0f, 8.0f));
        auto* o = root->addComponent<ObstacleOverride>();
        o->DefaultAnimationToPlay = HXObstacleDefinition::AnimationType::HIT_LARGE;
        o->DefaultHitSoundToPlay = HXObstacleDefinition::HitSound::HIT_BUS;
        o->DefaultIdleSoundToPlay = HXObstacleDefinition::IdleSound::BUS_STATIONARY;
        root->addComponent<engine::AudioSource>();
        root->markAsAsset();
        return root;
    }
    // The default speed of 0 describes an obstacle that stands still.
    static HXObstacleDefinition Def(std::vector<glm::vec3> nodes, WrapMode wrap = WrapMode::Once, float speed = 0.0f,
                                    float activation = 0.0f) {
        HXObstacleDefinition d;
        d.PositionNodes = std::move(nodes);
        d.NodeWrapMode = wrap;
        d.MovementSpeed = speed;
        d.MovementActivationDistance = activation;
        return d;
    }
    HXObstacle& Build(const HXObstacleDefinition& def, engine::GameObject* prefab = nullptr) {
        // Without a prefab of its own, a test shares one "Taxi" template, made on the first call
        // and reused afterwards.
        if (!prefab) prefab = prefab_ ? prefab_ : (prefab_ = MakePrefab("Taxi"));
        KTManagedGameObject* model = PoolingManager::Create(prefab);
        obstacles.push_back(std::make_unique<HXObstacle>(model, def, cell));
        // The reference stays good when the vector grows, because only the owning pointers move,
        // not the obstacles.
        return *obstacles.back();
    }
    // Taking off the cell's position gives a value that compares directly with the nodes: world z
    // 416 in the cell at 400 is 16.
    glm::vec3 Offset(const HXObstacle& o) const { return o.m_CachedTransform->position() - cell->cellPosition; }

    engine::CaptureSink log;
    PoolingManager* pool = nullptr;
    stCell::Ref cell;
    std::vector<std::unique_ptr<HXObstacle>> obstacles;
    engine::GameObject* prefab_ = nullptr;
};
