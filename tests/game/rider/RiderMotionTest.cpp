// The rider's movement down a small street: the fixed steps, the run speed, the cell advance
// and distance, lane changes, jumps, frame-rate independence, and the settling dead body.
#include <cmath>

#include "RiderFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "game/track/KTTile.h"

namespace {

using T = enCellType;

// Drives the rider through small hand-built streets frame by frame and compares its position,
// speed, state and run counters with worked values. A test builds the street first, then starts
// the run, then writes rider or game state directly and steps the engine; a frame of 0 seconds
// lets per-frame logic run without moving the rider. Tests that repeat a ride under several
// conditions call SetUp and TearDown themselves, so that static game state starts afresh for each
// ride. Two tests ride one script at 30 and 60 frames a second and compare samples taken at equal
// times.
class RiderMotion : public RiderFixture {};

TEST_F(RiderMotion, FrameTimeIsCutIntoStepsOfAtMostASixtiethAndTheAdvanceRunsOncePerFrame) {
    BuildStreet({T::Run, T::Run, T::Run});
    StartRun();
    struct Case {
        float dt;
        int steps;
    };
    // The step count is the frame time over 1/60 s, rounded up: 0.04 s is 2.4 sixtieths, hence 3
    // steps, the last one shorter. The timer must still grow by the whole frame time at speed 0.4,
    // so 0.04 s adds 0.016 however it is cut.
    for (const Case c : {Case{0.04f, 3}, Case{1.0f / 60.0f, 1}, Case{0.01f, 1}, Case{0.1f, 6}, Case{0.0f, 0}}) {
        const float before = GameData::PlayerTimer;
        Frame(c.dt);
        EXPECT_EQ(rider->StepsThisFrame(), c.steps) << c.dt;
        EXPECT_NEAR(GameData::PlayerTimer - before, c.dt * 0.4f, 1e-4f) << c.dt;
    }
    // A frame of 0 still advances a full cell timer: the advance is not a step.
    GameData::PlayerTimer = 1.0f;
    Frame(0.0f);
    EXPECT_EQ(GameData::PlayerCurrentCell, cells[1]);
    EXPECT_EQ(GameData::DistanceThisRun, 25);
}

TEST_F(RiderMotion, RunSpeedOverTimeFromTheRemoteValues) {
    BuildStreet({T::Run});
    StartRun();
    struct Case {
        float timeRunning;
        float speed;
        float mysteryChance;
    };
    // Speed rises from 0.4 by 1/300 per second up to 0.8 at 120 s: at 25 s it is 0.4 + 25 / 300 =
    // 0.4833. The box chance fits 0.05 per second counted from 25 s, so 60 s gives 35 * 0.05 =
    // 1.75 and 325 s gives 15.
    const Case cases[] = {{0, 0.4f, 0}, {25, 0.4833f, 0}, {60, 0.6f, 1.75f}, {120, 0.8f, 4.75f}, {325, 0.8f, 15}, {700, 0.8f, 30}};
    for (const Case& c : cases) {
        rider->timeRunning = c.timeRunning;
        rider->UpdateRunSpeed(0.0f);
        EXPECT_NEAR(GameData::PlayerRunSpeed, c.speed, 1e-3f) << c.timeRunning;
        EXPECT_NEAR(GameData::PlayerSpawnSpeed, c.speed, 1e-3f) << c.timeRunning;
        EXPECT_NEAR(GameData::MysteryBoxChance, c.mysteryChance, 1e-3f) << c.timeRunning;
    }
    // The rider's clock runs only once the tutorial is done.
    PlayerData::SetCompletedTutorial(false);
    rider->timeRunning = 0;
    // Sixty seconds in all. With the tutorial open the clock stays at 0 and the speed at 0.4; the
    // same loop after it is done brings the clock to 60 s and the speed to 0.6, as in the table.
    for (int i = 0; i < 600; ++i) rider->UpdateRunSpeed(0.1f);
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.4f);
    PlayerData::SetCompletedTutorial(true);
    for (int i = 0; i < 600; ++i) rider->UpdateRunSpeed(0.1f);
    EXPECT_NEAR(GameData::PlayerRunSpeed, 0.6f, 1e-3f);
    // A test play from the level editor rides at the editor's speed.
    SGMain::isInTestingMode = true;
    // The clock stands at about 60 s here, which would give 0.6, so reading 0.55 shows that the
    // testing speed replaces the timed one.
    SGMain::testingSpeed = 0.55f;
    rider->UpdateRunSpeed(0.0f);
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.55f);
}

TEST_F(RiderMotion, StateFactorsOnHillsInTheRocketAndInTheHelicopter) {
    BuildStreet({T::Hill_Down, T::Run});
    StartRun();
    rider->timeRunning = 120;  // 0.8 on the flat
    rider->currentPlayerState = PlayerState::OnHill;
    // A step of 0 seconds shows the factor a state starts with, before any time has let it grow.
    rider->UpdateRunSpeed(0.0f);
    EXPECT_FLOAT_EQ(GameData::PlayerRunSpeed, 0.5f) << "a hill starts at 0.5 whatever the timed speed";
    // Ten seconds on the hill let the speed recover from 0.5. The clock runs on to about 130 s
    // meanwhile, but the timed speed is level at 0.8 by then, so the flat value expected below is
    // unchanged.
    for (int i = 0; i < 600; ++i) rider->UpdateRunSpeed(1.0f / 60.0f);
    EXPECT_GT(GameData::PlayerRunSpeed, 0.6f);
    rider->currentPlayerState = PlayerState::Running;
    rider->UpdateRunSpeed(0.0f);
    EXPECT_FLOAT_EQ(rider->hillMult, 1.0f);
    EXPECT_NEAR(GameData::PlayerRunSpeed, 0.8f, 1e-3f);

    // The helicopter pulls the clock towards 60 s from either side.
    rider->currentPlayerState = PlayerState::BoostHelicopter;
    for (float start : {100.0f, 20.0f}) {
        rider->timeRunning = start;
        // Thirty seconds at a pull of 0.3 per second shrink the distance to the resting point by a
        // factor of e^9, about 8100. The larger start distance, 43.3 s from below, is then some
        // 0.005 s, well inside the tolerance.
        for (int i = 0; i < 60 * 30; ++i) rider->UpdateRunSpeed(1.0f / 60.0f);
        // Pulled at 0.3 per second while still counting on: it settles 1 / 0.3 s above.
        EXPECT_NEAR(rider->timeRunning, 60.0f + 1.0f / 0.3f, 0.05f) << start;
    }
    // During a stumble the cell timer runs at 1/1.3 of the speed.
    rider->currentPlayerState = PlayerState::Running;
    // Set by hand to drop what the helicopter may have left in it, so the stumble is the one
    // factor that slows the timer.
    rider->boostMult = 1.0f;
    rider->stumble = 1.0f;
    const float before = GameData::PlayerTimer;
    rider->UpdateRunSpeed(0.01f);
    // PlayerRunSpeed itself is not reduced by the stumble; the division applies to the timer. The
    // clock is near 63.3 s, so the speed is about 0.611 and the timer gains 0.01 * 0.611 / 1.3,
    // roughly 0.0047.
    EXPECT_NEAR(GameData::PlayerTimer - before, 0.01f * GameData::PlayerRunSpeed / 1.3f, 1e-6f);
}

TEST_F(RiderMotion, CellAdvanceDistanceScoreAndTheStartClamp) {
    BuildStreet({T::Run, T::Run, T::Run});
    StartRun();
    // The start timer would put the rider behind the start position; it is held there.
    Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(RiderPosition().z, GameConstants::StartPosZ);
    EXPECT_FLOAT_EQ(RiderPosition().x, 0.0f);
    EXPECT_NEAR(RiderPosition().y, 0.0f, 1e-4f);

    // At speed 0.4 the frame adds 0.075 * 0.4 = 0.03, giving 1.02. The advance takes 1 off and
    // keeps 0.02; resetting to 0 would lose distance at every cell border.
    GameData::PlayerTimer = 0.99f;
    Frame(0.075f);  // +0.03: past the end in one frame
    EXPECT_EQ(GameData::PlayerCurrentCell, cells[1]);
    EXPECT_NEAR(GameData::PlayerTimer, 0.02f, 1e-4f) << "what lay beyond the end is carried on";
    EXPECT_EQ(GameData::DistanceThisRun, 25);
    EXPECT_GT(GameData::ScoreThisRun, 0.0f);

    // One cell a frame at most, however long the frame.
    GameData::PlayerTimer = 0.9f;
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_EQ(GameData::PlayerCurrentCell, cells[2]);
    EXPECT_EQ(GameData::DistanceThisRun, 50);
}

TEST_F(RiderMotion, TheOpeningCameraMoveHoldsTheRiderForOneSecond) {
    BuildStreet({T::Run, T::Run});
    StartRun(true);
    EXPECT_TRUE(GameData::inCutscene);
    // 59 frames are 0.983 s, just short of the second, and two more make 1.017 s. Checking on both
    // sides of the limit leaves room for rounding in the summed frame times.
    Frames(59, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(GameData::PlayerTimer, GamePlayer::kStartTimer);
    EXPECT_FLOAT_EQ(GameData::ScoreThisRun, 0.0f);
    Frames(2, 1.0f / 60.0f);
    EXPECT_FALSE(GameData::inCutscene);
    // One further frame is run before the timer is checked, so the result does not depend on
    // whether the camera or the rider updates first in the frame that ends the move.
    Frame(1.0f / 60.0f);
    EXPECT_GT(GameData::PlayerTimer, GamePlayer::kStartTimer);
}

TEST_F(RiderMotion, ALaneChangeTakesFifteenStepsAtTheStartSpeedAndTargetsAreClamped) {
    PlayerData::SetCompletedTutorial(false);  // the speed stays at 0.4
    BuildStreet({T::Run, T::Run});
    StartRun();
    Frame(1.0f / 60.0f);
    // At speed 0.4 the tilt moves 0.1 per step, so 1.5 units take 15 steps. The flag must survive
    // the step that arrives and fall in the one after it.
    movement().targetTilt = 1.5f;
    rider->checkSides = true;
    for (int i = 1; i <= 15; ++i) {
        Frame(1.0f / 60.0f);
        EXPECT_NEAR(movement().tilt, std::min(0.1f * i, 1.5f), 1e-5f) << i;
        EXPECT_TRUE(rider->checkSides) << i;
    }
    EXPECT_FLOAT_EQ(RiderPosition().x, 1.5f);
    Frame(1.0f / 60.0f);
    EXPECT_FALSE(rider->checkSides) << "cleared once the lane is reached";

    // Two more swipes to the right still leave the rider in the right lane.
    movement().targetTilt = 4.5f;
    // The target is written directly, past the outermost lane, and a single frame must pull it
    // back to 1.5 without the rider leaving its lane.
    Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(movement().targetTilt, 1.5f);
    EXPECT_FLOAT_EQ(movement().tilt, 1.5f);
}

TEST_F(RiderMotion, HalfPipeEndAndHillsBringTheRiderToTheMiddleLane) {
    for (T type : {T::Half_Pipe_End, T::Hill_Down}) {
        // Gtest has already run SetUp once and will run TearDown once more after the loop, so both
        // have to tolerate being called again.
        SetUp();
        BuildStreet({type, T::Run});
        StartRun();
        // Target and tilt are both set, so the rider already stands in the right lane and has to
        // be brought back, instead of merely being kept from going there.
        movement().targetTilt = 1.5f;
        movement().tilt = 1.5f;
        Frames(30, 1.0f / 60.0f);
        EXPECT_FLOAT_EQ(movement().targetTilt, 0.0f) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(movement().tilt, 0.0f) << static_cast<int>(type);
        EXPECT_EQ(rider->currentPlayerState, type == T::Hill_Down ? PlayerState::OnHill : PlayerState::Halfpipe);
        TearDown();
    }
}

TEST_F(RiderMotion, JumpApexHeights) {
    BuildStreet({T::Run, T::Run});
    StartRun();
    // A few frames on the road first, so the jump starts from a rider that stands on the ground.
    Frames(3, 1.0f / 60.0f);
    // A plain jump rises to about 1 unit, a spring's double speed to about 4.
    for (float speed : {3.84f, 7.68f}) {
        movement().playerJumpVelocity = speed;
        float apex = 0.0f;
        // 200 frames, 3.3 s, have to cover both the climb and the fall, because the landing is
        // checked right after the loop.
        for (int i = 0; i < 200; ++i) {
            Frame(1.0f / 60.0f);
            apex = std::max(apex, RiderPosition().y);
        }
        // 3.84 gives 14.75 / 14.76, just under 1, and 7.68 gives four times that. Half a step's
        // rise at 7.68 is 1.3 * 7.68 / 120, about 0.083, which is why the tolerance is 0.1.
        const float want = speed * speed / (2.0f * 7.38f);  // heights grow 1.3 times faster, gravity too
        // Stepped at 1/60 s the climb overshoots the smooth curve by half a step's rise.
        EXPECT_NEAR(apex, want, 0.1f) << speed;
        EXPECT_NEAR(RiderPosition().y, 0.0f, 1e-4f) << "landed again";
        EXPECT_TRUE(rider->IsOnGround());
    }
}

TEST_F(RiderMotion, ASlideDropsTheRiderAndLastsAsLongAsItsClip) {
    BuildStreet({T::Run, T::Run});
    StartRun();
    Frame(1.0f / 60.0f);
    movement().playerJumpVelocity = 3.84f;
    Frames(10, 1.0f / 60.0f);
    ASSERT_GT(RiderPosition().y, 0.3f);
    movement().OnSlide(*rider->playerAnim);
    // The slide replaces the climbing speed with a fast fall, so a rider in mid-jump is brought
    // down instead of sliding in the air.
    EXPECT_FLOAT_EQ(movement().playerJumpVelocity, -10.0f);
    int frames = 0;
    // The cap of 100 frames ends the loop even if the slide were never to run out; the count would
    // then miss the expected value.
    while (movement().playerSlide > 0.0f && frames < 100) {
        Frame(1.0f / 60.0f);
        ++frames;
    }
    // 1 / 1.63 s, or as long as the slide clip when that is longer.
    const float seconds = std::max(1.0f / 1.63f, rider->playerAnim->GetSlideTime());
    // With a slide clip of 0.9 s this is 54 frames; if the timer decides, 1 / 1.63 s is about 37.
    // Two frames of slack cover where in a frame the slide begins and ends.
    EXPECT_NEAR(frames, seconds * 60.0f, 2.0f);
    EXPECT_NEAR(RiderPosition().y, 0.0f, 1e-4f);
    // A slide well under way refuses another.
    movement().OnSlide(*rider->playerAnim);
    Frames(10, 1.0f / 60.0f);
    // The speed is zeroed by hand, so that an accepted second slide would show up as -10.
    movement().playerJumpVelocity = 0.0f;
    movement().OnSlide(*rider->playerAnim);
    EXPECT_FLOAT_EQ(movement().playerJumpVelocity, 0.0f);
}

// The same scripted run at 30 and at 60 frames a second: lane changes, a jump and cell
// advances land the rider on the same positions.
TEST_F(RiderMotion, ThirtyAndSixtyFramesASecondGiveTheSamePositions) {
    // One moment of the ride: the rider's position and, as target, that of the camera's
    // cameraTran, so the camera has to agree at both rates too.
    struct Sample {
        float t;
        glm::vec3 position;
        glm::vec3 target;
    };
    auto ride = [&](int fps) {
        SetUp();
        BuildStreet({T::Run, T::Run, T::Run, T::Run, T::Run});
        StartRun();
        std::vector<Sample> samples;
        // Three frames at 30 and six at 60. The rate must be a multiple of 10, or the samples of
        // the two rides would not fall on the same times.
        const int perTenth = fps / 10;
        for (int frame = 0; frame < fps * 6; ++frame) {
            const float t = static_cast<float>(frame) / static_cast<float>(fps);
            // Input is applied by frame number at whole seconds, before the frame is stepped, so
            // it takes effect at the same moment at both rates. A 30-per-second frame is cut into
            // two steps of 1/60 s, the same steps the other ride takes.
            if (frame == fps * 1) movement().targetTilt = 1.5f;
            if (frame == fps * 2) movement().playerJumpVelocity = 3.84f;
            if (frame == fps * 3) movement().targetTilt = -1.5f;
            if (frame % perTenth == 0)
                samples.push_back({t, RiderPosition(), rider->gameCamera->cameraTran->position()});
            Frame(1.0f / static_cast<float>(fps));
        }
        samples.push_back({6.0f, RiderPosition(), rider->gameCamera->cameraTran->position()});
        // Makes sure the ride really crossed at least two cell borders at 25 a cell; otherwise the
        // comparison would say nothing about the advance.
        EXPECT_GE(GameData::DistanceThisRun, 50);
        TearDown();
        return samples;
    };
    const auto at30 = ride(30);
    const auto at60 = ride(60);
    ASSERT_EQ(at30.size(), at60.size());
    for (size_t i = 0; i < at30.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(at30[i].position[k], at60[i].position[k], 2e-3f) << "t " << at30[i].t << " axis " << k;
            EXPECT_NEAR(at30[i].target[k], at60[i].target[k], 2e-3f) << "t " << at30[i].t << " axis " << k;
        }
    }
}

// Swipes from a script, through the touch input and the rider's gesture handlers, at 30 and
// at 60 frames a second: each finger goes down 1/30 s before its move, so the swipe is seen
// at the same moment at both rates, and the rider rides the same path.
TEST_F(RiderMotion, TheSameScriptedSwipesAtThirtyAndSixtyFramesGiveTheSamePositions) {
    // A swipe by the time its move is seen and its offset from the middle of the screen. A
    // positive y is the up swipe that jumps.
    struct Swiping {
        float at;  // seconds
        glm::vec2 by;
    };
    const Swiping swipes[] = {{1.0f, {200, 0}}, {2.0f, {0, 200}}, {3.0f, {-200, 0}}, {3.5f, {-200, 0}}, {4.5f, {0, -200}}};
    auto ride = [&](int fps) {
        SetUp();
        engine::ScriptedInput script;
        engine::InputSystem system(&script);
        // The engine keeps a pointer to this local system, which is why it is removed again before
        // the lambda returns.
        engine::Engine::get().addSystem(&system, engine::InputSystem::kOrder);
        BuildStreet({T::Run, T::Run, T::Run, T::Run, T::Run});
        StartRun();
        const glm::vec2 middle(270, 480);
        for (const Swiping& w : swipes) {
            const int frame = static_cast<int>(std::lround(w.at * static_cast<float>(fps)));
            // fps / 30 is one frame at 30 and two at 60, 1/30 s in both cases. The rate therefore
            // has to be a multiple of 30. The finger lifts one frame after the move, which differs
            // in seconds but comes after the swipe was seen.
            script.fingerDown(1, middle, frame - fps / 30);
            script.fingerMove(1, middle + w.by, frame);
            script.fingerUp(1, middle + w.by, frame + 1);
        }
        std::vector<glm::vec3> samples;
        for (int frame = 0; frame <= fps * 6; ++frame) {
            if (frame % (fps / 10) == 0) samples.push_back(RiderPosition());
            Frame(1.0f / static_cast<float>(fps));
        }
        // The lane target goes from 0 to 1.5, back to 0 and on to -1.5. This proves that the
        // swipes reached the rider, as two rides without input would match as well.
        EXPECT_FLOAT_EQ(movement().targetTilt, -1.5f) << "right, then left twice";
        engine::Engine::get().removeSystem(&system);
        TearDown();
        return samples;
    };
    const auto at30 = ride(30);
    const auto at60 = ride(60);
    ASSERT_EQ(at30.size(), at60.size());
    float highest = 0.0f;
    for (size_t i = 0; i < at30.size(); ++i) {
        highest = std::max(highest, at60[i].y);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(at30[i][k], at60[i][k], 2e-3f) << "sample " << i << " axis " << k;
    }
    EXPECT_GT(highest, 0.8f) << "the up swipe jumped";
}

TEST_F(RiderMotion, OverAGapTheRiderKeepsItsHeight) {
    BuildStreet({T::Run, T::Run}, false);
    // BuildStreet was told to lay no road, so this short one is the only ground, and past z = -2
    // nothing lies under the rider.
    Ground(-30.0f, -2.0f);  // the road ends just ahead of the start
    StartRun();
    Frame(1.0f / 60.0f);
    movement().playerJumpVelocity = 3.84f;
    Frames(20, 1.0f / 60.0f);
    // Taken in mid-air beyond the road's end, as the two assertions below make sure. Over a road
    // the rider would come down again from such a jump; here the height must stay as it is.
    const float height = RiderPosition().y;
    ASSERT_GT(RiderPosition().z, -1.5f);
    ASSERT_GT(height, 0.5f);
    Frames(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(RiderPosition().y, height) << "no ground: no drop to a floor that is not there";
    EXPECT_FALSE(rider->IsOnGround());
}

TEST_F(RiderMotion, ADeadRiderSinksToTheGroundAndIsSnappedUpFromBelow) {
    BuildStreet({T::Run, T::Run});
    StartRun();
    Frame(1.0f / 60.0f);
    rider->currentPlayerState = PlayerState::Dead;
    rider->playerTransform->setPosition({0.0f, 2.0f, 1.0f});
    // The rider's own stored z is moved along with its transform, so the two agree when the next
    // frame uses them.
    rider->playerPos.z = 1.0f;
    Frames(30, 1.0f / 60.0f);
    // Half a second at 3 units a second takes 1.5 off the 2.0. Another half second would end at
    // -1.0 without the ground; it has to stop at 0 instead, within about one step's fall of 0.05.
    EXPECT_NEAR(RiderPosition().y, 0.5f, 1e-3f) << "3 units a second";
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(RiderPosition().y, 0.0f, 0.06f);
    rider->playerTransform->setPosition({0.0f, -0.5f, 1.0f});
    Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(RiderPosition().y, 0.0f);
    EXPECT_EQ(rider->StepsThisFrame(), 0) << "a dead rider does not move on";
}

TEST_F(RiderMotion, TutorialSlowDownBeforeTheTaughtGesture) {
    BuildStreet({T::Run, T::Run});
    StartRun();
    KTTile::Ref tile = std::make_shared<KTTile>();
    tile->Name = "Tutorial Slow Jumping";
    // The slow-down comes from the cell's tile and not from the player's profile: the fixture has
    // already marked the tutorial as completed.
    cells[0]->tileDefinition = tile;
    struct Case {
        float t;
        float mult;
    };
    for (const Case c : {Case{0.385f, 0.49f}, Case{0.42f, 0.0f}, Case{0.5f, 0.0f}}) {
        GameData::PlayerTimer = c.t;
        // A frame of 0 seconds evaluates the slow-down at exactly the timer written above, without
        // moving it on. From 0.42 the rider stands still and, as the row for 0.5 shows, stays so
        // until the gesture is done.
        Frame(0.0f);
        EXPECT_NEAR(rider->tutorialMult, c.mult, 1e-5f) << c.t;
        EXPECT_FLOAT_EQ(GameData::TutorialSpeed, rider->tutorialMult);
    }
    // Done with the gesture, the rider rides on at full speed from the next frame.
    cells[0]->tutorialStepDone = true;
    Frame(0.0f);
    EXPECT_FLOAT_EQ(rider->tutorialMult, 1.0f);
}

TEST_F(RiderMotion, TheTutorialEndCellCompletesTheTutorial) {
    PlayerData::SetCompletedTutorial(false);
    BuildStreet({T::Run, T::TutorialEnd, T::Run});
    cells[1]->tileDefinition = std::make_shared<KTTile>();
    StartRun();
    Frame(1.0f / 60.0f);
    EXPECT_FALSE(PlayerData::CompletedTutorial());
    GameData::PlayerTimer = 1.0f;
    // This frame moves the rider into the end cell; the following one runs with that cell as the
    // current one from its start. Completion is asked for after both.
    Frame(0.0f);  // into the tutorial's end
    Frame(0.0f);
    EXPECT_TRUE(PlayerData::CompletedTutorial());
}

TEST_F(RiderMotion, AStumbleLastsHalfASecond) {
    BuildStreet({T::Run, T::Run});
    StartRun();
    rider->stumble = 1.0f;
    // The value falls by 2 per second: after 29 frames 1 - 29 / 30 = 0.033 is left, and after 31
    // it would be below 0 and must be held at exactly 0.
    Frames(29, 1.0f / 60.0f);
    EXPECT_GT(rider->stumble, 0.0f);
    Frames(2, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(rider->stumble, 0.0f);
}

TEST_F(RiderMotion, ReviveProtectionEndsOnlyEarlyInACell) {
    BuildStreet({T::Run, T::Run, T::Run});
    StartRun();
    GameData::IsResurrectionActive = true;
    // Less than one frame of protection is left, so it runs out during the next step. In the
    // middle of a cell it must stay active all the same, and the cell remembers that a revive was
    // used on it.
    GameData::ResurrectionTimeLeft = 0.01f;
    GameData::PlayerTimer = 0.5f;
    Frame(1.0f / 60.0f);
    EXPECT_TRUE(GameData::IsResurrectionActive);
    EXPECT_TRUE(cells[0]->rezUsedOnCell);
    // The frame adds about 0.4 / 60 = 0.0067, so the timer passes 1 and starts the next cell near
    // 0.006, early enough for the protection to end.
    GameData::PlayerTimer = 0.999f;
    Frame(1.0f / 60.0f);  // into the next cell, counting the used revive
    EXPECT_EQ(GameData::ResurrectionsThisRun, 1);
    EXPECT_FALSE(GameData::IsResurrectionActive);
}

TEST_F(RiderMotion, StateFollowsTheCellType) {
    struct Case {
        T type;
        PlayerState state;
    };
    for (const Case c : {Case{T::Run, PlayerState::Running}, Case{T::Hill_Down, PlayerState::OnHill},
                         Case{T::Mega_Ramp_Start, PlayerState::OnHill}, Case{T::Mega_Ramp, PlayerState::MegaRamp},
                         Case{T::Half_Pipe, PlayerState::Halfpipe}, Case{T::Half_Pipe_End, PlayerState::Halfpipe}}) {
        SetUp();
        BuildStreet({c.type, T::Run});
        StartRun();
        Frame(1.0f / 60.0f);
        EXPECT_EQ(rider->currentPlayerState, c.state) << static_cast<int>(c.type);
        TearDown();
    }
    // Asked after the last TearDown, when the rider is gone, so the static query has to answer
    // without an instance.
    EXPECT_EQ(GamePlayer::GamePlayerPlayerState(), PlayerState::Running) << "no rider";
}

// A box of the street's colliders: top at `top`, from z0 to z1, with a layer and a tag.
engine::GameObject* Block(float z0, float z1, float top, int layer, const char* tag) {
    // Built as a piece of road, 12 wide and 1 thick with its centre half a unit below the top,
    // then given its own layer in place of 14.
    engine::GameObject* block = RiderFixture::Ground(z0, z1, top);
    block->setLayer(layer);
    block->setTag(tag);
    return block;
}

TEST_F(RiderMotion, LeavingARampLaunchesTheRiderOnce) {
    BuildStreet({T::Run, T::Run}, false);
    Block(-30.0f, -4.0f, 1.0f, 17, "Ramp");
    Ground(-4.0f, 80.0f);
    StartRun();
    rider->playerTransform->setPosition({0.0f, 1.0f, GameConstants::StartPosZ});
    // Keeps the rider's own height in line with the transform placed on the ramp's top, so the run
    // starts on the ramp.
    movement().playerJumpHeight = 1.0f;
    int launches = 0;
    float apex = 0.0f, lastSpeed = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Frame(1.0f / 60.0f);
        // Counts upward crossings of 4, not frames above it, so one launch at speed 5 is counted
        // once while it decays. A second launch later would raise the count.
        if (movement().playerJumpVelocity > 4.0f && lastSpeed <= 4.0f) ++launches;
        lastSpeed = movement().playerJumpVelocity;
        apex = std::max(apex, RiderPosition().y);
    }
    EXPECT_EQ(launches, 1);
    // 25 / 14.76 is about 1.69, so the top lies near 2.69, measured from the ramp's height of 1
    // and not from the road.
    EXPECT_NEAR(apex, 1.0f + 25.0f / (2.0f * 7.38f), 0.15f) << "speed 5 off the lip";
    EXPECT_NEAR(RiderPosition().y, 0.0f, 1e-4f);
}

TEST_F(RiderMotion, TheMegaRampFliesTheRiderWhoHoldsItsHeightFromTheTop) {
    int opened = 0, glides = 0;
    // The hooks hold references to this test's local counters, so they must not be called after
    // the body has returned.
    RiderHooks::OpenGlider = [&] { ++opened; };
    RiderHooks::StopFlying = [&] { ++glides; };
    BuildStreet({T::Mega_Ramp, T::Run, T::Run}, false);
    Block(-30.0f, -4.0f, 1.0f, 17, "MegaRamp");
    Ground(-4.0f, 120.0f);
    StartRun();
    rider->playerTransform->setPosition({0.0f, 1.0f, GameConstants::StartPosZ});
    movement().playerJumpHeight = 1.0f;
    // One frame on the ramp lets the cell type set the MegaRamp state before the rider leaves the
    // edge.
    Frame(1.0f / 60.0f);
    ASSERT_EQ(rider->currentPlayerState, PlayerState::MegaRamp);
    float apex = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frame(1.0f / 60.0f);
        apex = std::max(apex, RiderPosition().y);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(glides, 1) << "the glide starts at the top";
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Flying);
    EXPECT_FLOAT_EQ(movement().playerJumpVelocity, 0.0f);
    const float held = RiderPosition().y;
    // Equal to the highest point seen, so the rider did not drop at all between the top of the
    // climb and the end of the loop.
    EXPECT_NEAR(held, apex, 1e-4f);
    EXPECT_GT(held, 5.0f);
    Frames(60, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(RiderPosition().y, held) << "gliding holds the height";
}

TEST_F(RiderMotion, LandingOnARailGrindsAndLeavingItRidesOn) {
    BuildStreet({T::Run, T::Run}, false);
    Block(-30.0f, -3.0f, 0.5f, 19, "Grind");
    Ground(-3.0f, 80.0f);
    StartRun();
    rider->playerTransform->setPosition({0.0f, 0.5f, GameConstants::StartPosZ});
    movement().playerJumpHeight = 0.5f;
    // A value other than 0, so that the check after the rail shows it was cleared and not merely
    // untouched.
    movement().grindMod = 0.3f;
    Frames(2, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Grinding);
    // Two seconds take the rider past the rail's end at z = -3 and down from 0.5 to the road
    // behind it.
    Frames(120, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Running);
    EXPECT_FLOAT_EQ(movement().grindMod, 0.0f);
    EXPECT_NEAR(RiderPosition().y, 0.0f, 1e-4f);
}

TEST_F(RiderMotion, TheMenuModelIsKeptUntilTheSelectionChanges) {
    BuildStreet({T::Run});
    rider->CreateCharacterModel(true);
    engine::GameObject* first = rider->playerObject;
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(rider->playerTransform->eulerAngles().y, 60.0f, 1e-3f) << "facing the menu camera";
    rider->CreateCharacterModel(true);
    EXPECT_EQ(rider->playerObject, first);
    // A new selection that no run has recorded yet: rebuilt on every menu call.
    PlayerData::SetCharacterSelected(1);
    rider->CreateCharacterModel(true);
    engine::GameObject* second = rider->playerObject;
    EXPECT_NE(second, first);
    rider->CreateCharacterModel(true);
    EXPECT_NE(rider->playerObject, second);
    // A run records it; from then on the menu keeps the model again.
    StartRun();
    // The model is read after this first call, which may still replace the one made for the run;
    // the test asks just that the second call keeps it.
    rider->CreateCharacterModel(true);
    engine::GameObject* menu = rider->playerObject;
    rider->CreateCharacterModel(true);
    EXPECT_EQ(rider->playerObject, menu);
}

TEST_F(RiderMotion, MountingTheBoardTwiceMakesOneHolder) {
    BuildStreet({T::Run, T::Run});
    StartRun();
    rider->SetupHoverboardHolder();
    engine::GameObject* holder = rider->boardHolder;
    ASSERT_NE(holder, nullptr);
    EXPECT_FLOAT_EQ(holder->transform().localPosition().y, 0.3f);
    // A single child shows that mounting moved what the rider carries below the holder, so raising
    // the holder by 0.3 lifts all of it together.
    EXPECT_EQ(rider->playerTransform->childCount(), 1u) << "everything the rider carries is under the holder";
    rider->HideHoverboard();
    EXPECT_FLOAT_EQ(holder->transform().localPosition().y, 0.0f);
    rider->SetupHoverboardHolder();
    // Unmounting lowers the holder but does not destroy it, so the second mount has to find the
    // same object instead of nesting another.
    EXPECT_EQ(rider->boardHolder, holder);
    EXPECT_FLOAT_EQ(holder->transform().localPosition().y, 0.3f);
}

}  // namespace
