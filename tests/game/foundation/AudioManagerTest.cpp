// The sound-source pool on the null device with a fixed 1/60 s clock: ten sources and no
// more, pause and resume, the rising coin pitch, and the mute flags across a restart.
#include <cmath>

#include "tests/game/foundation/AudioFixture.h"

using engine::AudioSource;

TEST_F(AudioFixture, TheEleventhSoundWhileTenPlayIsDroppedUntilOneEnds) {
    buildScene();
    std::vector<Clip> clips;
    // The first clip lasts 0.5 s and the other ten 5 s. The 40 frames below are about 0.67 s,
    // enough to end the first and no other.
    for (int i = 0; i < 11; ++i) clips.push_back(clip("long" + std::to_string(i), i == 0 ? 0.5 : 5.0));
    for (const Clip& c : clips) manager_->PlaySound(c);
    EXPECT_EQ(busy(), 10);
    EXPECT_EQ(playing(clips[10]), 0);

    frames(40);  // the first, short one has ended: its source is free again
    EXPECT_EQ(playing(clips[0]), 0);
    manager_->PlaySound(clips[10]);
    EXPECT_EQ(playing(clips[10]), 1);
    // The sound lands in source 0, the one that came free. A dropped sound is not queued; it had
    // to be asked for again.
    EXPECT_EQ(manager_->PoolSource(0)->clip(), clips[10]);
}

TEST_F(AudioFixture, LoopingAClipAlreadyHeldReusesItsSourceWhateverItsState) {
    buildScene();
    Clip loop = clip("loop", 1.0), other = clip("other", 5.0);
    manager_->PlaySound(other);
    manager_->PlaySoundLooping(loop);
    // Sources are taken in order: `other` has number 0, so the loop gets number 1 and must stay
    // there through the changes below.
    EXPECT_EQ(manager_->PoolSource(1)->clip(), loop);
    EXPECT_TRUE(manager_->PoolSource(1)->loop());

    // The plus turns each lambda into a plain function pointer. Three lambdas have three types,
    // and the list needs one. The cases leave the clip stopped, paused and still playing.
    for (auto change : {+[](AudioManager& m, const Clip& c) { m.StopSound(c); },
                        +[](AudioManager& m, const Clip& c) { m.PauseSound(c); },
                        +[](AudioManager&, const Clip&) {}}) {
        change(*manager_, loop);
        manager_->PlaySoundLooping(loop);
        // One and not two: asking again while the loop is playing must not start it on another
        // source. The paused mark has to go as well, or a later ResumeAll would treat the source
        // as paused.
        EXPECT_EQ(playing(loop), 1);
        EXPECT_TRUE(manager_->PoolSource(1)->loop());
        EXPECT_FALSE(manager_->IsMarkedPaused(1));
    }
    frames(150);  // 2.5 s: a loop outlives its clip
    EXPECT_EQ(playing(loop), 1);

    manager_->PlaySoundLooping(nullptr);
    EXPECT_TRUE(log_.contains("AudioManager: PlaySound() - * AudioClip == null *"));
}

TEST_F(AudioFixture, PausedSourcesAreKeptForResumeAndNewSoundsTakeOthers) {
    buildScene();
    Clip a = clip("a", 5), b = clip("b", 5), c = clip("c", 5);
    manager_->PlaySound(a);
    manager_->PlaySound(b);
    // No frame has run since the sounds began, so both pause at time 0, which the check after 60
    // frames relies on.
    manager_->PauseAll();
    EXPECT_TRUE(manager_->IsMarkedPaused(0));
    EXPECT_TRUE(manager_->IsMarkedPaused(1));

    manager_->PlaySound(c);
    // Sources 0 and 1 are not playing, but their paused mark keeps them from being taken, so c
    // goes to number 2.
    EXPECT_EQ(manager_->PoolSource(2)->clip(), c);
    frames(60);
    const double cTime = manager_->PoolSource(2)->time();
    EXPECT_NEAR(manager_->PoolSource(0)->time(), 0.0, 1e-6);  // paused sources keep still

    manager_->ResumeAll();
    EXPECT_TRUE(manager_->PoolSource(0)->isPlaying());
    EXPECT_TRUE(manager_->PoolSource(1)->isPlaying());
    EXPECT_FALSE(manager_->IsMarkedPaused(0));
    // Six frames of 1/60 s are 0.1 s. Source 2 was never paused, so it must gain the same 0.1 s
    // and not start over.
    frames(6);
    EXPECT_NEAR(manager_->PoolSource(0)->time(), 0.1, 1e-3);  // on from where it paused
    EXPECT_NEAR(manager_->PoolSource(2)->time(), cTime + 0.1, 1e-3);

    // Ten paused sources leave nothing free.
    manager_->StopAll();
    // StopAll has to free the whole pool first, or fewer than ten of these would find a source and
    // the last check would prove nothing.
    for (int i = 0; i < 10; ++i) manager_->PlaySound(clip("p" + std::to_string(i), 5));
    manager_->PauseAll();
    manager_->PlaySound(c);
    EXPECT_EQ(playing(c), 0);
}

TEST_F(AudioFixture, CoinsCloseTogetherRiseASemitoneEachUpToFourteen) {
    buildScene();
    Clip coin = clip("coin", 0.1);
    AudioSource* pitch = manager_->PitchSource();
    for (int i = 0; i < 18; ++i) {
        manager_->PlaySoundWithIncreasingPitch(coin);
        // Coin 0 plays at pitch 1, coin 12 at 2, an octave up, and coin 14 at 2^(14/12), about
        // 2.24. Coins 15 to 17 stay at that pitch.
        const int step = std::min(i, 14);
        EXPECT_NEAR(pitch->pitch(), std::pow(2.0f, step / 12.0f), 1e-4) << "coin " << i;
        frames(30);  // 0.5 s
    }
    // The 30 frames after the last coin and these 24 make 54, or 0.9 s. A gap of 0.5 s keeps the
    // rise going; this one starts it again from pitch 1, with a count of 1.
    frames(24);  // 0.9 s since the last coin
    manager_->PlaySoundWithIncreasingPitch(coin);
    EXPECT_FLOAT_EQ(pitch->pitch(), 1.0f);
    EXPECT_EQ(manager_->PitchCount(), 1);
    // Tones count from 1, so tone n is 2^((n - 1) / 12): tone 1 gives 1 and tone 13 gives 2.
    EXPECT_NEAR(AudioManager::GetSoundTone(1), 1.0f, 1e-6);
    EXPECT_NEAR(AudioManager::GetSoundTone(13), 2.0f, 1e-5);
}

TEST_F(AudioFixture, MutingEffectsSilencesThePoolAndObstaclesAndUnMutingBringsBothBack) {
    std::vector<bool> obstacleCalls;
    AudioManager::MuteObstacles = [&](bool mute) { obstacleCalls.push_back(mute); };
    buildScene();
    // Drops calls made while the scene started, so the list compared at the end holds just the
    // mute and the unmute.
    obstacleCalls.clear();

    manager_->MuteSFX(true);
    EXPECT_TRUE(AudioManager::SFXMuted);
    EXPECT_EQ(manager_->PoolSource(3)->volume(), 0.0f);
    EXPECT_EQ(manager_->OneShotSource()->volume(), 0.0f);
    EXPECT_EQ(manager_->PitchSource()->volume(), 0.0f);
    manager_->PlayOneShot(clip("oneShot", 0.3));
    EXPECT_EQ(manager_->OneShotSource()->oneShotsPlaying(), 0);  // nothing at all, not a silent voice

    manager_->UnMuteSFX();
    EXPECT_EQ(manager_->PoolSource(3)->volume(), 1.0f);
    EXPECT_EQ(obstacleCalls, (std::vector<bool>{true, false}));
}

TEST_F(AudioFixture, MuteFlagsSurviveARestartAndApplyBeforeTheAmbienceStarts) {
    buildScene();
    // Set to something other than 0.5, so a volume taken from the option by mistake would show up
    // in the next check.
    PlayerData::SetMusic(0.9f);
    manager_->MuteMusic(false);
    EXPECT_FLOAT_EQ(music_->volume(), 0.5f);  // the fixed level, not the music option
    manager_->MuteMusic(true);
    manager_->MuteSFX(true);
    // A new volume while muted must not make the music audible again.
    GameAudioController::SetVolume(0.8f);
    EXPECT_FLOAT_EQ(music_->volume(), 0.0f);
    // Has to come before resetAll, which throws away preferences held in memory; what was not
    // written to disk is lost with them.
    ASSERT_TRUE(engine::PlayerPrefs::save());

    // Restart: a new process reads the profile back from disk.
    resetAll();
    std::vector<bool> obstacleCalls;
    // The hook is set after the reset and before the scene is built, because the call it waits for
    // is made while the manager starts.
    AudioManager::MuteObstacles = [&](bool mute) { obstacleCalls.push_back(mute); };
    buildScene();
    EXPECT_TRUE(AudioManager::MusicMuted);
    EXPECT_TRUE(AudioManager::SFXMuted);
    EXPECT_FLOAT_EQ(music_->volume(), 0.0f);
    EXPECT_EQ(manager_->PoolSource(0)->volume(), 0.0f);
    EXPECT_EQ(obstacleCalls, std::vector<bool>{true});
    // Muted music is playing at volume 0, not stopped, so unmuting needs no restart of the clip.
    EXPECT_EQ(music_->clip(), controller_->AmbientNoise);
    EXPECT_TRUE(music_->isPlaying());

    // The second round shows that cleared flags are stored too, and that a saved mute does not
    // stick for good.
    manager_->MuteMusic(false);
    manager_->MuteSFX(false);
    ASSERT_TRUE(engine::PlayerPrefs::save());
    resetAll();
    buildScene();
    EXPECT_FALSE(AudioManager::MusicMuted);
    EXPECT_FALSE(AudioManager::SFXMuted);
    EXPECT_FLOAT_EQ(music_->volume(), 0.5f);
}

TEST_F(AudioFixture, APoolWithoutItsSceneSourcesStillWorks) {
    // buildScene is left out because it would add the two sources and the music camera, so the
    // audio system has to be added by hand.
    engine::Engine::get().addSystem(&audioSystem_, engine::AudioSystem::kOrder);
    manager_ = engine::GameObject::create("AudioManager")->addComponent<AudioManager>();
    frames(1);
    ASSERT_NE(manager_->OneShotSource(), nullptr);
    ASSERT_NE(manager_->PitchSource(), nullptr);
    // The manager makes two separate sources, so a change of coin pitch does not bend a one-shot
    // sound.
    EXPECT_NE(manager_->OneShotSource(), manager_->PitchSource());
    EXPECT_TRUE(log_.contains("fewer than two audio sources"));
    manager_->PlaySound(clip("x", 1));  // no music source, no controller: nothing breaks
    EXPECT_EQ(busy(), 1);
}
