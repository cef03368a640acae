// The rider's answer to gestures and to what it lands on, on the small fixture street: the
// tutorial's gesture gate, swipes by rider state, lane changes off the road and into a bus,
// the jump, the air jump and the jump asked for while falling, springs and their re-arm,
// water, rails that bend, the dodge estimate, the magnet helmet, the hoverboard by double
// tap, and a tutorial retried after a crash.
#include <cstdint>
#include <optional>

#include "RiderFixture.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rider/HelmetController.h"
#include "game/rider/JetpackController.h"
#include "game/rider/PlayerAnimation.h"
#include "game/rider/PlayerPowerups.h"
#include "game/rider/RiderScene.h"
#include "game/track/KTTile.h"
#include "game/track/NoJumpZone.h"

using T = enCellType;
using D = Swipe::SwipeDirection;
using AS = PlayerAnimation::AnimationState;

// The masks as the stored data spells them: complements of the layers each skips.
static_assert(static_cast<int32_t>(GamePlayer::BreakableLayerMask) == -8193);
static_assert(static_cast<int32_t>(GamePlayer::ForwardCollisionMask) == -418305);
static_assert(static_cast<int32_t>(GamePlayer::SlidingCollisionMask) == -516609);
static_assert(static_cast<int32_t>(GamePlayer::SideCheckCollisionMask) == -262145);
static_assert(static_cast<int32_t>(GamePlayer::ShadowCollisionMask) == -262145);
static_assert(GamePlayer::GrindCurveCheckCollisionMask == 524288u);

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Steering : public RiderFixture {
protected:
    void SetUp() override {
        RiderFixture::SetUp();
        NoJumpZone::Reset();
        PlayerAnimation::Reset();
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        NoJumpZone::Reset();
        PlayerAnimation::Reset();
        RiderFixture::TearDown();
    }
    void Ride(std::vector<T> types = {T::Run, T::Run, T::Run}) {
        BuildStreet(types);
        // The helmets the game scene hands the rider.
        rider->MagnetHelmetTemplate = engine::Resources::loadTemplate(RiderScene::kMagnetHelmetTemplate);
        rider->PlayerHelmetTemplates = {engine::Resources::loadTemplate(RiderScene::kBoardHelmetTemplate)};
        StartRun();
        Frames(3, kDt);
    }
    void Swipe(D direction) { rider->OnSwipeReceived(*input, direction); }
    // The board gear the character model carries.
    void GiveHelmetController() {
        ASSERT_NE(rider->helmetController, nullptr) << "the rider model carries no board gear";
        GameData::CanUseHelmet = true;
    }
    int Taken() const { return rider->helmetController && rider->helmetController->isActive ? 1 : 0; }
    static KTTile::Ref Tile(const char* name) {
        auto tile = std::make_shared<KTTile>();
        tile->Name = name;
        tile->Type = T::Run;
        return tile;
    }
    // A box collider with its centre at `at`.
    static engine::GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer = 0, const char* tag = "") {
        engine::GameObject* o = engine::GameObject::create(name);
        o->setLayer(layer);
        if (*tag) o->setTag(tag);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }
    // Frames until the rider stands on the ground again after leaving it (at most 5 s).
    void LandAgain() {
        for (int i = 0; i < 300 && rider->IsOnGround(); ++i) Frame(kDt);
        for (int i = 0; i < 300 && !rider->IsOnGround(); ++i) Frame(kDt);
        ASSERT_TRUE(rider->IsOnGround());
    }
    void FallUntilBelow(float height) {
        for (int i = 0; i < 300 && !(movement().playerJumpVelocity < 0.0f && RiderPosition().y < height); ++i) Frame(kDt);
        ASSERT_LT(movement().playerJumpVelocity, 0.0f);
    }

    engine::CaptureSink log;
};

TEST_F(Steering, TutorialGestureGateByTileNameAndProgressThroughTheCell) {
    struct Row {
        const char* tile;  // nullptr: a cell without a tile definition
        float timer;
        bool done;  // the cell's step already done
        GamePlayer::Gestures want;
    } rows[] = {
        {nullptr, 0.5f, false, {}},
        {"", 0.5f, false, {}},
        {"Straight", 0.5f, false, {}},
        {"Tutorial Swipe Left", 0.1f, false, {.left = true}},
        {"Tutorial Swipe Left 2", 0.1f, false, {.left = true}},
        {"Tut Swipe Right", 0.1f, false, {.right = true}},
        {"Tutorial Slow Sliding", 0.35f, false, {}},
        {"Tutorial Slow Sliding", 0.36f, false, {.slide = true}},
        {"Tutorial Slow Sliding 2", 0.9f, false, {.slide = true}},
        {"Tutorial Slow Jumping", 0.35f, false, {}},
        {"Tutorial Slow Jumping 2", 0.5f, false, {.jump = true}},
        {"Tutorial DoubleTap", 0.5f, false, {}},
        {"Tutorial FreeMove", 0.0f, false, {true, true, true, true}},
        {"Tutorial Slow Jumping", 0.5f, true, {}},  // done: like a cleared name
        {"Tutorial Something Else", 0.5f, false, {}},
    };
    PlayerData::SetCompletedTutorial(false);
    auto cell = stCell::Create(glm::vec3(0), T::Run, nullptr);
    GameData::PlayerCurrentCell = cell;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.tile ? r.tile : "(no tile)") << " at " << r.timer);
        cell->tileDefinition = r.tile ? Tile(r.tile) : nullptr;
        cell->tutorialStepDone = r.done;
        GameData::PlayerTimer = r.timer;
        const GamePlayer::Gestures g = GamePlayer::PermittedGestures();
        EXPECT_EQ(g.left, r.want.left);
        EXPECT_EQ(g.right, r.want.right);
        EXPECT_EQ(g.slide, r.want.slide);
        EXPECT_EQ(g.jump, r.want.jump);
    }
    GameData::PlayerCurrentCell = nullptr;
    EXPECT_FALSE(GamePlayer::PermittedGestures().left) << "no current cell";
    PlayerData::SetCompletedTutorial(true);
    const GamePlayer::Gestures all = GamePlayer::PermittedGestures();
    EXPECT_TRUE(all.left && all.right && all.slide && all.jump);
}

TEST_F(Steering, SwipesByRiderState) {
    Ride();
    struct Row {
        PlayerState state;
        bool changesLane, slides;
    } rows[] = {
        {PlayerState::Running, true, true},      {PlayerState::Halfpipe, true, true},
        {PlayerState::Grinding, true, false},    // on the rail a slide waits for the air
        {PlayerState::Flying, true, false},      {PlayerState::DeathRocket, true, false},
        {PlayerState::OnHill, false, false},     {PlayerState::MegaRamp, false, false},
        {PlayerState::BoostHelicopter, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        rider->currentPlayerState = r.state;
        movement().targetTilt = 0.0f;
        movement().playerSlide = 0.0f;
        Swipe(D::Right);
        EXPECT_FLOAT_EQ(movement().targetTilt, r.changesLane ? 1.5f : 0.0f);
        if (r.changesLane) {
            EXPECT_FALSE(rider->movingLeft);
        }
        Swipe(D::Down);
        EXPECT_EQ(movement().playerSlide > 0.0f, r.slides);
    }
    // Nothing at all once the run is not playing.
    rider->currentPlayerState = PlayerState::Running;
    GameData::GameState = GameState::Pause;
    movement().targetTilt = 0.0f;
    Swipe(D::Left);
    EXPECT_FLOAT_EQ(movement().targetTilt, 0.0f);
}

TEST_F(Steering, ADownSwipeSlidesForTheLengthOfTheSlideClip) {
    Ride();
    Swipe(D::Down);
    ASSERT_GT(movement().playerSlide, 0.0f);
    EXPECT_TRUE(rider->playerAnim->IsPlayingSlide());
    int frames = 0;
    while (movement().playerSlide > 0.0f && frames < 200) {
        Frame(kDt);
        ++frames;
    }
    // The clip (0.9 s) outlasts the slide timer (1 / 1.63 s): the slide lasts as long as the clip.
    EXPECT_NEAR(frames * kDt, rider->playerAnim->GetSlideTime(), 2.5f * kDt);
    EXPECT_TRUE(rider->playerAnim->IsPlaying("Running_Run")) << "back to the run clip";
}

TEST_F(Steering, ALeftSwipeInTheLeftLaneStumblesAndStaysInTheLane) {
    Ride();
    movement().targetTilt = -1.5f;
    Swipe(D::Left);
    EXPECT_FLOAT_EQ(rider->stumble, 1.0f);
    EXPECT_EQ(rider->playerAnim->m_playerAnimationState, AS::STUMBLE_RIGHT);
    Frames(30, kDt);
    EXPECT_FLOAT_EQ(movement().targetTilt, -1.5f) << "clamped back to the road";
    EXPECT_NEAR(RiderPosition().x, -1.5f, 0.05f);
}

TEST_F(Steering, ASideProbeBouncesTheRiderOffABusBeside_It) {
    Ride();
    // A bus in the left lane alongside the rider: its right side 0.6 left of the middle lane.
    Box("Bus", {-1.85f, 1.5f, RiderPosition().z + 4.0f}, {2.5f, 3.0f, 30.0f});
    Swipe(D::Left);
    EXPECT_TRUE(rider->checkSides);
    float leftmost = 0.0f, stumbled = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frame(kDt);
        leftmost = std::min(leftmost, RiderPosition().x);
        stumbled = std::max(stumbled, rider->stumble);
    }
    EXPECT_FLOAT_EQ(movement().targetTilt, 0.0f) << "back to the lane it came from";
    EXPECT_FALSE(rider->checkSides);
    EXPECT_GT(stumbled, 0.9f);
    EXPECT_GT(leftmost, -0.6f) << "never inside the bus";
    EXPECT_NEAR(RiderPosition().x, 0.0f, 0.05f);

    // With the lane free the same swipe changes lane.
    engine::GameObject::destroyImmediate(engine::GameObject::find("Bus"));
    Swipe(D::Left);
    Frames(40, kDt);
    EXPECT_NEAR(RiderPosition().x, -1.5f, 0.05f);
}

TEST_F(Steering, AJumpAskedForWhileFallingIsReplayedOnlyWithinItsWindow) {
    Ride({T::Run, T::Run, T::Run, T::Run});
    // Asked late in the fall: the landing comes within 0.4 s and jumps again at once.
    Swipe(D::Up);
    ASSERT_GT(movement().playerJumpVelocity, 0.0f);
    FallUntilBelow(0.5f);
    Swipe(D::Up);
    ASSERT_EQ(rider->actionQueue.size(), 1u);
    for (int i = 0; i < 60 && !rider->IsOnGround(); ++i) Frame(kDt);
    Frame(kDt);
    EXPECT_GT(movement().playerJumpVelocity, 0.0f) << "jumped again on touching down";
    EXPECT_TRUE(rider->actionQueue.empty());

    // Asked just past the top: over 0.4 s of fall remain, the request goes stale.
    LandAgain();
    Frames(5, kDt);
    Swipe(D::Up);
    for (int i = 0; i < 120 && movement().playerJumpVelocity >= 0.0f; ++i) Frame(kDt);
    Swipe(D::Up);
    ASSERT_EQ(rider->actionQueue.size(), 1u);
    for (int i = 0; i < 120 && !rider->IsOnGround(); ++i) Frame(kDt);
    Frames(3, kDt);
    EXPECT_TRUE(rider->IsOnGround());
    EXPECT_LE(movement().playerJumpVelocity, 0.0f) << "a stale request jumps no more";
    EXPECT_TRUE(rider->actionQueue.empty());

    // Rising without an air jump: the swipe does nothing.
    Swipe(D::Up);
    Frame(kDt);
    Swipe(D::Up);
    EXPECT_TRUE(rider->actionQueue.empty());
}

TEST_F(Steering, TheAirJumpIsOnePerFlightAndOnlyWithThePickup) {
    Ride({T::Run, T::Run, T::Run, T::Run});
    // The shipped model's jetpack: worn only while the pickup runs, its flames show the air jump.
    JetpackController* jetpack = rider->jetpackController;
    ASSERT_NE(jetpack, nullptr) << "the rider model carries no jetpack gear";
    ASSERT_NE(jetpack->Jetpack, nullptr) << "the jetpack could not be made";
    ASSERT_NE(jetpack->leftFlame, nullptr);
    ASSERT_NE(jetpack->rightFlame, nullptr);
    EXPECT_FALSE(jetpack->Jetpack->activeSelf()) << "hidden at the start of the run";
    rider->playerPowerups->Collect(PowerUpType::DoubleJump);
    EXPECT_TRUE(jetpack->Jetpack->activeInHierarchy()) << "worn once the pickup is taken";

    Swipe(D::Up);
    EXPECT_FALSE(jetpack->leftFlame->isPlaying()) << "a plain jump fires no flames";
    Frames(10, kDt);
    const float before = RiderPosition().y;
    Swipe(D::Up);  // rising: the air jump
    EXPECT_FALSE(rider->canDoubleJump);
    EXPECT_TRUE(jetpack->leftFlame->isPlaying());
    EXPECT_TRUE(jetpack->rightFlame->isPlaying());
    EXPECT_FLOAT_EQ(movement().playerJumpVelocity, 3.84f);
    EXPECT_GT(before, 0.3f);
    jetpack->leftFlame->stop();
    Swipe(D::Up);  // a second one in the same flight is ignored while rising
    EXPECT_FALSE(jetpack->leftFlame->isPlaying());
    EXPECT_TRUE(rider->actionQueue.empty());
    FallUntilBelow(5.0f);
    Swipe(D::Up);  // and queued while falling
    EXPECT_EQ(rider->actionQueue.size(), 1u);
    LandAgain();
    EXPECT_TRUE(rider->canDoubleJump) << "re-armed on the ground";

    // Once the pickup has run out the jetpack comes off and there is no air jump at all.
    GameData::DoubleJumpTimeRemaining = 0.01f;
    LandAgain();
    EXPECT_FALSE(jetpack->Jetpack->activeSelf()) << "taken off when the time runs out";
    Frames(2, kDt);
    jetpack->leftFlame->stop();
    Swipe(D::Up);
    Frames(10, kDt);
    Swipe(D::Up);
    EXPECT_FALSE(jetpack->leftFlame->isPlaying());
}

TEST_F(Steering, TheMagnetPickupPutsTheMagnetHelmetOnInPlaceOfTheHatUntilItRunsOut) {
    Ride();
    HelmetController* gear = rider->helmetController;
    ASSERT_NE(gear, nullptr) << "the rider model carries no helmet gear";
    ASSERT_NE(gear->magnetHelmet, nullptr);
    ASSERT_NE(gear->helmet, nullptr);
    ASSERT_NE(gear->HatHair, nullptr) << "the rider's own helmet";
    ASSERT_NE(gear->HelmetBone, nullptr);
    EXPECT_EQ(gear->HelmetBone->parent(), rider->playerTransform->find("Rig/Body/Torso/Head"));
    EXPECT_EQ(gear->magnetHelmet->transform().parent(), gear->HelmetBone);
    EXPECT_FALSE(gear->magnetHelmet->activeSelf());
    EXPECT_TRUE(gear->HatHair->activeInHierarchy());

    rider->playerPowerups->Collect(PowerUpType::Magnet);
    Frames(2, kDt);
    EXPECT_TRUE(gear->magnetHelmet->activeInHierarchy());
    EXPECT_FALSE(gear->HatHair->activeSelf());
    EXPECT_FALSE(gear->helmet->activeSelf()) << "the board's helmet is never worn";
    // Upright: the magnet stands above the head.
    const glm::vec3 head = gear->HelmetBone->position();
    const glm::vec3 tip = gear->magnetHelmet->transform().find("Upright/TipL")->position();
    EXPECT_GT(tip.y, head.y + 0.12f);

    GameData::MagnetTimeRemaining = 0.01f;
    Frames(2, kDt);
    EXPECT_FALSE(gear->magnetHelmet->activeSelf()) << "taken off when the magnet runs out";
    EXPECT_TRUE(gear->HatHair->activeInHierarchy()) << "the rider's own helmet back on";
}

TEST_F(Steering, ASpringThrowsOnceThenWaitsHalfASecondOfPlayToRearm) {
    Ride();
    engine::GameObject* spring = Box("Spring", {0, -0.5f, 200}, {1, 1, 1}, GamePlayer::SpringLayer, "Spring");
    engine::RaycastHit hit;
    rider->OnJumpLanded(&spring->transform(), hit);
    EXPECT_FLOAT_EQ(movement().playerJumpVelocity, 7.68f) << "twice a plain jump's speed";
    EXPECT_FALSE(rider->canSpring);
    movement().playerJumpVelocity = 0.0f;
    Frames(10, kDt);
    rider->OnJumpLanded(&spring->transform(), hit);
    EXPECT_FLOAT_EQ(movement().playerJumpVelocity, 0.0f) << "a second spring within 0.5 s throws nothing";
    // Paused time does not count towards the re-arm.
    GameData::GameState = GameState::Pause;
    Frames(60, kDt);
    EXPECT_FALSE(rider->canSpring);
    GameData::GameState = GameState::Playing;
    Frames(22, kDt);
    EXPECT_TRUE(rider->canSpring);
    rider->OnJumpLanded(&spring->transform(), hit);
    EXPECT_FLOAT_EQ(movement().playerJumpVelocity, 7.68f);

    // A run that ends meanwhile leaves it disarmed until the next run's reset.
    GameData::GameState = GameState::Death;
    Frames(60, kDt);
    EXPECT_FALSE(rider->canSpring);
}

TEST_F(Steering, ASpringPadOnTheRoadThrowsTheRiderHigh) {
    Ride();
    Box("Spring", {0, 0.0f, RiderPosition().z + 4.0f}, {1.4f, 0.2f, 1.0f}, GamePlayer::SpringLayer, "Spring");
    float apex = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frame(kDt);
        apex = std::max(apex, RiderPosition().y);
    }
    EXPECT_GT(apex, 3.5f);
}

TEST_F(Steering, WaterDrownsUnlessInvincibleAndAlwaysSplashes) {
    Ride();
    engine::GameObject* splash = engine::GameObject::create("Splash");
    auto* particles = splash->addComponent<engine::ParticleSystem>();
    particles->stop();
    rider->SplashParticles = splash;
    engine::GameObject* water = Box("Water", {0, -1, 300}, {6, 1, 10}, 4, "Water");
    engine::RaycastHit hit;
    hit.point = {0.5f, -0.5f, 301};

    GameData::IsInvincible = true;
    rider->OnJumpLanded(&water->transform(), hit);
    EXPECT_NE(rider->currentPlayerState, PlayerState::Dead);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(splash->transform().position(), hit.point);
    EXPECT_EQ(rider->deathAnim, HXObstacleDefinition::AnimationType::SWIM);

    GameData::IsInvincible = false;
    rider->OnJumpLanded(&water->transform(), hit);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Dead);
    EXPECT_TRUE(rider->playerAnim->IsPlaying("Running_Swim"));
}

TEST_F(Steering, LandingOnARailGrindsAndTheRiderFollowsItWhenItBends) {
    Ride();
    engine::GameObject* rail = Box("Rail", {0, -0.4f, 200}, {0.1f, 0.2f, 10}, GamePlayer::GrindLayer, "Grind");
    engine::RaycastHit hit;
    rider->OnJumpLanded(&rail->transform(), hit);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Grinding);

    // A rail beside the rider, towards the right lane: the target lane moves over to it.
    const glm::vec3 at = RiderPosition();
    Box("Bend", {1.2f, at.y - 0.2f, at.z}, {0.1f, 0.6f, 4}, GamePlayer::GrindLayer, "Grind");
    ASSERT_TRUE(rider->IsOnGround());
    rider->CheckGrindCurve(kDt);
    EXPECT_FLOAT_EQ(movement().targetTilt, 1.5f);
    EXPECT_NEAR(movement().grindMod, 1.15f + 0.01f - 1.5f, 1e-3f);
    // Within half a lane the lane stays and only the offset follows.
    rider->CheckGrindCurve(kDt);
    EXPECT_FLOAT_EQ(movement().targetTilt, 1.5f);
}

TEST_F(Steering, DodgeEstimateForAJumpOverWhatLiesAhead) {
    engine::Engine::reset();
    engine::GameObject* player = engine::GameObject::create("Player");
    const glm::vec3 v{0.0f, 4.992f, 16.0f};
    const float g = -9.81f;
    const uint32_t mask = GamePlayer::ForwardCollisionMask;
    EXPECT_TRUE(GamePlayer::WillJumpClearObstacleSimplified(player->transform(), v, g, mask)) << "an empty road";
    engine::GameObject* low = Box("Low", {0, 0.4f, 6}, {1, 0.8f, 0.5f});
    EXPECT_TRUE(GamePlayer::WillJumpClearObstacleSimplified(player->transform(), v, g, mask)) << "over a low block";
    engine::GameObject::destroyImmediate(low);
    Box("Wall", {0, 3, 6}, {1, 6, 0.5f});
    EXPECT_FALSE(GamePlayer::WillJumpClearObstacleSimplified(player->transform(), v, g, mask)) << "into a wall";
    // Layers the forward mask skips (walkable road, ramps) are never in the way.
    Box("Ramp", {0, 1, 3}, {1, 2, 0.5f}, GamePlayer::RampLayer);
    // A jump straight up reaches nothing along the road, instead of dividing by nothing.
    EXPECT_TRUE(GamePlayer::WillJumpClearObstacleSimplified(player->transform(), {0, 5, 0}, g, mask));
}

TEST_F(Steering, NoJumpZoneRefusesTheJumpWithALogLine) {
    Ride();
    engine::GameObject* zone = engine::GameObject::create("Zone");
    zone->transform().setPosition(RiderPosition());
    zone->addComponent<NoJumpZone>()->Radius = 3.0f;
    Frame(kDt);
    Swipe(D::Up);
    EXPECT_LE(movement().playerJumpVelocity, 0.0f);
    EXPECT_TRUE(log.contains("Was in no jump zone!"));
}

TEST_F(Steering, DoubleTapMountsABoardAndSwitchesTheClipSet) {
    Ride();
    GiveHelmetController();
    // Too early in the run: nothing.
    GameData::DistanceThisRun = 0;
    GameData::SetHelmetQuantity(3);
    rider->OnDoubleTap(*input, engine::Touch{});
    EXPECT_EQ(Taken(), 0);
    // Flying: nothing.
    GameData::DistanceThisRun = 25;
    rider->currentPlayerState = PlayerState::Flying;
    rider->OnDoubleTap(*input, engine::Touch{});
    EXPECT_EQ(Taken(), 0);
    rider->currentPlayerState = PlayerState::Running;

    rider->OnDoubleTap(*input, engine::Touch{});
    EXPECT_EQ(Taken(), 1);
    EXPECT_EQ(GameData::HelmetQuantity(), 2);
    EXPECT_TRUE(PlayerData::HasUsedHoverboard());
    EXPECT_TRUE(PlayerAnimation::onHoverboard);
    EXPECT_STREQ(PlayerAnimation::RUN(), "Hb_Ride");
    EXPECT_TRUE(rider->playerHoverBoard->activeInHierarchy());
    ASSERT_NE(rider->helmetController->helmet, nullptr);
    EXPECT_FALSE(rider->helmetController->helmet->activeSelf()) << "the board's helmet is never worn";
    Frames(30, kDt);
    EXPECT_TRUE(rider->playerAnim->IsPlaying("Hb_Ride"));
    Swipe(D::Up);
    EXPECT_TRUE(rider->playerAnim->IsPlaying("Hb_Jump_01") || rider->playerAnim->IsPlaying("Hb_Jump_02") ||
                rider->playerAnim->IsPlaying("Hb_Jump_03"));
    EXPECT_NEAR(rider->playerAnim->GetSlideTime(), 0.9f, 1e-4f);
}

TEST_F(Steering, TheDoubleTapTutorialGivesABoardWhenThereIsNone) {
    PlayerData::SetCompletedTutorial(false);
    Ride();
    GiveHelmetController();
    GameData::DistanceThisRun = 25;
    GameData::SetHelmetQuantity(0);
    rider->OnDoubleTap(*input, engine::Touch{});
    EXPECT_EQ(Taken(), 0) << "not on a tutorial tile";
    KTTile::Ref tile = Tile("Tutorial DoubleTap");
    GameData::PlayerCurrentCell->tileDefinition = tile;
    rider->OnDoubleTap(*input, engine::Touch{});
    EXPECT_EQ(Taken(), 1);
    EXPECT_EQ(GameData::HelmetQuantity(), 0) << "the board the tutorial gave is ridden";
    EXPECT_TRUE(GameData::PlayerCurrentCell->tutorialStepDone);
    EXPECT_EQ(tile->Name, "Tutorial DoubleTap") << "the shared tile keeps its name";
    EXPECT_TRUE(PlayerAnimation::onHoverboard);
    // A dead rider mounts nothing and keeps its stock.
    GameData::PlayerCurrentCell->tutorialStepDone = false;
    rider->helmetController->isActive = false;
    GameData::SetHelmetQuantity(1);
    rider->currentPlayerState = PlayerState::Dead;
    rider->OnDoubleTap(*input, engine::Touch{});
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(GameData::HelmetQuantity(), 1);
}

TEST_F(Steering, ATutorialRetriedAfterACrashStillSlowsAndAllowsItsGesture) {
    PlayerData::SetCompletedTutorial(false);
    KTTile::Ref tile = Tile("Tutorial Slow Jumping");
    auto ride = [&] {
        BuildStreet({T::Run, T::Run, T::Run});
        cells[1]->tileDefinition = tile;
        StartRun();
        // Ride into the tutorial cell until the slow-down has all but stopped the rider.
        for (int i = 0; i < 600 && !(GameData::PlayerCurrentCell == cells[1] && rider->tutorialMult < 0.05f); ++i)
            Frame(kDt);
        ASSERT_EQ(GameData::PlayerCurrentCell, cells[1]);
        ASSERT_LT(rider->tutorialMult, 0.05f) << "held until the jump";
        EXPECT_TRUE(GamePlayer::PermittedGestures().jump);
        Swipe(D::Left);
        EXPECT_FLOAT_EQ(movement().targetTilt, 0.0f) << "only the taught gesture";
        Swipe(D::Up);
        EXPECT_GT(movement().playerJumpVelocity, 0.0f);
        EXPECT_TRUE(cells[1]->tutorialStepDone);
        Frames(2, kDt);
        EXPECT_EQ(rider->tutorialMult, 1.0f) << "riding on";
    };
    ride();
    EXPECT_EQ(tile->Name, "Tutorial Slow Jumping");
    // The crash rebuilds the street from the same tiles: the new cell teaches the jump again.
    TearDown();
    SetUp();
    PlayerData::SetCompletedTutorial(false);
    ride();
}

}  // namespace
