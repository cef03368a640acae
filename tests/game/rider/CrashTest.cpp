// Collision samples, obstacle contacts, the board's protection, the death rocket, revives,
// the second-contact guard, the magnet's pull at any frame rate and the run's end on disk.
#include <unistd.h>

#include <filesystem>

#include "RiderFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/profile/Achievements.h"
#include "game/profile/LeaderboardController.h"
#include "game/rider/HelmetController.h"
#include "game/rider/RunMenus.h"
#include "tests/game/rider/RecordingRunMenus.h"
#include "game/track/Coin.h"

namespace {

// Starts each test with a rider running on twelve plain cells, a store in a folder of its own and
// menus that record what they are asked to show. RunMenus holds a pointer to the `menus` member,
// which is why TearDown resets it before the fixture is destroyed.
class CrashTest : public RiderFixture {
protected:
    void SetUp() override {
        RiderFixture::SetUp();
        // A store of the test's own: a run end flushes, and must not reach other tests.
        char pattern[] = "/tmp/crash-test-XXXXXX";
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a string literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // The store is opened before the profile is touched and the run starts, so that all later
        // writes land in this folder.
        ASSERT_TRUE(engine::PlayerPrefs::open(folder / "prefs.sqlite").ok());
        PlayerData::SetCompletedTutorial(true);
        RunMenus::Reset();
        RunMenus::Set(&menus);
        Achievements::Reset();
        BuildStreet(std::vector<enCellType>(12, enCellType::Run));
        StartRun();
    }
    void TearDown() override {
        RunMenus::Reset();
        RiderFixture::TearDown();
        std::error_code ec;
        // Comes after the base class has torn down. The error code keeps a failed removal from
        // throwing out of the tear-down.
        std::filesystem::remove_all(folder, ec);
    }
    // A bus-like obstacle: a box on the default layer under an obstacle object.
    static engine::GameObject* Obstacle(float z, float depth, float x = 0.0f) {
        // The box is a child object, as the probes hit a collider but the crash is named after the
        // object above it. Half of its height of 1.5 is 0.75, so it stands on the ground at y 0.
        engine::GameObject* obstacle = engine::GameObject::create("Bus");
        obstacle->transform().setPosition({x, 0.0f, z});
        engine::GameObject* body = engine::GameObject::create("Body", &obstacle->transform());
        body->transform().setLocalPosition({0.0f, 0.75f, 0.0f});
        body->addComponent<engine::BoxCollider>()->setSize({1.2f, 1.5f, depth});
        return obstacle;
    }
    // Frames at `dt` until `done` or `limit` frames; the count.
    template <class F>
    int FramesUntil(F done, int limit, float dt = 1.0f / 60.0f) {
        // Checks before each frame, so 0 means the condition already held, and -1 means it did not
        // come within the limit.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame(dt);
        }
        return done() ? limit : -1;
    }
    RecordingRunMenus menus;
    std::filesystem::path folder;
};

}  // namespace

TEST(CollisionSamples, AboutOnePerSixteenMillisecondsAndAlwaysOne) {
    struct Case {
        float dt;
        int samples;
    };
    // The counts fit dt / 0.016 rounded to the nearest whole number: 0.1 gives 6.25 and so 6, 0.25
    // gives 15.6 and so 16, and a short frame of 0.007 gives 0.44 and so 0.
    for (const Case& c : {Case{1.0f / 60.0f, 1}, Case{1.0f / 30.0f, 2}, Case{0.007f, 0}, Case{0.1f, 6}, Case{0.25f, 16}})
        EXPECT_EQ(GamePlayer::CollisionSamples(c.dt), c.samples) << c.dt;
}

TEST_F(CrashTest, BusPassedBetweenTwoSamplesStillCrashes) {
    Frames(5, 1.0f / 60.0f);
    const float z = RiderPosition().z;
    Obstacle(z + 3.0f, 0.1f);
    // Frames of a tenth of a second carry the rider metres at a time, past the thin bus.
    const int frames = FramesUntil([&] { return rider->CurrentState() == PlayerState::Dead; }, 40, 0.1f);
    ASSERT_GE(frames, 0);
    // The death has to come near the bus. The slack of 6 allows for the length of the long frames.
    EXPECT_LT(RiderPosition().z, z + 3.0f + 6.0f);
}

TEST_F(CrashTest, ACrashEndsTheFramesSamplesSoTheDeadRiderTakesNothingBeyond) {
    Frames(5, 1.0f / 60.0f);
    const glm::vec3 at = RiderPosition();
    // A frame of 0.1 s has six samples. The first one kills the rider here, and the remaining five
    // must then be dropped, or they would reach the coin 1.3 ahead.
    Obstacle(at.z + 0.2f, 0.1f);  // met by the frame's first sample
    // Beyond the first sample's reach, within the later ones' of a tenth of a second.
    Coin* coin = engine::GameObject::create("Coin")->addComponent<Coin>();
    coin->Activate(at + glm::vec3(0.0f, 0.5f, 1.3f), nullptr, 0.0f);
    // The rider looks for coins in the list of its current cell, so a coin that is merely placed
    // in the world would not be found.
    GameData::PlayerCurrentCell->coins.push_back(coin);
    Frame(0.1f);
    ASSERT_EQ(rider->CurrentState(), PlayerState::Dead);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    EXPECT_TRUE(coin->IsActive);
}

// What killed the rider is kept whichever probe found it, also a crash the rocket carries the
// rider away from (its ride ends in that death); one the board takes leaves it alone.
TEST_F(CrashTest, ADeathKeepsTheNameOfWhatTheRiderHit) {
    Frames(5, 1.0f / 60.0f);
    Obstacle(RiderPosition().z + 3.0f, 0.1f);
    ASSERT_GE(FramesUntil([&] { return rider->CurrentState() == PlayerState::Dead; }, 40, 0.1f), 0);
    EXPECT_EQ(rider->lastCrash.obstacle, "Bus");
    EXPECT_EQ(rider->lastCrash.tile, "") << "no cell of this street holds the bus";

    // Set back by hand, because a rider who is already dead ignores a further KillPlayer and the
    // name would stay "Bus".
    rider->currentPlayerState = PlayerState::Running;
    engine::GameObject* water = engine::GameObject::create("Canal");
    rider->KillPlayer(false, &water->transform(), true);
    EXPECT_EQ(rider->lastCrash.obstacle, "Canal");

    rider->currentPlayerState = PlayerState::Running;
    auto* helmet = rider->playerObject->addComponent<HelmetController>();
    rider->helmetController = helmet;
    helmet->ShowHelmetForMegaRamp();
    // The board takes this crash and the rider lives, so the name of the earlier death has to
    // remain.
    rider->KillPlayer(false, &Obstacle(0.0f, 1.0f)->transform(), false);
    ASSERT_EQ(rider->CurrentState(), PlayerState::Running) << "the board took the crash";
    EXPECT_EQ(rider->lastCrash.obstacle, "Canal");

    GameData::ShouldDeathRocket = true;
    engine::GameObject* barrier = engine::GameObject::create("Barrier");
    // The board was used up by the crash before, so this one gets through to the armed rocket. The
    // name is stored when the ride starts, not when it ends.
    rider->KillPlayer(false, &barrier->transform(), false);
    ASSERT_EQ(rider->CurrentState(), PlayerState::DeathRocket);
    EXPECT_EQ(rider->lastCrash.obstacle, "Barrier");
}

TEST_F(CrashTest, ObstacleInAnotherLaneIsPassed) {
    // At x 1.5 and 1.2 wide, the box covers 0.9 to 2.1 and leaves the rider's lane free.
    Obstacle(RiderPosition().z + 5.0f, 2.0f, 1.5f);
    Frames(120, 1.0f / 60.0f);
    EXPECT_EQ(rider->CurrentState(), PlayerState::Running);
}

TEST_F(CrashTest, HoverboardAbsorbsOneCrash) {
    auto* helmet = rider->playerObject->addComponent<HelmetController>();
    rider->helmetController = helmet;
    helmet->ShowHelmetForMegaRamp();
    rider->KillPlayer(false, nullptr, false);
    EXPECT_EQ(rider->CurrentState(), PlayerState::Running);
    EXPECT_FALSE(helmet->isActive);
    // The board is spent whole: the remaining time goes to zero with the one crash, however much
    // was left.
    EXPECT_FLOAT_EQ(GameData::HelmetTimeRemaining, 0.0f);
    EXPECT_FLOAT_EQ(rider->stumble, 1.0f);
    // The next crash is a death; so is a wall even with a board.
    rider->KillPlayer(false, nullptr, false);
    EXPECT_EQ(rider->CurrentState(), PlayerState::Dead);
}

TEST_F(CrashTest, WallIsADeathEvenOnABoard) {
    auto* helmet = rider->playerObject->addComponent<HelmetController>();
    rider->helmetController = helmet;
    helmet->ShowHelmetForMegaRamp();
    engine::GameObject* wall = engine::GameObject::create("Wall");
    // The tag makes the difference: the same board absorbs a crash with an untagged object in the
    // test above.
    wall->setTag("Wall");
    rider->KillPlayer(false, &wall->transform(), false);
    EXPECT_EQ(rider->CurrentState(), PlayerState::Dead);
}

TEST_F(CrashTest, DeathRocketLiftsRidesFallsAndThenOffersTheRevive) {
    GameData::ShouldDeathRocket = true;
    GameData::ScoreThisRun = 1000.0f;
    rider->KillPlayer(false, nullptr, false);
    EXPECT_EQ(rider->CurrentState(), PlayerState::DeathRocket);
    EXPECT_EQ(menus.deathRocketTiltShown, 1);
    // The rocket is disarmed as soon as it is used, so the death at the end of the ride can't
    // start another one.
    EXPECT_FALSE(GameData::ShouldDeathRocket);

    rider->KillPlayer(false, nullptr, false);  // contacts during the ride do nothing
    EXPECT_EQ(rider->CurrentState(), PlayerState::DeathRocket);

    // 1.25 s lift-off, 10 s ride, 0.05 s run-out, 2 s fall: then dead with a 10 % bonus.
    const int ride = FramesUntil([&] { return rider->CurrentState() == PlayerState::Dead; }, 2000);
    // The four parts add up to 13.3 s, which is 798 frames at 60 a second.
    EXPECT_NEAR(ride, static_cast<int>(13.3f * 60), 4);
    EXPECT_EQ(menus.deathRocketTiltHidden, 1);
    // A tenth of the starting 1000 gives at least 1100. Points earned during the ride come on top,
    // hence no exact value.
    EXPECT_GE(GameData::ScoreThisRun, 1100.0f);
    EXPECT_EQ(menus.offersOpened, 0);
    // 1.6 s later the offer, which the stand-in declines: the run ends.
    const int offer = FramesUntil([&] { return menus.offersOpened > 0; }, 200);
    // 1.6 s at 60 frames a second are 96 frames, counted from the death and not from the crash.
    EXPECT_NEAR(offer, 96, 3);
    EXPECT_EQ(GameData::GameState, GameState::Death);
}

TEST_F(CrashTest, WaterReturnsTheArmedRocketToStock) {
    GameData::ShouldDeathRocket = true;
    GameData::m_DeathRocketQuantity = 0;
    // The third argument marks a death in water, where the rocket doesn't lift the rider. It goes
    // back to the stock, both in the running game's count and in the profile.
    rider->KillPlayer(false, nullptr, true);
    EXPECT_EQ(rider->CurrentState(), PlayerState::Dead);
    EXPECT_FALSE(GameData::ShouldDeathRocket);
    EXPECT_EQ(GameData::m_DeathRocketQuantity, 1);
    EXPECT_EQ(PlayerData::DeathRocket(), 1);
}

TEST_F(CrashTest, ActiveReviveBringsTheRiderBackWithoutAnOffer) {
    GameData::IsResurrectionActive = true;
    rider->KillPlayer(false, nullptr, false);
    EXPECT_EQ(rider->CurrentState(), PlayerState::Dead);
    // Held by reference before the revive, because the track is rebuilt and PlayerCurrentCell then
    // names another cell.
    const stCell::Ref cell = GameData::PlayerCurrentCell;
    // 1.6 s of death animation, 0.5 s of flash, then running on a fresh track.
    const int back = FramesUntil([&] { return rider->CurrentState() == PlayerState::Running; }, 300);
    EXPECT_NEAR(back, static_cast<int>(2.1f * 60), 4);
    EXPECT_TRUE(cell->rezUsedOnCell);
    EXPECT_EQ(menus.offersOpened, 0);
    EXPECT_EQ(menus.revivesUsed, 1);
    // The revive doesn't use up the protection. It lasts until the rider leaves the marked cell.
    EXPECT_TRUE(GameData::IsResurrectionActive);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

TEST_F(CrashTest, SecondContactInTheSameFrameStartsNoSecondDeath) {
    engine::GameObject* bus = Obstacle(100.0f, 2.0f);
    // Passes the child with the collider, as a ray hit would. No frame runs between the two calls,
    // so the second one meets a rider who died a moment ago.
    rider->CheckFrontRayTran(bus->transform().child(0), true, true);
    rider->CheckFrontRayTran(bus->transform().child(0), true, true);
    EXPECT_EQ(rider->CurrentState(), PlayerState::Dead);
    // 200 frames are well past the 96 until the offer, enough for a second offer or a second
    // counted run to show.
    Frames(200, 1.0f / 60.0f);
    EXPECT_EQ(menus.offersOpened, 1);
    EXPECT_EQ(GameData::SavedNumberOfRuns, 1);
}

TEST_F(CrashTest, SecondContactStartsNoSecondDeathWhileTheOfferWaitsForItsAnswer) {
    // A revive screen that waits for the player, as the real one does.
    struct WaitingMenus : RecordingRunMenus {
        ResurrectionAnswer* waiting = nullptr;
        // Stores the answer object without calling it, so the run stays between death and result
        // until the test replies.
        void OpenResurrectionMenu(ResurrectionAnswer& rider) override {
            ++offersOpened;
            waiting = &rider;
        }
    } waiting;
    RunMenus::Set(&waiting);
    Frames(5, 1.0f / 60.0f);
    // Worked out before the crash: the share of the current cell already covered, times the length
    // of a tile, in whole units. A second death would add this share again.
    const int distance = GameData::DistanceThisRun + static_cast<int>(GameData::PlayerTimer * GameConstants::DistancePerTile);
    engine::GameObject* bus = Obstacle(100.0f, 2.0f);
    rider->CheckFrontRayTran(bus->transform().child(0), true, true);
    rider->CheckFrontRayTran(bus->transform().child(0), true, true);
    // Long enough for a second death's 1.6 s to pass while the first offer is still open.
    Frames(400, 1.0f / 60.0f);
    EXPECT_EQ(waiting.offersOpened, 1) << "one crash, one offer";
    EXPECT_EQ(GameData::DistanceThisRun, distance) << "the cell's distance counted once";
    ASSERT_NE(waiting.waiting, nullptr);
    // Declines in the player's place. The run is saved at this point, and once.
    waiting.waiting->SendToDeathMenu();
    Frames(5, 1.0f / 60.0f);
    EXPECT_EQ(GameData::GameState, GameState::Death);
    EXPECT_EQ(GameData::SavedNumberOfRuns, 1);
    // The waiting menus are a local, so the fixture's own are put back before they go out of
    // scope.
    RunMenus::Set(&menus);
}

TEST_F(CrashTest, TheRocketsLandingAddsExactlyATenthOfTheScore) {
    GameData::ShouldDeathRocket = true;
    GameData::ScoreThisRun = 1.0e6f;  // the ride's own points are lost beside it
    rider->KillPlayer(false, nullptr, false);
    ASSERT_EQ(rider->CurrentState(), PlayerState::DeathRocket);
    float before = GameData::ScoreThisRun;
    for (int i = 0; i < 2000 && rider->CurrentState() != PlayerState::Dead; ++i) {
        // Overwritten ahead of each frame, so after the loop it holds the score just before the
        // landing frame, and the ratio shows the bonus alone.
        before = GameData::ScoreThisRun;
        Frame(1.0f / 60.0f);
    }
    ASSERT_EQ(rider->CurrentState(), PlayerState::Dead);
    EXPECT_NEAR(GameData::ScoreThisRun / before, 1.1, 1e-4);
}

TEST_F(CrashTest, ASavedCrashEndsTheFlightAndBoostStretchesOfTrack) {
    GameData::IsResurrectionActive = true;
    // All three flags are set together, so a flag that the revive forgot would stay true and go on
    // asking for its special track.
    GameData::SpawnBoostTiles = GameData::SpawnFlightTiles = GameData::SpawnFlightTiles2 = true;
    rider->KillPlayer(false, nullptr, false);
    ASSERT_GE(FramesUntil([&] { return rider->CurrentState() == PlayerState::Running; }, 300), 0);
    EXPECT_FALSE(GameData::SpawnBoostTiles);
    EXPECT_FALSE(GameData::SpawnFlightTiles);
    EXPECT_FALSE(GameData::SpawnFlightTiles2);
}

TEST_F(CrashTest, MagnetPullsTwentyUnitsASecondAtAnyFrameRate) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        GameData::inCutscene = true;  // the rider holds still, so only the coin moves
        const glm::vec3 at = RiderPosition();
        engine::GameObject* object = engine::GameObject::create("Coin");
        Coin* coin = object->addComponent<Coin>();
        coin->Activate(at + glm::vec3(0.0f, 0.5f, 8.0f), nullptr, 0.0f);
        GameData::PlayerCurrentCell->coins.push_back(coin);
        GameData::MagnetTimeRemaining = 5.0f;
        // A quarter of a second is 15 frames at 1/60 but about 7.5 at 1/30. Rounding to whole
        // frames shifts the path by up to half a frame, a third of a unit, which the tolerance of
        // 0.35 takes in.
        const int frames = static_cast<int>(std::lround(0.25f / dt));
        Frames(frames, dt);
        // The distance from the coin's starting point, so 20 units a second over 0.25 s should
        // give 5.
        const float left = glm::length(coin->Position - (at + glm::vec3(0.0f, 0.5f, 8.0f)));
        EXPECT_NEAR(left, 5.0f, 0.35f) << "frame time " << dt;
        // Empties the cell so that the first coin doesn't take part in the second frame rate's
        // turn.
        GameData::PlayerCurrentCell->coins.clear();
    }
}

TEST_F(CrashTest, CoinBelowARiderOnTheGroundStaysAndIsTakenInTheAir) {
    GameData::inCutscene = true;
    Frames(2, 1.0f / 60.0f);
    const glm::vec3 at = RiderPosition();
    Coin* coin = engine::GameObject::create("Coin")->addComponent<Coin>();
    // 0.9 below the rider's position. The same coin at the same distance is refused on the ground
    // and taken in the air, so groundRayHit alone decides.
    coin->Activate(at + glm::vec3(0.0f, -0.9f, 0.0f), nullptr, 0.0f);
    GameData::PlayerCurrentCell->coins.push_back(coin);
    rider->UpdateCoins(at);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    movement().groundRayHit = false;  // in the air
    rider->UpdateCoins(at);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 1);
}

TEST_F(CrashTest, RunEndWritesTheProfileTotalsThatAReopenedStoreReads) {
    const std::filesystem::path file = folder / "prefs.sqlite";
    Frames(120, 1.0f / 60.0f);
    GameData::CoinsCollectedOnRun = 17;
    // Set right before the crash so that running adds no more points. The fraction is cut off and
    // not rounded: 4321.9 is stored as 4321.
    GameData::ScoreThisRun = 4321.9f;
    rider->KillPlayer(false, nullptr, false);
    Frames(120, 1.0f / 60.0f);  // the stand-in declines the offer: the run ends
    ASSERT_EQ(GameData::GameState, GameState::Death);
    const int distance = GameData::DistanceThisRun;
    EXPECT_GT(distance, 0);

    // Drops both the open store and the profile's values in memory, so that the numbers below can
    // come from nowhere but the file.
    engine::PlayerPrefs::reset();
    PlayerData::Reset();
    ASSERT_TRUE(engine::PlayerPrefs::open(file).ok());
    EXPECT_EQ(PlayerData::TotalCoins(), 17);
    EXPECT_EQ(PlayerData::Coins(), 17);
    EXPECT_EQ(PlayerData::TotalDistance(), distance);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), 1);
    EXPECT_EQ(LeaderboardController::WeekBestScore(), 4321);
    // The death screen is opened first and the high score on top of it, since this first score
    // beats an empty profile.
    EXPECT_EQ(menus.stack.front(), RunMenus::Screen::Death);
    EXPECT_EQ(menus.stack.back(), RunMenus::Screen::Highscore);
}

TEST_F(CrashTest, ReviveProtectionEndsWhenTheRiderLeavesTheMarkedCell) {
    GameData::IsResurrectionActive = true;
    // With no time left, protection lasts just as long as the rider stays on the marked cell.
    GameData::ResurrectionTimeLeft = 0.0f;
    GameData::PlayerTimer = 0.5f;  // past the first 0.3 of the cell: the cell is marked
    const stCell::Ref cell = GameData::PlayerCurrentCell;
    Frame(1.0f / 60.0f);
    EXPECT_TRUE(cell->rezUsedOnCell);
    EXPECT_TRUE(GameData::IsResurrectionActive);
    // While it lasts a crash revives at once, without the offer.
    rider->KillPlayer(false, nullptr, false);
    FramesUntil([&] { return rider->CurrentState() == PlayerState::Running; }, 300);
    EXPECT_EQ(menus.offersOpened, 0);
    // Read after the revive, so the one counted below belongs to leaving the cell and not to the
    // crash.
    const int before = GameData::ResurrectionsThisRun;
    FramesUntil([&] { return GameData::PlayerCurrentCell != cell; }, 600);
    EXPECT_EQ(GameData::ResurrectionsThisRun, before + 1);
    EXPECT_FALSE(GameData::IsResurrectionActive);
    EXPECT_NEAR(GameData::ResurrectionCooldownLeft, 4.0f, 0.05f);  // counting down from 4
}

TEST_F(CrashTest, QuitFromPauseCreditsTheCellSavesStocksAndShowsNoResult) {
    Frames(30, 1.0f / 60.0f);
    GameData::m_HelmetQuantity = 3;
    GameData::ScoreThisRun = 5000.0f;
    const int distance = GameData::DistanceThisRun;
    // The covered share of the cell at 25 units a tile: a timer of 0.5 gives 12, as the fraction
    // is dropped.
    const int partial = static_cast<int>(GameData::PlayerTimer * 25.0f);
    GameData::GameState = GameState::Pause;
    // The first argument marks a quit: the distance and stocks are saved at once, with no offer
    // and no result screen.
    rider->KillPlayer(true, nullptr, false);
    EXPECT_EQ(GameData::DistanceThisRun, distance + partial);
    EXPECT_TRUE(menus.stack.empty());
    EXPECT_EQ(menus.offersOpened, 0);
    EXPECT_FALSE(GameData::HitHighscore);
    engine::PlayerPrefs::reset();
    PlayerData::Reset();
    ASSERT_TRUE(engine::PlayerPrefs::open(folder / "prefs.sqlite").ok());
    EXPECT_EQ(PlayerData::Helmet(), 3);
    // Still 0 although the run had 5000 points: a run that was quit doesn't count for the best
    // score.
    EXPECT_FLOAT_EQ(PlayerData::BestScore(), 0.0f);
}
