// The super boost's helicopter: fly-in, carry, release, pause and leaving the run.
#include "engine/core/GameObject.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/BoostHelicopter.h"
#include "tests/game/profile/ProfileTest.h"

namespace {

// Plays the rider's part for the helicopter. The state is a member passed by reference to
// OnUpdate, and the helicopter reports its progress by writing to it, so the tests watch the state
// and not the helicopter's timers.
class BoostHelicopterTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        model = engine::GameObject::create("Chopper");
        model->setActive(false);
        auto* host = engine::GameObject::create("BoostHelicopter");
        heli = host->addComponent<BoostHelicopter>();
        // Has to be set before the engine step below, since the helicopter is made from this
        // template when the component starts.
        heli->HelicopterTemplate = model;
        GameData::GameState = GameState::Playing;
        GameData::IsSuperBoosting = true;
        GameData::SpawnBoostTiles = true;
        GameData::deltaTime = kDt;
        engine::Engine::get().step(kDt);  // start: the helicopter is made and parked
        heli->OnStart();
    }
    // One frame of the rider: the movement step feeds the helicopter, then the frame ends.
    void frame() {
        heli->OnUpdate(glm::vec3(0.0f, 0.0f, 100.0f), kDt, state, nullptr);
        engine::Engine::get().step(kDt);
        ++frameCount;
    }
    // Frames until the rider's state is `want`; -1 when it never comes within `limit`.
    int framesUntil(PlayerState want, int limit) {
        // The state is checked before each frame, so the result is the number of frames that were
        // run: 0 when the state is already there, and `limit` when the last frame brings it.
        for (int i = 0; i < limit; ++i) {
            if (state == want) return i;
            frame();
        }
        return state == want ? limit : -1;
    }
    static constexpr float kDt = 1.0f / 60.0f;
    engine::GameObject* model = nullptr;
    BoostHelicopter* heli = nullptr;
    PlayerState state = PlayerState::Running;
    int frameCount = 0;
};

}  // namespace

TEST_F(BoostHelicopterTest, FliesInCarriesSeventeenSecondsAndLetsGo) {
    ASSERT_NE(heli->HelicopterTransform, nullptr);
    EXPECT_EQ(heli->HelicopterTransform->position(), BoostHelicopter::ParkedPosition);
    const int flyIn = framesUntil(PlayerState::BoostHelicopterStart, 200);
    EXPECT_NEAR(flyIn, 90, 2);  // 1.5 s
    state = PlayerState::BoostHelicopter;  // the movement companion's hand-over
    // Any value other than 1 would do: it makes the reset to 1 at the release visible.
    GameData::HelicopterMod = 0.2f;
    const int carry = framesUntil(PlayerState::Running, 1200);
    EXPECT_NEAR(carry, 17 * 60, 3);
    EXPECT_FLOAT_EQ(GameData::HelicopterMod, 1.0f);
    // The boost track goes on for 1.5 s after the release.
    for (int i = 0; i < 86; ++i) frame();
    EXPECT_TRUE(GameData::SpawnBoostTiles);
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_FALSE(GameData::SpawnBoostTiles);
    // Flying off ahead, and the state is no longer touched.
    const float z = heli->HelicopterTransform->position().z;
    frame();
    EXPECT_GT(heli->HelicopterTransform->position().z, z);
    EXPECT_EQ(state, PlayerState::Running);
}

TEST_F(BoostHelicopterTest, PauseHoldsTheCarry) {
    framesUntil(PlayerState::BoostHelicopterStart, 200);
    state = PlayerState::BoostHelicopter;
    for (int i = 0; i < 60 * 10; ++i) frame();
    GameData::GameState = GameState::Pause;
    // The 20 s of engine time are more than the 7 s left of the carry, so a timer that ran on
    // during the pause would have let go by now.
    for (int i = 0; i < 60 * 20; ++i) engine::Engine::get().step(kDt);  // no rider steps while paused
    EXPECT_EQ(state, PlayerState::BoostHelicopter);
    GameData::GameState = GameState::Playing;
    // 10 of the 17 seconds were used before the pause, which leaves 7 s or 420 frames.
    EXPECT_NEAR(framesUntil(PlayerState::Running, 1200), 7 * 60, 3);
}

TEST_F(BoostHelicopterTest, LeavingTheRunEndsTheTimersAndTheNextRunStartsClean) {
    framesUntil(PlayerState::BoostHelicopterStart, 200);
    GameData::GameState = GameState::Death;
    // 20 s is longer than the carry and the track's run-on together, 17 + 1.5 s. Timers that
    // survived the death would have fired and switched the boost tiles off.
    for (int i = 0; i < 60 * 20; ++i) engine::Engine::get().step(kDt);
    EXPECT_FALSE(heli->stopHelicopter);
    EXPECT_TRUE(GameData::SpawnBoostTiles);

    // The same component is used again, so OnStart has to clear the flags and park the helicopter.
    // The 90 frames at the end show that the fly-in starts from zero.
    heli->OnStart();
    EXPECT_FALSE(heli->started || heli->startedAnim || heli->startedFlyIn || heli->canStartHelicopter);
    EXPECT_EQ(heli->HelicopterTransform->position(), BoostHelicopter::ParkedPosition);
    GameData::GameState = GameState::Playing;
    state = PlayerState::Running;
    EXPECT_NEAR(framesUntil(PlayerState::BoostHelicopterStart, 200), 90, 2);
}

TEST_F(BoostHelicopterTest, WithoutAModelTheTimelineStillRuns) {
    // This one gets no HelicopterTemplate. It has its own state variable, so the fixture's
    // helicopter can't be the one that moves it on.
    auto* bare = engine::GameObject::create("Bare")->addComponent<BoostHelicopter>();
    engine::Engine::get().step(kDt);
    bare->OnStart();
    PlayerState s = PlayerState::Running;
    // 100 frames go past the 90 of the fly-in, so the state must have changed by the end.
    for (int i = 0; i < 100; ++i) {
        bare->OnUpdate(glm::vec3(0.0f), kDt, s, nullptr);
        engine::Engine::get().step(kDt);
    }
    EXPECT_EQ(s, PlayerState::BoostHelicopterStart);
}
