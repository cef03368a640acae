// The rider in the game scene the runner builds, on the shipped street and models: its clips
// keep the game's clock (held by the pause, slowed by the tutorial), and a ride with a stumble
// lays the same street and takes the same coins at any frame rate; the shipped street offers
// pickups often and where a rider rides; the rider's helicopter, sparkle, smoke, speed lines and
// back plane are the shipped ones and show where they should.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/rider/GameCamera.h"
#include "game/rider/HelmetController.h"
#include "game/rider/AnimationSpeed.h"
#include "game/rider/AnimationSpeedController.h"
#include "game/rider/BoostHelicopter.h"
#include "engine/particles/ParticleSystem.h"
#include "game/track/Coin.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/InputManager.h"
#include "game/rider/PlayerAnimation.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/track/KTTile.h"
#include "game/track/PowerUpObject.h"
#include "game/track/csVelmor.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class RiderInTheGameScene : public GameSceneFixture {
protected:
    // A run of the game scene, past the camera's opening move, that nothing ends.
    GamePlayer& Run(float fps = 60.0f) {
        LoadScene(GameSceneInventory::kRunScene);
        Frames(static_cast<int>(std::ceil(70.0f / 60.0f * fps)), 1.0f / fps);
        EXPECT_EQ(GameData::GameState, GameState::Playing);
        GameData::IsInvincible = true;
        return *GamePlayer::instance;
    }
    static void Swipe(GamePlayer& rider, Swipe::SwipeDirection direction) {
        rider.OnSwipeReceived(*engine::GameObject::find("InputManager")->getComponent<InputManager>(), direction);
    }
    static std::string TileName() {
        const stCell::Ref& cell = GameData::PlayerCurrentCell;
        return cell && cell->tileDefinition ? cell->tileDefinition->Name : std::string();
    }
};

}  // namespace

TEST_F(RiderInTheGameScene, ThePauseHoldsTheRidersClips) {
    GamePlayer& rider = Run();
    // Everything of the rider that plays clips is on the game's clock.
    std::vector<engine::Animation*> animated;
    rider.playerObject->getComponentsInChildren(animated, true);
    ASSERT_GE(animated.size(), 3u) << "the model, its board and its rocket";
    for (engine::Animation* a : animated) {
        auto* speed = a->gameObject().getComponent<AnimationSpeed>();
        EXPECT_NE(speed, nullptr) << a->gameObject().name() << " plays on engine time";
    }

    engine::Animation* anim = rider.playerObject->getComponent<engine::Animation>();
    Swipe(rider, Swipe::SwipeDirection::Down);
    Frames(6, kDt);
    engine::AnimationState* slide = anim->state(PlayerAnimation::SLIDE());
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(anim->isPlaying(slide->name()));
    GameData::GameState = GameState::Pause;
    Frame(kDt);
    const float held = slide->time();
    Frames(60, kDt);
    EXPECT_FLOAT_EQ(slide->time(), held) << "the slide went on through the pause";
    GameData::GameState = GameState::Playing;
    Frames(3, kDt);
    EXPECT_GT(slide->time(), held);
    EXPECT_TRUE(anim->isPlaying(slide->name())) << "the pause used up the slide";
}

TEST_F(RiderInTheGameScene, TheTutorialSlowDownSlowsTheRidersClips) {
    PlayerData::SetCompletedTutorial(false);
    GamePlayer& rider = Run();
    engine::Animation* anim = rider.playerObject->getComponent<engine::Animation>();
    // Up to the first slow-down before a taught gesture, where the rider nearly stands.
    for (int i = 0; i < 60 * 60 && GameData::TutorialSpeed > 0.3f; ++i) Frame(kDt);
    ASSERT_LE(GameData::TutorialSpeed, 0.3f) << "no slow-down on " << TileName();
    // A stumble there (no gesture, so the slow-down holds) plays its clip at the tutorial's pace.
    rider.Stumble(true, true);
    Frame(kDt);
    engine::AnimationState* stumble = anim->state(PlayerAnimation::STUMBLE_LEFT());
    ASSERT_NE(stumble, nullptr);
    ASSERT_TRUE(anim->isPlaying(stumble->name()));
    const float before = stumble->time();
    Frames(6, kDt);
    EXPECT_LT(stumble->time() - before, 0.5f * 6 * kDt) << "the clip kept its pace on " << TileName();
}

TEST_F(RiderInTheGameScene, ARideWithAStumbleIsTheSameAtThirtySixtyAndAHundredFortyFourFramesASecond) {
    struct Ride {
        int coins = 0, distance = 0;
        std::vector<std::string> street;  // the tiles standing when the ride ended
    };
    // No touch after the stumble: the rider rides its lane until the street stops it.
    auto ride = [&](float fps) {
        engine::Random::initState(7);
        GamePlayer& rider = Run(fps);
        GameData::IsInvincible = false;
        bool stumbled = false;
        for (int i = 0; i < static_cast<int>(40.0f * fps) && rider.CurrentState() != PlayerState::Dead; ++i) {
            if (!stumbled && rider.playerTransform->position().z > 20.0f) {
                rider.Stumble(true, true);
                stumbled = true;
            }
            Frame(1.0f / fps);
        }
        EXPECT_TRUE(stumbled);
        Ride r{GameData::CoinsCollectedOnRun, GameData::DistanceThisRun, {}};
        for (const auto& cell : csVelmor::Instance->m_cells)
            r.street.push_back(cell->tileDefinition ? cell->tileDefinition->Name : std::string());
        return r;
    };
    const Ride at60 = ride(60.0f);
    ASSERT_GT(at60.coins, 0);
    for (float fps : {30.0f, 144.0f}) {
        TearDown();
        SetUp();
        const Ride other = ride(fps);
        EXPECT_EQ(other.street, at60.street) << fps << " frames a second laid another street";
        EXPECT_EQ(other.coins, at60.coins) << fps << " frames a second";
        EXPECT_EQ(other.distance, at60.distance) << fps << " frames a second";
    }
}

TEST_F(RiderInTheGameScene, TheStreetOffersPickupsSeveralTimesAMinuteWhereTheRiderRides) {
    Run();
    std::vector<glm::vec3> seen;  // pickups by their place: cells and pickups are reused
    int inMiddleReach = 0;
    const int minutes = 3;
    for (int f = 0; f < 60 * 60 * minutes; ++f) {
        Frame(kDt);
        for (const auto& cell : csVelmor::Instance->m_cells) {
            for (const auto& pickup : cell->powerUps) {
                const glm::vec3 at = pickup->mesh->transform()->position();
                if (std::find(seen.begin(), seen.end(), at) != seen.end()) continue;
                seen.push_back(at);
                inMiddleReach += std::abs(at.x - cell->cellPosition.x) < 1.0f;  // the rider's reach across
            }
        }
    }
    // Pickups are placed 9 s apart at the closest: the street's slots must come often enough
    // that most of those chances are taken, and mostly within reach of the middle lane.
    const int pickups = static_cast<int>(seen.size());
    EXPECT_GE(pickups, 3 * minutes) << "pickups placed in " << minutes << " minutes";
    EXPECT_GE(inMiddleReach * 3, pickups * 2) << inMiddleReach << " of " << pickups << " within reach of the middle lane";
}

TEST_F(RiderInTheGameScene, TheCoinSparkleTheSmokeTheSpeedLinesAndTheBackPlaneShowWhereTheyShould) {
    GamePlayer& rider = Run();
    ASSERT_NE(rider.CoinParticles, nullptr);
    ASSERT_NE(rider.SmokeParticles, nullptr);
    ASSERT_NE(rider.backPlane, nullptr);
    ASSERT_NE(rider.hillSpeedParticlesObject, nullptr);
    auto* sparkle = rider.CoinParticles->getComponent<engine::ParticleSystem>();
    auto* smoke = rider.SmokeParticles->getComponent<engine::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    ASSERT_NE(smoke, nullptr);

    // A coin taken sparkles where it was.
    const glm::vec3 at = rider.playerTransform->position();
    Coin* coin = engine::GameObject::create("Coin")->addComponent<Coin>();
    coin->Activate(at + glm::vec3(0.0f, 0.5f, 0.5f), nullptr, 0.0f);
    GameData::PlayerCurrentCell->coins.push_back(coin);
    const int before = GameData::CoinsCollectedOnRun;
    Frame(kDt);
    ASSERT_EQ(GameData::CoinsCollectedOnRun, before + 1);
    EXPECT_EQ(sparkle->emitter().particleCount(), 1u);
    EXPECT_LT(glm::length(rider.CoinParticles->transform().position() - (at + glm::vec3(0.0f, 0.5f, 0.5f))), 1e-3f);

    // The speed lines ride with the rider, hidden on the street.
    EXPECT_EQ(rider.hillSpeedParticlesObject->transform().parent(), rider.playerTransform);
    EXPECT_FALSE(rider.hillSpeedParticlesObject->activeSelf());

    // The back plane stands 130 ahead of the camera target, across the road's end.
    const glm::vec3 target = rider.gameCamera->cameraTran->position();
    EXPECT_LT(glm::length(rider.backPlane->position() - (target + glm::vec3(0.0f, 0.0f, 130.0f))), 1e-3f);

    // A crash on the board leaves a puff of smoke at the rider.
    GameData::IsInvincible = false;
    GameData::SetHelmetQuantity(1);
    GameData::CanUseHelmet = true;
    ASSERT_NE(rider.helmetController, nullptr);
    ASSERT_TRUE(rider.helmetController->ShowHelmet());
    rider.KillPlayer(false, nullptr, false);
    EXPECT_NE(rider.CurrentState(), PlayerState::Dead) << "the board takes the crash";
    Frame(kDt);
    EXPECT_GT(smoke->emitter().particleCount(), 10u);
    EXPECT_LT(glm::length(rider.SmokeParticles->transform().position() - rider.playerTransform->position()), 2.0f);
}

TEST_F(RiderInTheGameScene, TheSuperBoostsHelicopterFliesInAndCarriesTheRider) {
    GamePlayer& rider = Run();
    BoostHelicopter& boost = *rider.boostHelicopter;
    ASSERT_NE(boost.Helicopter, nullptr) << "no helicopter model";
    ASSERT_NE(boost.helicopterAnim, nullptr);
    ASSERT_NE(boost.helicopterAnim->state("Chopper"), nullptr);
    ASSERT_NE(boost.helicopterAnim->state("Chopper_Idle"), nullptr);
    EXPECT_NE(boost.Helicopter->getComponent<AnimationSpeed>(), nullptr);
    EXPECT_EQ(boost.HelicopterTransform->position(), BoostHelicopter::ParkedPosition);

    GameData::IsSuperBoosting = true;
    GameData::SpawnBoostTiles = true;
    Frames(100, kDt);  // the fly-in's wait and the hand-over
    EXPECT_EQ(rider.CurrentState(), PlayerState::BoostHelicopter);
    EXPECT_TRUE(boost.helicopterAnim->isPlaying("Chopper"));
    Frames(90, kDt);
    EXPECT_TRUE(boost.helicopterAnim->isPlaying("Chopper_Idle"));
    // It hangs over the rider, the rope down to its hands.
    EXPECT_LT(glm::length(boost.HelicopterTransform->position() - rider.playerTransform->position()), 0.5f);
    std::vector<engine::MeshRenderer*> parts;
    boost.Helicopter->getComponentsInChildren(parts);
    EXPECT_GT(parts.size(), 10u);
}
