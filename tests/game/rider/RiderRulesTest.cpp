// The rider's rules that a small street shows exactly: the score a frame and a coin earn,
// the coin's pickup box and a ring's, the glancing contact of a lane change, the shipped
// pipe's entry, frozen slide and exit, the free board at the mega ramp's start, the camera's
// lean into the lane and the shadow's growth with height.
#include <string>
#include <vector>

#include "RiderFixture.h"
#include "engine/core/Log.h"
#include "game/foundation/PoolingManager.h"
#include "game/rider/GameCamera.h"
#include "game/rider/HelmetController.h"
#include "game/rider/PlayerAnimation.h"
#include "game/rider/RiderScene.h"
#include "game/track/Coin.h"
#include "game/track/CoinCircleGenerator.h"
#include "game/track/GameCoinManager.h"
#include "game/track/VelmorObstacles.h"

namespace {

// Steps a rider through short streets one frame of a sixtieth of a second at a time, then checks
// the shared GameData, the rider's state and the scene's transforms. A test builds its street,
// starts the run and lets three frames pass before it measures. From there it either calls one of
// the rider's methods directly, which isolates a single rule, or runs frames until the rider
// reaches a cell or a position. Loops that wait for the rider have a frame cap, so a rider that
// stops moving ends in a failed check and not in a hang.
constexpr float kDt = 1.0f / 60.0f;
using T = enCellType;

class RiderRules : public RiderFixture {
protected:
    // Six plain cells unless a test names its own. A test that must assign a template before the
    // run starts makes these calls itself.
    void Ride(std::vector<T> types = std::vector<T>(6, T::Run)) {
        BuildStreet(types);
        StartRun();
        Frames(3, kDt);
    }
    // The coin joins the current cell's list, so a run must have started and PlayerCurrentCell
    // must be set.
    Coin* CoinAt(glm::vec3 at) {
        Coin* coin = engine::GameObject::create("Coin")->addComponent<Coin>();
        coin->Activate(at, nullptr, 0.0f);
        GameData::PlayerCurrentCell->coins.push_back(coin);
        return coin;
    }
};

}  // namespace

TEST_F(RiderRules, AFrameScoresItsDistanceAndACoinTenTimesTheMultiplier) {
    Ride();
    struct Case {
        int inner, pickup;  // the multiplier is (inner + rank) x pickup, rank 0 here
    };
    // The three cases give multipliers of 1, 3 and 6, so the last one shows that the two factors
    // multiply and do not add.
    for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{3, 2}}) {
        GameData::InnerScoreMultiplier = c.inner;
        GameData::PickupMultipier = c.pickup;
        // Only a running doubler keeps the multipliers from going back to 1 each frame.
        GameData::ScoreMultiplierTimeRemaining = c.inner * c.pickup > 1 ? 100.0f : 0.0f;
        const int m = GameData::ScoreMultiplier();
        ASSERT_EQ(m, c.inner * c.pickup);
        // At run speed 1 a frame earns about 1.67 points with multiplier 1, and 10 with multiplier
        // 6.
        const float before = GameData::ScoreThisRun;
        Frame(kDt);
        // 100 points a second at run speed 1, times the multiplier.
        EXPECT_NEAR(GameData::ScoreThisRun - before, kDt * 100.0f * GameData::PlayerRunSpeed * float(m), 1e-3f) << m;

        // Read after the frame, so the distance points are not mixed into the coin's. UpdateCoins
        // is called directly and no time passes between the two readings.
        const float beforeCoin = GameData::ScoreThisRun;
        const int coins = GameData::CoinsCollectedOnRun;
        // A first pass with no coin placed shows that the count below rises because of the new
        // coin alone.
        rider->UpdateCoins(RiderPosition() + glm::vec3(0.0f, -0.5f, 0.0f));
        EXPECT_EQ(GameData::CoinsCollectedOnRun, coins) << "nothing there yet";
        CoinAt(RiderPosition() + glm::vec3(0.0f, 0.5f, 0.0f));
        rider->UpdateCoins(RiderPosition());
        EXPECT_EQ(GameData::CoinsCollectedOnRun, coins + 1);
        EXPECT_FLOAT_EQ(GameData::ScoreThisRun - beforeCoin, 10.0f * float(m));
    }
    // Every cell passed counts its 25 metres.
    const int distance = GameData::DistanceThisRun;
    // The timer stands just short of 1, so a single frame carries the rider into the next cell and
    // the distance grows by one tile.
    GameData::PlayerTimer = 0.995f;
    Frame(kDt);
    EXPECT_EQ(GameData::DistanceThisRun, distance + GameConstants::DistancePerTile);
}

TEST_F(RiderRules, ACoinIsTakenWithinOneOnEveryAxisAndARingWithinItsOwnBox) {
    Ride();
    GameData::inCutscene = true;  // the rider holds still
    Frames(2, kDt);
    // One fixed position serves as the origin for each offset below, for coins and rings alike.
    const glm::vec3 s = RiderPosition();
    struct Case {
        glm::vec3 offset;
        bool taken;
    };
    // Along each axis 0.98 is in reach and 1.05 is not. The last coin is about 1.56 away in a
    // straight line and is still taken, because the axes are compared separately: a box, not a
    // sphere.
    const Case coins[] = {{{0.98f, 0.0f, 0.0f}, true},   {{-0.98f, 0.0f, 0.0f}, true}, {{0.0f, 0.0f, 0.98f}, true},
                          {{0.0f, 0.0f, -0.98f}, true},  {{0.0f, 0.98f, 0.0f}, true},  {{1.05f, 0.0f, 0.0f}, false},
                          {{0.0f, 0.0f, 1.05f}, false},  {{0.0f, 1.05f, 0.0f}, false}, {{0.9f, 0.9f, 0.9f}, true}};
    for (const Case& c : coins) {
        Coin* coin = CoinAt(s + c.offset);
        const int before = GameData::CoinsCollectedOnRun;
        rider->UpdateCoins(s);
        EXPECT_EQ(GameData::CoinsCollectedOnRun - before, c.taken ? 1 : 0)
            << c.offset.x << "," << c.offset.y << "," << c.offset.z;
        // Emptied after each case, so a coin that was missed cannot be counted in the next one. It
        // also drops the pointer before the coin is destroyed.
        GameData::PlayerCurrentCell->coins.clear();
        if (!c.taken) engine::GameObject::destroy(&coin->gameObject());
    }

    // A ring: 0.45 across, 0.65 up and down, 1.8 along the road.
    GameCoinManager* pool = GameCoinManager::Instance;
    // The last ring is near the limit on all three axes at once and still counts, which again
    // rules out a radius.
    const Case rings[] = {{{0.44f, 0.0f, 0.0f}, true},  {{0.5f, 0.0f, 0.0f}, false}, {{0.0f, 0.64f, 0.0f}, true},
                          {{0.0f, 0.7f, 0.0f}, false},  {{0.0f, 0.0f, 1.78f}, true}, {{0.0f, 0.0f, 1.9f}, false},
                          {{0.0f, 0.0f, -1.78f}, true}, {{-0.4f, -0.6f, 1.7f}, true}};
    for (const Case& c : rings) {
        auto ring = std::make_unique<CoinCircleGenerator>();
        ring->OnStart(GameData::PlayerCurrentCell, pool, 7, s);
        // The offsets are measured from the centre the ring reports after OnStart, not from the
        // position passed in, so the check holds wherever the ring settles.
        const glm::vec3 center = ring->GetRingPos();
        GameData::PlayerCurrentCell->coinCircles.push_back(std::move(ring));
        // Taken from the list because the local pointer is empty after the move. It is valid only
        // until the list is cleared.
        CoinCircleGenerator* r = GameData::PlayerCurrentCell->coinCircles.back().get();
        rider->UpdateCoinRings(center - c.offset);
        EXPECT_EQ(r->collected, c.taken) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
        // Release has to come before the clear, which destroys the generator that r points to.
        r->Release();
        GameData::PlayerCurrentCell->coinCircles.clear();
    }
}

TEST_F(RiderRules, ALaneChangesGlancingContactStumblesButARailsDoesNot) {
    Ride();
    struct Case {
        const char* tag;  // of the touched collider
        bool canHarm;
        bool stumbles;
    };
    // The second and third cases each change one thing from the first: the Grind tag prevents the
    // stumble even when the contact can harm, and so does a contact that cannot harm without any
    // tag.
    for (const Case& c : {Case{"", true, true}, Case{"Grind", true, false}, Case{"", false, false}}) {
        // Reset for each case, since the first one leaves a stumble running that would spoil the
        // next check.
        rider->stumble = 0.0f;
        engine::GameObject* bus = engine::GameObject::create("Bus");
        engine::GameObject* side = engine::GameObject::create("Side", &bus->transform());
        if (*c.tag) side->setTag(c.tag);
        rider->CheckFrontRayTran(&side->transform(), c.canHarm, false);
        EXPECT_EQ(rider->stumble > 0.0f, c.stumbles) << "'" << c.tag << "' canHarm " << c.canHarm;
        EXPECT_NE(rider->CurrentState(), PlayerState::Dead) << "a glancing contact never kills";
    }
}

TEST_F(RiderRules, TheShippedPipeTakesTheSlidingRiderInHoldsItsSlideAndLetsItOut) {
    engine::GameObject::create("Pool")->addComponent<PoolingManager>();
    VelmorObstacles obstacles;
    obstacles.Load();
    Ride();
    const float z = RiderPosition().z;
    ASSERT_NE(obstacles.SceneryPipe, nullptr);
    // The pipe's middle lies 14 ahead and its length is 10, so it spans from 9 to 19 ahead of the
    // rider.
    PoolingManager::Create(obstacles.SceneryPipe, {0.0f, 0.0f, z + 14.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const float pipeEnd = z + 14.0f + 5.0f;  // a pipe of 10
    // Rides to 6 ahead, about 3 short of the mouth, so that the slide has begun before the rider
    // gets there. The cap is two seconds.
    for (int i = 0; i < 120 && RiderPosition().z < z + 6.0f; ++i) Frame(kDt);
    rider->OnSwipeReceived(*input, Swipe::SwipeDirection::Down);
    bool entered = false;
    float slideInside = -1.0f;
    int heldFrames = 0;
    for (int i = 0; i < 240 && RiderPosition().z < pipeEnd + 1.0f; ++i) {
        // Read before the frame, to compare the slide on both sides of the same step.
        const float slide = movement().playerSlide;
        Frame(kDt);
        ASSERT_NE(rider->CurrentState(), PlayerState::Dead) << "crashed into the pipe at " << RiderPosition().z;
        if (rider->inPipe) {
            entered = true;
            // Inside, the slide does not run down: the rider cannot stand up in the pipe.
            if (slideInside >= 0.0f) { EXPECT_FLOAT_EQ(movement().playerSlide, slide); }
            // Stays at -1 until the first frame inside, so the entry frame itself is not compared:
            // the slide may still have run down during it.
            slideInside = movement().playerSlide;
            ++heldFrames;
        }
    }
    EXPECT_TRUE(entered);
    EXPECT_GT(slideInside, 0.0f);
    // More than ten frames inside, so a brief touch of the pipe does not pass for a ride through
    // it.
    EXPECT_GT(heldFrames, 10);
    Frames(5, kDt);
    EXPECT_FALSE(rider->inPipe) << "out of the pipe's far end";
    for (int i = 0; i < 120 && movement().playerSlide > 0.0f; ++i) Frame(kDt);
    EXPECT_EQ(movement().playerSlide, 0.0f) << "the slide ends once out";
}

TEST_F(RiderRules, TheMegaRampsStartGivesAFreeBoard) {
    Ride({T::Run, T::Mega_Ramp_Start, T::Run, T::Run});
    rider->MagnetHelmetTemplate = engine::Resources::loadTemplate(RiderScene::kMagnetHelmetTemplate);
    ASSERT_NE(rider->helmetController, nullptr);
    // With no boards in stock, the active board can only be the ramp's own, and the stock must
    // still read 0 afterwards.
    GameData::SetHelmetQuantity(0);
    for (int i = 0; i < 600 && GameData::PlayerCurrentCell != cells[1]; ++i) Frame(kDt);
    Frames(2, kDt);
    EXPECT_TRUE(rider->helmetController->isActive) << "no board on the ramp's run-up";
    // Still the full time although two more frames have passed since the cell was reached.
    EXPECT_FLOAT_EQ(GameData::HelmetTimeRemaining, HelmetController::BoardSeconds);
    EXPECT_EQ(GameData::HelmetQuantity(), 0) << "the ramp's board is free";
    EXPECT_EQ(rider->CurrentState(), PlayerState::OnHill);
}

TEST_F(RiderRules, TheCameraLeansIntoTheLaneAndTheShadowGrowsWithHeight) {
    BuildStreet(std::vector<T>(6, T::Run));
    // Assigned before the run starts, and the assertion below confirms that the rider then has a
    // shadow.
    rider->ShadowTemplate = engine::Resources::loadTemplate(RiderScene::kShadowTemplate);
    StartRun();
    Frames(3, kDt);
    ASSERT_NE(rider->playerShadowTransform, nullptr);
    const glm::vec3 scale = rider->shadowScale;
    EXPECT_NEAR(rider->playerShadowTransform->localScale().x, scale.x, 1e-4f) << "on the road, its own size";
    rider->OnSwipeReceived(*input, Swipe::SwipeDirection::Right);
    // Four seconds, enough for the eased camera to settle: 1.35 for the target and 1.215 for the
    // camera itself.
    Frames(240, kDt);
    // The target follows 0.9 of an eased 0.9 of the lean, off the road's centre line.
    EXPECT_NEAR(rider->lerpCameraX, 0.9f * 1.5f, 0.01f);
    EXPECT_NEAR(rider->gameCamera->cameraTran->position().x, 0.81f * 1.5f, 0.02f);
    // In the air the shadow stays on the road and grows by the height (plus one).
    rider->ApplyJumpForce(false, 1.0f);
    Frames(20, kDt);
    const float h = RiderPosition().y;
    // Close to the road the growth factor is nearly 1 and the scale check would prove little. At a
    // height of 1 the shadow is twice its size.
    ASSERT_GT(h, 0.5f);
    EXPECT_NEAR(rider->playerShadowTransform->localScale().x, scale.x * (h + 1.0f), 0.05f * scale.x);
    EXPECT_NEAR(rider->playerShadowTransform->position().y, 0.01f, 1e-3f);
}

TEST_F(RiderRules, TheShippedSpeedLinesShowOnADownhillOnly) {
    BuildStreet({T::Run, T::Hill_Down, T::Run, T::Run});
    rider->HillSpeedParticlesObject = engine::Resources::loadTemplate(RiderScene::kHillSpeedLinesTemplate);
    StartRun();
    Frames(3, kDt);
    // This is the rider's own instance; the member assigned above differs only in its capital
    // letter and holds the template.
    engine::GameObject* lines = rider->hillSpeedParticlesObject;
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(lines->activeSelf());
    for (int i = 0; i < 600 && GameData::PlayerCurrentCell != cells[1]; ++i) Frame(kDt);
    Frames(3, kDt);
    ASSERT_EQ(rider->CurrentState(), PlayerState::OnHill);
    // Checked through the hierarchy, since an inactive parent would hide the lines too. The checks
    // for off read the object's own flag, so a hidden parent cannot pass for lines switched off.
    EXPECT_TRUE(lines->activeInHierarchy()) << "no streaks down the hill";
    for (int i = 0; i < 600 && GameData::PlayerCurrentCell != cells[2]; ++i) Frame(kDt);
    Frames(3, kDt);
    EXPECT_FALSE(lines->activeSelf());
}
