// The rider's clip choice on the real rider, board and rocket models, driven by engine frames:
// the board's name set and its mirroring, the helicopter's gate, the hit table, restarts,
// drops and landings, the ramp lead-in, grinds with their sparks, the rocket ride's end, the
// clip speeds, parts that went away, and the scene animation speeds.
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/AnimationSpeed.h"
#include "game/rider/AnimationSpeedController.h"
#include "game/rider/PlayerAnimation.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "support/EngineTest.h"

using engine::Animation;
using engine::GameObject;
using AS = PlayerAnimation::AnimationState;
using T = HXObstacleDefinition::AnimationType;

namespace {

// Drives PlayerAnimation by hand on instantiated models and reads back which clips play, at what
// weight, time and speed, and which animation state is recorded. Requests such as Jump or Slide
// start a clip and mostly record a state; CheckRightAnimationPlaying, called with the ground
// contact and the rider's state, then picks the follow-up once that clip has run out. The tests
// therefore alternate requests, engine frames and checks, and the order matters. The hoverboard
// flag is static and shared by every instance, so it is reset around each test. A second fixture
// covers the scene-wide speeds, where a controller applies pause and slow motion to registered
// animations.
class PlayerAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both sets of template types are registered before the first loadTemplate, because the
        // templates are built from them.
        MainScene::RegisterTemplateTypes();
        RiderTemplateTypes::Register();
        PlayerAnimation::Reset();
        // A fixed seed makes the random choice between the flip and the plain jump repeatable; the
        // tests still ask which one plays and do not count on either.
        engine::Random::initState(7);
        rider = GameObject::instantiate(*engine::Resources::loadTemplate("Riders/Kit"));
        board = GameObject::instantiate(*engine::Resources::loadTemplate("Boards/Plank"), &rider->transform());
        rocket = GameObject::instantiate(*engine::Resources::loadTemplate("Riders/DeathRocket"), &rider->transform());
        rocket->setActive(false);
        GameObject* sparksObject = GameObject::create("GrindSparks");
        sparks = sparksObject->addComponent<engine::ParticleSystem>();
        // The sparks are started first so that the constructor's stopping them can be seen; a
        // system that never played would pass that check by itself.
        sparks->play();
        anim.emplace(rider, board, rocket, sparks);
        riderAnim = rider->getComponent<Animation>();
        boardAnim = board->getComponent<Animation>();
        rocketAnim = rocket->getComponent<Animation>();
    }
    void TearDown() override {
        // The animation object keeps pointers into the scene, so it goes before the engine tears
        // the scene down.
        anim.reset();
        PlayerAnimation::Reset();
        EngineTest::TearDown();
    }
    // Frames until `clip` has stopped on the rider (at most `seconds`).
    void playOut(const char* clip, float seconds = 5.0f) {
        // Steps one frame at a time, so it returns on the first frame the clip is no longer
        // playing. The limit keeps a looping clip from hanging the run; the assertion then fails,
        // but it leaves only this helper and not the calling test.
        for (float t = 0; t < seconds && riderAnim->isPlaying(clip); t += 1 / 60.0f) frames(1);
        ASSERT_FALSE(riderAnim->isPlaying(clip)) << clip << " never ended";
    }
    bool riderPlaysAnything() const { return riderAnim->isPlaying(); }

    GameObject *rider = nullptr, *board = nullptr, *rocket = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    Animation *riderAnim = nullptr, *boardAnim = nullptr, *rocketAnim = nullptr;
    std::optional<PlayerAnimation> anim;
};

TEST_F(PlayerAnimationTest, ConstructionStopsTheSparksHidesTheBoardAndStartsOnTheBikeSet) {
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_FALSE(board->activeSelf());
    EXPECT_FALSE(PlayerAnimation::onHoverboard);
    EXPECT_EQ(anim->currentPlayerState, PlayerState::Running);
    EXPECT_EQ(anim->m_playerAnimationState, AS::RUNNING);
    EXPECT_EQ(anim->playerAnim, riderAnim);
    EXPECT_EQ(anim->playerTransform, &rider->transform());
    EXPECT_STREQ(PlayerAnimation::RUN(), "Running_Run");
}

TEST_F(PlayerAnimationTest, TheHoverboardSwitchesTheNamesAndMirrorsEveryGuardedPlayOnTheBoard) {
    anim->StartHoverboard();
    EXPECT_TRUE(board->activeSelf());
    EXPECT_TRUE(PlayerAnimation::onHoverboard);
    EXPECT_TRUE(riderAnim->isPlaying("Hb_Ride"));
    EXPECT_TRUE(boardAnim->isPlaying("Hb_Ride"));
    EXPECT_STREQ(PlayerAnimation::JUMP2(), "Hb_Jump_02");
    EXPECT_STREQ(PlayerAnimation::RAMP_JUMP(), "Hb_Jump_03");
    // The slide time is the length of the duck clip in the current set, so changing sets changes
    // how long a slide lasts.
    EXPECT_FLOAT_EQ(anim->GetSlideTime(), riderAnim->state("Hb_Duck")->length());

    anim->RampJump();
    EXPECT_EQ(anim->m_playerAnimationState, AS::RAMP_JUMP);
    EXPECT_TRUE(riderAnim->isPlaying("Hb_Jump_03"));
    EXPECT_TRUE(boardAnim->isPlaying("Hb_Jump_03"));

    // A banana hit plays the bike clip even on the board; the board does not hold it and is
    // left alone rather than warned about.
    anim->PlayDeathAnim(T::HIT_BANANA);
    EXPECT_TRUE(riderAnim->isPlaying("Running_HitLarge"));

    // The names go back to the bike set at once, while the rider is still playing the board's
    // expire clip; that clip therefore has to be started by its own name and not through the set.
    anim->StopHoverboard();
    EXPECT_FALSE(board->activeSelf());
    EXPECT_FALSE(PlayerAnimation::onHoverboard);
    EXPECT_EQ(anim->m_playerAnimationState, AS::END_HOVERBOARD);
    EXPECT_TRUE(riderAnim->isPlaying("Hb_Expire"));
    EXPECT_FALSE(boardAnim->isPlaying("Hb_Expire")) << "the board's end plays on the rider only";
    EXPECT_STREQ(PlayerAnimation::RUN(), "Running_Run");
    EXPECT_FLOAT_EQ(anim->GetSlideTime(), riderAnim->state("Running_Duck")->length());
}

TEST_F(PlayerAnimationTest, WhileTheHelicopterCarriesTheRiderOnlyTheChopperClipsPlay) {
    for (PlayerState s : {PlayerState::BoostHelicopterStart, PlayerState::BoostHelicopter}) {
        SCOPED_TRACE(static_cast<int>(s));
        // This call hands over the rider's state, which the gate goes by. It may start a clip of
        // its own, so everything is stopped afterwards and whatever plays later must come from the
        // requests below.
        anim->CheckRightAnimationPlaying(false, s);
        riderAnim->stop();
        anim->ChangeLane(true, true);
        anim->Jump(false);
        anim->Jump(true);
        anim->Slide();
        anim->PlayDeathAnim(T::DEFAULT);
        anim->Stumble(false);
        anim->CheckSlide();  // a run request
        // One check after all the requests is enough: nothing was stopped in between and no frame
        // has passed, so a clip that had slipped through would still be playing.
        EXPECT_FALSE(riderPlaysAnything());
        anim->StartHelicopter();
        EXPECT_TRUE(riderAnim->isPlaying(PlayerAnimation::CHOPPER_START));
        EXPECT_EQ(anim->m_playerAnimationState, AS::HELICOPTER_START);
    }
    // The grab runs to its end, then the per-frame check hangs on in the idle loop.
    anim->ContinueHelicopter();
    playOut(PlayerAnimation::CHOPPER_START);
    anim->CheckRightAnimationPlaying(false, PlayerState::BoostHelicopter);
    EXPECT_TRUE(riderAnim->isPlaying("Chopper_idle  70-191"));
    anim->StopHelicopter();
    EXPECT_EQ(anim->m_playerAnimationState, AS::RUNNING);
}

TEST_F(PlayerAnimationTest, HitClipsByObstacleAnimationTypeOnBikeAndBoard) {
    struct Row {
        T type;
        bool onBoard;
        const char* clip;
        AS state;
    } rows[] = {
        {T::HIT_LARGE, false, "Running_HitLarge", AS::HIT_LARGE},
        {T::DEFAULT, false, "Running_HitLarge", AS::HIT_LARGE},
        {T::DEFAULT, true, "Hb_Stumble", AS::HIT_LARGE},
        {T::HIT_MOVING, false, "Running_HitMoving", AS::HIT_MOVING},
        {T::HIT_DUCK, false, "Running_HitDuck", AS::HIT_DUCK},
        {T::HIT_JUMP, false, "Running_HitJump", AS::HIT_JUMP},
        {T::HIT_BANANA, true, "Running_HitLarge", AS::HIT_MOVING},
        {T::SWIM, false, "Running_Swim", AS::HIT_MOVING},
        {T::SWIM, true, "Hb_Swim", AS::HIT_MOVING},
    };
    // Clip and recorded state are chosen separately: the default hit on the board plays the
    // stumble but records HIT_LARGE, and the banana and the swim both record HIT_MOVING.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clip);
        // The flag is set directly and not through StartHoverboard, so the rows differ only in the
        // clip names; the board object stays hidden.
        PlayerAnimation::onHoverboard = r.onBoard;
        // Without the stop, a clip shared by two rows, such as Running_HitLarge, could still be
        // playing from the row before and hide a missing start.
        riderAnim->stop();
        anim->PlayDeathAnim(r.type);
        EXPECT_TRUE(riderAnim->isPlaying(r.clip));
        EXPECT_EQ(anim->m_playerAnimationState, r.state);
        // Hits are played at once, not faded in: the crash shows on its own frame.
        EXPECT_FLOAT_EQ(riderAnim->state(r.clip)->weight(), 1.0f);
    }
}

TEST_F(PlayerAnimationTest, ASecondLaneChangeTheSameWayRestartsItsClip) {
    // The first argument picks the left side, the second says the rider is on the ground.
    anim->ChangeLane(true, true);
    ASSERT_TRUE(riderAnim->isPlaying("Running_MoveLeft"));
    EXPECT_FLOAT_EQ(riderAnim->state("Running_MoveLeft")->weight(), 1.0f) << "on the ground: played at once";
    // Ten frames bring the clip to about 0.17 seconds, so a time of zero after the second request
    // proves a restart and not a clip left running.
    frames(10);
    ASSERT_GT(riderAnim->state("Running_MoveLeft")->time(), 0.1f);
    anim->ChangeLane(true, true);
    EXPECT_TRUE(riderAnim->isPlaying("Running_MoveLeft"));
    EXPECT_FLOAT_EQ(riderAnim->state("Running_MoveLeft")->time(), 0.0f);
    EXPECT_EQ(anim->m_playerAnimationState, AS::RUNNING) << "a lane change records nothing";

    // In the air the lean fades in; on the rocket only the dodge sound is left.
    riderAnim->stop();
    anim->ChangeLane(false, false);
    EXPECT_LT(riderAnim->state("Running_MoveRight")->weight(), 1.0f);
    riderAnim->stop();
    // The state has to be handed over before the request, since ChangeLane takes no rider state
    // itself. The stop above clears the lean from the previous step, so only a new one could be
    // found.
    anim->CheckRightAnimationPlaying(false, PlayerState::DeathRocket);
    anim->ChangeLane(false, true);
    EXPECT_FALSE(riderAnim->isPlaying("Running_MoveRight"));
}

TEST_F(PlayerAnimationTest, DropClipStartsOnlyAboveTheThresholdOfTheRiderState) {
    struct Row {
        PlayerState state;
        float height;
        bool drops;
        bool records;
    } rows[] = {
        {PlayerState::Running, 0.3f, false, true},  {PlayerState::Running, 0.31f, true, true},
        {PlayerState::Halfpipe, 0.4f, true, true},  {PlayerState::OnHill, 0.5f, false, true},
        {PlayerState::MegaRamp, 0.51f, true, true}, {PlayerState::Grinding, 2.0f, false, false},
        {PlayerState::Flying, 2.0f, false, false},
    };
    // The limits are strict and depend on the state: running needs more than 0.3, the hill and the
    // mega ramp more than 0.5, while the halfpipe already drops at 0.4. At or below the limit
    // FALLING is still recorded without a clip, so a later landing is recognised; grinding and
    // flying record nothing however high the rider is.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.state) << " at " << r.height);
        riderAnim->stop();
        anim->currentPlayerState = r.state;
        // Set back for each row, because the FALLING left by the row before would make a row that
        // records nothing look wrong.
        anim->m_playerAnimationState = AS::RUNNING;
        anim->JumpDrop(0, false, r.height);
        EXPECT_EQ(riderAnim->isPlaying("Running_JumpDrop"), r.drops);
        EXPECT_EQ(anim->m_playerAnimationState, r.records ? AS::FALLING : AS::RUNNING);
    }
    // Dead, mid-jump or on the rocket nothing changes.
    riderAnim->stop();
    anim->currentPlayerState = PlayerState::Running;
    anim->m_playerAnimationState = AS::RUNNING;
    anim->JumpDrop(0, true, 5);
    EXPECT_EQ(anim->m_playerAnimationState, AS::RUNNING);
    // While the jump clip plays, a drop request is ignored even from 5 units up, so the jump is
    // not cut short.
    anim->Jump(false);
    anim->JumpDrop(0, false, 5);
    EXPECT_EQ(anim->m_playerAnimationState, AS::JUMPING);
    anim->m_playerAnimationState = AS::RIDE_DEATH_ROCKET;
    riderAnim->stop();
    anim->JumpDrop(0, false, 5);
    EXPECT_FALSE(riderAnim->isPlaying("Running_JumpDrop"));
}

TEST_F(PlayerAnimationTest, AJumpEndsInTheDropTheLandingAndBackToTheRunClip) {
    anim->Jump(false);
    EXPECT_EQ(anim->m_playerAnimationState, AS::JUMPING);
    const char* jump = riderAnim->isPlaying("Running_Flip") ? "Running_Flip" : "Running_Jump";
    ASSERT_TRUE(riderAnim->isPlaying(jump));
    // A landing counts only after a drop has been recorded. On the first frames of a jump the
    // rider can still be near the ground, and a landing accepted here would end the jump as it
    // starts.
    anim->JumpLand();  // not dropping yet: nothing
    EXPECT_EQ(anim->m_playerAnimationState, AS::JUMPING);
    playOut(jump);

    anim->JumpDrop(0, false, 1.0f);
    ASSERT_TRUE(riderAnim->isPlaying("Running_JumpDrop"));
    // 90 frames are a second and a half of falling.
    frames(90);  // a long fall: the drop holds its pose and keeps playing
    ASSERT_TRUE(riderAnim->isPlaying("Running_JumpDrop"));
    anim->CheckRightAnimationPlaying(false, PlayerState::Running);
    EXPECT_TRUE(riderAnim->isPlaying("Running_JumpDrop")) << "no fallback in the air";

    // The state is RUNNING again from the moment of landing, although the landing clip still
    // plays; the run clip has to wait for that clip to end and for a check with ground contact.
    anim->JumpLand();
    EXPECT_TRUE(riderAnim->isPlaying("Running_JumpLand"));
    EXPECT_EQ(anim->m_playerAnimationState, AS::RUNNING);
    playOut("Running_JumpLand");
    anim->CheckRightAnimationPlaying(true, PlayerState::Running);
    EXPECT_TRUE(riderAnim->isPlaying("Running_Run"));
}

TEST_F(PlayerAnimationTest, OneShotClipsFallBackToTheRunClipOnTheGround) {
    struct Row {
        const char* name;
        // Plain function pointers are enough, since the lambdas capture nothing and get the object
        // passed in.
        void (*start)(PlayerAnimation&);
        const char* clip;
        AS state;
    } rows[] = {
        {"stumble left", [](PlayerAnimation& a) { a.Stumble(true); }, "Running_Stumble", AS::STUMBLE_RIGHT},
        {"helmet hit", [](PlayerAnimation& a) { a.HelmetHit(); }, "Running_Stumble", AS::HELMET_HIT},
        {"slide", [](PlayerAnimation& a) { a.Slide(); }, "Running_Duck", AS::SLIDING},
    };
    // The rows share one object and follow each other without a reset: each ends with the run clip
    // playing and RUNNING recorded, which is where the next one starts.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.start(*anim);
        EXPECT_EQ(anim->m_playerAnimationState, r.state);
        ASSERT_TRUE(riderAnim->isPlaying(r.clip));
        anim->CheckRightAnimationPlaying(true, PlayerState::Running);
        EXPECT_EQ(anim->m_playerAnimationState, r.state) << "no fallback while the clip plays";
        playOut(r.clip);
        // The clip has ended but the ground is missing, so the check must not start the run yet;
        // the same call with ground contact does.
        anim->CheckRightAnimationPlaying(false, PlayerState::Running);
        EXPECT_FALSE(riderAnim->isPlaying("Running_Run")) << "in the air it waits for the ground";
        anim->CheckRightAnimationPlaying(true, PlayerState::Running);
        EXPECT_TRUE(riderAnim->isPlaying("Running_Run"));
        EXPECT_EQ(anim->m_playerAnimationState, AS::RUNNING);
    }
}

TEST_F(PlayerAnimationTest, TheSlideLastsItsClipAndRestartsAnySlideUnderWay) {
    EXPECT_FLOAT_EQ(anim->GetSlideTime(), 0.9f);
    // 1 / 1.63 is about 0.61 seconds against a clip of 0.9, so the duck clip is still playing when
    // the timer runs out.
    EXPECT_GT(anim->GetSlideTime(), 1.0f / 1.63f) << "the clip outlasts the slide timer";
    anim->Slide();
    frames(20);
    // The first slide is a third of a second in by now, so a time under 0.05 can only come from a
    // restart.
    anim->Slide();  // stops everything, then fades the slide in again from its start
    EXPECT_LT(riderAnim->state("Running_Duck")->time(), 0.05f);
    EXPECT_TRUE(riderAnim->isPlaying("Running_Duck"));
    anim->CheckSlide();
    EXPECT_TRUE(riderAnim->isPlaying("Running_Duck")) << "still sliding: no run yet";
    playOut("Running_Duck");
    anim->CheckSlide();
    EXPECT_TRUE(riderAnim->isPlaying("Running_Run"));
}

TEST_F(PlayerAnimationTest, HillLeadInPlaysOnceThenTheFastClipUntilAnOrdinaryRun) {
    // With nothing playing, the check has to choose a clip itself.
    riderAnim->stop();
    anim->CheckRightAnimationPlaying(true, PlayerState::OnHill);
    EXPECT_TRUE(riderAnim->isPlaying("Hb_Ride2Fast"));
    // This flag is what makes the lead-in play once: while it is set, a hill check goes to the
    // fast clip. The hill clips have board names but play here on the bike set too.
    EXPECT_TRUE(anim->rampStarted);
    playOut("Hb_Ride2Fast");
    anim->CheckRightAnimationPlaying(true, PlayerState::OnHill);
    EXPECT_TRUE(riderAnim->isPlaying("Hb_Fast"));
    frames(60);
    anim->CheckRightAnimationPlaying(true, PlayerState::OnHill);
    EXPECT_FALSE(riderAnim->isPlaying("Hb_Ride2Fast")) << "the lead-in plays once per hill";

    // Off the hill the fast clip counts as running; an ordinary run allows the lead-in again.
    anim->CheckRightAnimationPlaying(true, PlayerState::Running);
    EXPECT_TRUE(riderAnim->isPlaying("Hb_Fast"));
    // Merely leaving the hill does not clear the flag, because the fast clip is accepted as a run.
    // It takes a real run request, as here, and only then can the next ramp begin with the
    // lead-in.
    anim->CheckSlide();
    EXPECT_FALSE(anim->rampStarted);
    EXPECT_TRUE(riderAnim->isPlaying("Running_Run"));
    frames(30);
    anim->CheckRightAnimationPlaying(true, PlayerState::MegaRamp);
    anim->CheckSlide();
    EXPECT_TRUE(riderAnim->isPlaying("Hb_Ride2Fast"));
}

TEST_F(PlayerAnimationTest, GrindStartsThenIdlesWithSparksUnderTheWheelsOnlyOnTheRail) {
    // A place away from the origin, so that sparks left where they were created would fail the
    // position check.
    rider->transform().setPosition({1.5f, 0.3f, 40});
    anim->CheckRightAnimationPlaying(true, PlayerState::Grinding);
    EXPECT_TRUE(riderAnim->isPlaying("Running_GrindStart"));
    EXPECT_EQ(anim->m_playerAnimationState, AS::GRINDING);
    EXPECT_TRUE(anim->startedGrind);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(sparks->transform().position(), glm::vec3(1.5f, 0.3f, 40));

    playOut("Running_GrindStart");
    anim->CheckRightAnimationPlaying(true, PlayerState::Grinding);
    EXPECT_TRUE(riderAnim->isPlaying("Running_GrindIdle"));
    // Same state, but without ground contact: the sparks follow the contact and not the grind
    // state alone.
    anim->CheckRightAnimationPlaying(false, PlayerState::Grinding);
    EXPECT_FALSE(sparks->isPlaying()) << "no sparks in the air";

    // A jump off the rail keeps its clip; landing on the rail again restarts the grind.
    anim->Jump(false);
    // Clearing startedGrind in the air is what lets the next contact with the rail begin with the
    // start clip and not with the idle one.
    anim->CheckRightAnimationPlaying(false, PlayerState::Grinding);
    EXPECT_FALSE(anim->startedGrind);
    const char* jump = riderAnim->isPlaying("Running_Flip") ? "Running_Flip" : "Running_Jump";
    playOut(jump);
    anim->CheckRightAnimationPlaying(true, PlayerState::Grinding);
    EXPECT_TRUE(riderAnim->isPlaying("Running_GrindStart"));
    anim->CheckRightAnimationPlaying(true, PlayerState::Running);
    EXPECT_FALSE(anim->startedGrind);
}

TEST_F(PlayerAnimationTest, TheRocketRideLoopsOnRiderAndRocketAndItsEndClipMarksTheFall) {
    anim->StartDeathRocket();
    EXPECT_TRUE(rocket->activeSelf());
    EXPECT_EQ(anim->m_playerAnimationState, AS::RIDE_DEATH_ROCKET);
    EXPECT_TRUE(riderAnim->isPlaying("Running_DeathRocketStart"));
    EXPECT_TRUE(rocketAnim->isPlaying("Running_DeathRocketStart"));
    playOut("Running_DeathRocketStart");
    // As with the other one-shot clips, the loop is started by the per-frame check after the start
    // clip has ended, on the rider and the rocket alike.
    anim->CheckRightAnimationPlaying(true, PlayerState::DeathRocket);
    EXPECT_TRUE(riderAnim->isPlaying("Running_DeathRocketLoop"));
    EXPECT_TRUE(rocketAnim->isPlaying("Running_DeathRocketLoop"));
    anim->JumpDrop(0, false, 3);
    EXPECT_EQ(anim->m_playerAnimationState, AS::RIDE_DEATH_ROCKET) << "no drop while on the rocket";

    anim->StopDeathRocket();
    EXPECT_TRUE(riderAnim->isPlaying("Running_DeathRocketEnd"));
    EXPECT_TRUE(rocketAnim->isPlaying("Running_DeathRocketEnd"));
    // The rider's state is still DeathRocket here, so the check has to leave the end clip alone
    // and not take the ride for one that goes on.
    anim->CheckRightAnimationPlaying(true, PlayerState::DeathRocket);
    EXPECT_FALSE(riderAnim->isPlaying("Running_DeathRocketLoop"));
    // The rider controller ends the ride once the end clip has played.
    frames(static_cast<int>(riderAnim->state("Running_DeathRocketEnd")->length() * 60) + 2);
    EXPECT_FALSE(riderAnim->isPlaying("Running_DeathRocketEnd"));
    EXPECT_EQ(anim->m_playerAnimationState, AS::RIDE_DEATH_ROCKET);
    // Ending the clip does not end the record: it stays RIDE_DEATH_ROCKET, which keeps the run
    // request from taking effect until something else changes the state.
    anim->CheckSlide();
    EXPECT_FALSE(riderAnim->isPlaying("Running_Run")) << "no run clip while the ride is recorded";
}

TEST_F(PlayerAnimationTest, SlowMotionSlowsJumpsAndSlidesButNeverTheRun) {
    // The jump clips take the multiplier itself, the duck clip 0.7 of it: 0.7 * 0.5 = 0.35. Above
    // 1 the multiplier counts as 1, so a value of 2 gives 1.0 and 0.7.
    anim->UpdateAnimationSpeeds(0.5f);
    EXPECT_FLOAT_EQ(riderAnim->state("Running_Jump")->speed(), 0.5f);
    EXPECT_FLOAT_EQ(riderAnim->state("Running_Flip")->speed(), 0.5f);
    EXPECT_FLOAT_EQ(riderAnim->state("Running_DoubleJump")->speed(), 0.5f);
    EXPECT_FLOAT_EQ(riderAnim->state("Running_Duck")->speed(), 0.35f);
    EXPECT_FLOAT_EQ(riderAnim->state("Running_Run")->speed(), 1.0f);
    anim->UpdateAnimationSpeeds(1.0f);  // at 1 the five keep what they have
    EXPECT_FLOAT_EQ(riderAnim->state("Running_Jump")->speed(), 0.5f);
    anim->UpdateAnimationSpeeds(2.0f);  // faster play never speeds a jump past its pace
    EXPECT_FLOAT_EQ(riderAnim->state("Running_Jump")->speed(), 1.0f);
    EXPECT_FLOAT_EQ(riderAnim->state("Running_Duck")->speed(), 0.7f);
}

TEST_F(PlayerAnimationTest, PartsThatWentAwayAreLeftAloneWithoutACrash) {
    // The rocket goes first and alone, to show that the rider's side still copes with the ride.
    // Once the rider is destroyed as well, the fixture's own pointers to him and his parts are
    // dead, so the later checks go through the animation object only.
    GameObject::destroyImmediate(rocket);
    anim->StartDeathRocket();
    anim->CheckRightAnimationPlaying(true, PlayerState::DeathRocket);
    anim->StopDeathRocket();
    GameObject::destroyImmediate(rider);  // the board and the sparks' target go with it
    anim->StartHoverboard();
    anim->Jump(true);
    anim->Slide();
    anim->CheckRightAnimationPlaying(true, PlayerState::Grinding);
    anim->StopHoverboard();
    // With no Animation left to ask for the clip's length, the slide time is zero.
    EXPECT_EQ(anim->GetSlideTime(), 0.0f);
    EXPECT_FALSE(anim->IsPlaying("Running_Run"));

    PlayerAnimation bare(nullptr, nullptr, nullptr, nullptr);
    bare.StartHoverboard();
    bare.CheckRightAnimationPlaying(true, PlayerState::Grinding);
    bare.PlayDeathAnim(T::SWIM);
    // The state is recorded even though there is no rider to play the clip on.
    EXPECT_EQ(bare.m_playerAnimationState, AS::HIT_MOVING);
}

// --- scene animation speeds ---

class AnimationSpeedTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainScene::RegisterTemplateTypes();
        RiderTemplateTypes::Register();
        AnimationSpeedController::Reset();
        GameData::Reset();
        PlayerData::Reset();
        // The shipped board carries its AnimationSpeed.
        object = GameObject::instantiate(*engine::Resources::loadTemplate("Boards/Plank"));
        // The controller is made after the object, and both are in place before the first frame,
        // in which the object's AnimationSpeed enters itself in the static list.
        controller = GameObject::create("AnimationSpeedController")->addComponent<AnimationSpeedController>();
        frames(1);  // starts register
    }
    void TearDown() override {
        // The engine goes first, since animations leave the static list as their objects are
        // destroyed; the statics are cleared after that.
        EngineTest::TearDown();
        AnimationSpeedController::Reset();
        GameData::Reset();
        PlayerData::Reset();
    }
    // Reads one clip, Hb_Ride, as a sample for all the clips of the object.
    float speed() { return object->getComponent<Animation>()->state("Hb_Ride")->speed(); }

    GameObject* object = nullptr;
    AnimationSpeedController* controller = nullptr;
};

TEST_F(AnimationSpeedTest, RegistersEveryClipAndLeavesTheListWhenDestroyed) {
    ASSERT_EQ(AnimationSpeedController::AnimationPauseList.size(), 1u);
    auto* speedComponent = object->getComponent<AnimationSpeed>();
    EXPECT_EQ(speedComponent->animationStates.size(), object->getComponent<Animation>()->clipCount());
    // The destruction takes effect during the next frame, so the list is looked at after one.
    GameObject::destroy(object);
    frames(1);
    EXPECT_TRUE(AnimationSpeedController::AnimationPauseList.empty());
}

TEST_F(AnimationSpeedTest, PauseHoldsResumeRestoresAndSlowMotionFollowsTheMultiplier) {
    // With the tutorial completed, the slow motion below comes from UpdateTimeMultiplier; the next
    // test covers the tutorial's own speed.
    PlayerData::SetCompletedTutorial(true);
    GameData::GameState = GameState::Pause;
    // The controller notices a changed game state in its update, so each change needs a frame
    // before the speed is read.
    frames(1);
    EXPECT_TRUE(controller->paused);
    EXPECT_EQ(speed(), 0.0f);
    GameData::GameState = GameState::Playing;
    frames(1);
    EXPECT_FALSE(controller->paused);
    EXPECT_EQ(speed(), 1.0f);
    GameData::UpdateTimeMultiplier = 0.5f;
    frames(1);
    EXPECT_EQ(speed(), 0.5f);
    EXPECT_EQ(controller->currentSpeed, 0.5f);
}

TEST_F(AnimationSpeedTest, PausingDuringATutorialSlowDownKeepsTheBaseSpeeds) {
    PlayerData::SetCompletedTutorial(false);
    GameData::GameState = GameState::Playing;
    frames(1);  // normal speed: the base speeds are captured
    // The speed goes 1, 0.25, 0, 1, 0.25, 1 in this test. The pause arrives while the clip is
    // slowed: were 0.25 then taken as the base, the resume would give 0.25, and the slow-down
    // after it 0.25 * 0.25 = 0.0625.
    GameData::TutorialSpeed = 0.25f;
    frames(1);
    EXPECT_FLOAT_EQ(speed(), 0.25f);
    GameData::GameState = GameState::Pause;
    frames(1);
    EXPECT_EQ(speed(), 0.0f);
    GameData::GameState = GameState::Playing;
    frames(1);
    EXPECT_FLOAT_EQ(speed(), 1.0f) << "resume sets the base speed";
    frames(1);
    EXPECT_FLOAT_EQ(speed(), 0.25f) << "and the next frame slows it again";
    GameData::TutorialSpeed = 1.0f;
    frames(1);
    EXPECT_FLOAT_EQ(speed(), 1.0f);
}

}  // namespace
