// The sound events over the pool: the ride loops across frames, the chosen clip of each
// event with a rule, empty sets, the music source, and events with no sound rig at all.
#include <functional>
#include <set>

#include "engine/ui/Button.h"
#include "game/foundation/ButtonSoundController.h"
#include "game/track/enCellType.h"
#include "game/track/stCell.h"
#include "tests/game/foundation/AudioFixture.h"

using R = GameAudioController::RideState;

// Calls PlayRiding once per frame, as a running game would, and checks after each stretch that the
// ride state changed and that a loop was started once and then left alone. Rows with no loop also
// prove that the previous row's loop was stopped.
TEST_F(AudioFixture, ARideOverFramesLoopsOneSoundPerStateAndStopsItOnLeaving) {
    buildScene();
    GameAudioController& g = *controller_;
    struct Step {
        bool onGround;
        PlayerState state;
        int frames;
        R ride;
        // Holds the address of the controller's field, not a clip, so the CurrentGrind row sees
        // the clip picked while that row runs.
        const Clip* looping;  // the one loop sounding afterwards, if any
    };
    // Order matters, because nothing is stopped between rows: each starts from the state the row
    // before left behind. Running on the ground is NORMAL, but the same player state off the
    // ground is INAIR.
    const Step ride[] = {
        {true, PlayerState::Running, 30, R::NORMAL, nullptr},
        {true, PlayerState::Grinding, 90, R::GRINDING, &g.CurrentGrind},
        {false, PlayerState::Running, 20, R::INAIR, nullptr},
        {false, PlayerState::Flying, 120, R::FLYING, &g.Flying},
        {true, PlayerState::MegaRamp, 60, R::MEGA_RAMP, &g.WoodRamp},
        {true, PlayerState::OnHill, 10, R::MEGA_HILL, nullptr},
        {true, PlayerState::Dead, 5, R::NONE, nullptr},
    };
    for (const Step& s : ride) {
        for (int f = 0; f < s.frames; ++f) {
            GameAudioController::PlayRiding(s.onGround, s.state);
            frames(1);
        }
        EXPECT_EQ(g.m_CurrentRideState, s.ride) << int(s.state);
        // busy() counts the sounds in play, so 90 grinding frames must still give 1, and the 20
        // frames in the air after them 0.
        EXPECT_EQ(busy(), s.looping ? 1 : 0) << int(s.state);
        if (s.looping) {
            EXPECT_EQ(playing(*s.looping), 1) << "one loop, not one per frame";
        }
    }
}

// Covers two ways into a loop: a change of player state, and a ramp cell coming up while the
// player still runs.
TEST_F(AudioFixture, EachNewGrindPicksAFreshClipAndAMegaRampAheadStartsTheRampLoop) {
    buildScene();
    GameAudioController& g = *controller_;
    std::set<engine::AudioClip*> picked;
    for (int i = 0; i < 12; ++i) {
        GameAudioController::PlayRiding(true, PlayerState::Grinding);
        picked.insert(g.CurrentGrind.get());
        EXPECT_EQ(busy(), 1);
        // Going back to Running ends the grind, so the next pass enters grinding anew and draws a
        // clip again instead of carrying on with the same loop.
        GameAudioController::PlayRiding(true, PlayerState::Running);
        EXPECT_EQ(busy(), 0);
    }
    // The set keeps distinct clips only, so 2 means that both grind clips turned up within the
    // twelve grinds.
    EXPECT_EQ(picked.size(), 2u);

    stCell::Ref cell = stCell::Create({0, 0, 0}, enCellType::Run, nullptr);
    stCell::Ref ramp = stCell::Create({0, 0, 40}, enCellType::Mega_Ramp, cell);
    cell->next = ramp;  // the run controller links the chain
    GameData::PlayerCurrentCell = cell;
    // At 0.3 the ramp in the next cell does not count yet; at 0.31 it does. The player state is
    // Running both times, so only the timer makes the difference.
    GameData::PlayerTimer = 0.3f;
    GameAudioController::PlayRiding(true, PlayerState::Running);
    EXPECT_EQ(g.m_CurrentRideState, R::NORMAL);
    GameData::PlayerTimer = 0.31f;
    GameAudioController::PlayRiding(true, PlayerState::Running);
    EXPECT_EQ(g.m_CurrentRideState, R::MEGA_RAMP);
    EXPECT_EQ(playing(g.WoodRamp), 1);

    // Stopping the pool must also clear the controller's ride state, or it would still claim
    // MEGA_RAMP with nothing sounding.
    manager_->StopAll();  // the rider's reset for a run
    EXPECT_EQ(g.m_CurrentRideState, R::NONE);
    EXPECT_EQ(busy(), 0);
    // PlayerCurrentCell is static, so the two linked cells would otherwise stay in place for the
    // next test.
    GameData::PlayerCurrentCell.reset();
}

TEST_F(AudioFixture, EventsPickTheirClipByTheirRule) {
    buildScene();
    GameAudioController& g = *controller_;
    struct Case {
        const char* name;
        void (*event)();
        const Clip* expected;
    };
    // The rows sit on the edges of the rules: a landing after exactly 1.0 s already skids, and a
    // reward index past the last one, such as 7, gets the third reward sound.
    const Case cases[] = {
        {"land after 0.99 s", [] { GameAudioController::PlayLand(0.99f); }, &g.Lands[0]},
        {"land after 1.0 s", [] { GameAudioController::PlayLand(1.0f); }, &g.SkidLands[0]},
        {"reward 0", [] { GameAudioController::PlayReward(0); }, &g.reward1},
        {"reward 1", [] { GameAudioController::PlayReward(1); }, &g.reward2},
        {"reward 2", [] { GameAudioController::PlayReward(2); }, &g.reward3},
        {"reward 7", [] { GameAudioController::PlayReward(7); }, &g.reward3},
        {"countdown", GameAudioController::PlayCountdown, &g.Countdown},
        {"countdown go", GameAudioController::PlayCountdownGo, &g.CountdownGo},
        {"coin", [] { GameAudioController::PlayCoin(false); }, &g.MoneyChings[0]},
    };
    for (const Case& c : cases) {
        // Silence first, so the busy count of 1 below belongs to this event alone and shows that
        // it started no second sound.
        manager_->StopAll();
        c.event();
        EXPECT_EQ(playing(*c.expected), 1) << c.name;
        EXPECT_EQ(busy(), 1) << c.name;
    }

    manager_->StopAll();
    GameAudioController::PlayGameOverTimer();
    // The timer must still be sounding after 60 frames, so that the silence below comes from the
    // stop call and not from the clip running out.
    frames(60);
    EXPECT_EQ(playing(g.GameOverTimer), 1);
    GameAudioController::StopGameOverTimer();
    EXPECT_EQ(busy(), 0);
}

// A set with no clips must neither play nor break: the play events stay silent, the idle lookup
// returns null, and the log names the set.
TEST_F(AudioFixture, EmptySetsAreLoggedAndSkipped) {
    buildScene();
    controller_->Jumps.clear();
    controller_->BusMovings.clear();
    controller_->MoneyChings.clear();
    GameAudioController::PlayJump();
    GameAudioController::PlayCoin(true);
    EXPECT_EQ(GameAudioController::GetIdleSound(HXObstacleDefinition::IdleSound::BUS_MOVING), nullptr);
    EXPECT_EQ(GameAudioController::GetIdleSound(HXObstacleDefinition::IdleSound::DEFAULT), nullptr);
    EXPECT_TRUE(log_.contains("clip set Jumps is empty"));
    EXPECT_TRUE(log_.contains("clip set BusMovings is empty"));
    EXPECT_TRUE(log_.contains("clip set MoneyChings is empty"));
    EXPECT_EQ(busy(), 0);
}

// The fixture's frame is 1/60 s, so 60 frames put the music at 1.0 s. Asking again for the main
// music leaves that position alone, while asking again for the ambience after half a second sets
// it back to 0.
TEST_F(AudioFixture, MusicRunsOnAndAmbienceRestartsAndTheStartRunIsSilentWhenMuted) {
    buildScene();
    GameAudioController::PlayMainMusic();
    frames(60);
    GameAudioController::PlayMainMusic();
    EXPECT_EQ(music_->clip(), controller_->MainMusic);
    EXPECT_NEAR(music_->time(), 1.0, 1e-3);  // ran on

    GameAudioController::PlayAmbientStreet();
    frames(30);
    GameAudioController::PlayAmbientStreet();
    EXPECT_EQ(music_->clip(), controller_->AmbientNoise);
    EXPECT_NEAR(music_->time(), 0.0, 1e-6);  // started again

    GameAudioController::PauseMusic();
    EXPECT_TRUE(music_->mute());
    // Pausing mutes the source and leaves its volume at 0.5, so resuming has no volume to restore.
    EXPECT_FLOAT_EQ(music_->volume(), 0.5f);
    GameAudioController::ResumeMusic();
    EXPECT_FALSE(music_->mute());

    GameAudioController::PlayStartRun();
    EXPECT_EQ(manager_->OneShotSource()->oneShotsPlaying(), 1);
    frames(30);
    manager_->MuteSFX(true);
    GameAudioController::PlayStartRun();
    // Zero means that the start sound from half a second ago is no longer playing and that the
    // muted request added none.
    EXPECT_EQ(manager_->OneShotSource()->oneShotsPlaying(), 0);
}

TEST_F(AudioFixture, TheTrackReachesTheEventsThroughItsHooksAndNothingBreaksWithoutARig) {
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
    // its own type and the braced list would have no common one to loop over.
    for (auto event : {+[] { GameAudioController::PlayJump(); }, +[] { GameAudioController::PlayMainMusic(); },
                       +[] { GameAudioController::PlayRiding(true, PlayerState::Grinding); },
                       +[] { GameAudioController::PlayRewardOne(); }, +[] { GameAudioController::SetVolume(1); }})
        event();  // no controller, no pool: silent

    buildScene();
    // Building the scene fills the hooks. This is an ASSERT because the next line calls the hook.
    ASSERT_TRUE(RunHooks::PlayCoin);
    RunHooks::PlayCoin(true);
    EXPECT_EQ(manager_->PitchSource()->oneShotsPlaying(), 1);
    RunHooks::PlayMainMusic();
    EXPECT_EQ(music_->clip(), controller_->MainMusic);

    engine::GameObject::destroy(&controller_->gameObject());
    frames(1);
    EXPECT_EQ(GameAudioController::Instance, nullptr);
    // The hook has to be emptied together with Instance, so that the track can't call into a
    // destroyed controller.
    EXPECT_FALSE(RunHooks::PlayCoin);
}

TEST_F(AudioFixture, MenuButtonsClickWhileTheirSoundControllerIsEnabled) {
    buildScene();
    controller_->StandardUIClick = clip("click", 0.05);
    controller_->BackUIClick = clip("back", 0.07);
    engine::GameObject* o = engine::GameObject::create("Button");
    auto* button = o->addComponent<engine::ui::Button>();
    auto* sound = o->addComponent<ButtonSoundController>();
    // The type is set after the component was added, and the click still has to use it.
    sound->ButtonType = ButtonSoundController::BUTTON_TYPE::BACK_BUTTON;
    button->onClick.invoke();
    EXPECT_EQ(playing(controller_->BackUIClick), 1);

    // The back click may still be sounding, and no frame has run since, so it is stopped before
    // the silent case is counted.
    manager_->StopAll();
    sound->setEnabled(false);
    button->onClick.invoke();
    EXPECT_EQ(busy(), 0);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    sound->setEnabled(true);
    // Disabling removes the listener and enabling adds it back; a count of 1 shows that the round
    // trip leaves no duplicate, which would ask for two clicks per press.
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

// A sound asked for twice in one frame (a jump asks for its sound twice) plays once: the same
// sound twice at once is only that sound 6 dB over everything else. The next frame's request
// plays again, and the random pick is made either way.
TEST_F(AudioFixture, ASoundAskedTwiceInOneFramePlaysOnce) {
    buildScene();
    // At 0.3 s the clips far outlast one frame, so the first sound is still playing when the next
    // frame's request adds the second and the count reaches 2.
    controller_->Jumps = {clip("jump1", 0.3), clip("jump2", 0.3)};
    const Clip hit = clip("hit", 0.3);
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::function<int()> sounding;
    };
    // The first row sums both jump clips because either one may be drawn.
    const Case cases[] = {
        {"a set's sound", [] { GameAudioController::PlayJump(); },
         [this] { return playing(controller_->Jumps[0]) + playing(controller_->Jumps[1]); }},
        {"one clip", [this, hit] { manager_->PlaySound(hit); }, [this, hit] { return playing(hit); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager_->StopAll();
        c.ask();
        c.ask();
        EXPECT_EQ(c.sounding(), 1);
        frames(1);
        c.ask();
        EXPECT_EQ(c.sounding(), 2) << "a new frame's request plays";
    }
    // Works out the expected number by hand: from seed 7, two draws over the two jump clips, then
    // the value that follows. Replaying the seed with two PlayJump calls must arrive at the same
    // value; if the silent second request skipped its draw, the sequence would be one step behind.
    engine::Random::initState(7);
    engine::Random::range(0, 2);
    engine::Random::range(0, 2);
    const int next = engine::Random::range(0, 1000);
    manager_->StopAll();
    engine::Random::initState(7);
    GameAudioController::PlayJump();
    GameAudioController::PlayJump();
    EXPECT_EQ(engine::Random::range(0, 1000), next) << "each request draws its pick";
}
