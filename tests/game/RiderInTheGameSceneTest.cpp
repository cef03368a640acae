// The rider in the game scene the runner builds, on the shipped street and models: its clips
// keep the game's clock (held by the pause, slowed by the tutorial), and a ride with a stumble
// lays the same street and takes the same coins at any frame rate; the shipped street offers
// pickups often and where a rider rides.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/rider/AnimationSpeed.h"
#include "game/rider/AnimationSpeedController.h"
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
