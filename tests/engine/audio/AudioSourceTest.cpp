/*
 * Runs AudioSource on the null device, where playback advances only with the 0.1 s engine frames
 * that the fixture steps. The source starts each fixture test with half a second of silence, so at
 * normal pitch the clip plays through four frames and ends on the fifth; most expected counts
 * follow from this. The two AudioClip tests at the end need no engine and cover converting, saving
 * and loading files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Only the length matters to the playback tests, so the samples are all zero.
std::shared_ptr<AudioClip> silence(double seconds) {
    return AudioClip::fromSamples("silence", std::vector<float>(size_t(seconds * AudioClip::kSampleRate), 0.0f));
}

// Null device, a 0.1 s frame: the clock the tests count in.
class AudioFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Audio::reset();
        Engine::get().addSystem(&system, AudioSystem::kOrder);
        source = GameObject::create("speaker")->addComponent<AudioSource>();
        source->setClip(silence(0.5));
    }
    // The engine was given the address of the fixture's own system, so it is reset before that
    // member is destroyed.
    void TearDown() override { Engine::reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::get().step(0.1f);
    }

    AudioSystem system;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioFrames, ClipPlaysForItsLengthThenStops) {
    EXPECT_TRUE(Audio::isNull());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4, 1e-5);
    // The fifth frame reaches 0.5 s. The clip stops and its time goes back to 0 instead of staying
    // at the end.
    frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
}

TEST_F(AudioFrames, LoopWrapsAndKeepsPlaying) {
    source->setLoop(true);
    source->play();
    frames(12);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2, 1e-4);
    // 1.2 s is two passes and 0.2 s. Turning the loop off lets the current pass finish, and its
    // remaining 0.3 s take three frames.
    source->setLoop(false);
    frames(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFrames, PauseFreezesTheClockAndUnpauseGoesOn) {
    source->play();
    frames(2);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    frames(10);
    EXPECT_NEAR(source->time(), 0.2, 1e-5);
    // Playback goes on from 0.2 s, although the pause lasted twice the clip's length: two frames
    // reach 0.4 s and the third ends it.
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    frames(2);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());
    source->unPause();  // nothing to resume once stopped
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFrames, PitchChangesHowLongTheClipLasts) {
    struct Case {
        float pitch;
        int framesPlaying;  // frames after which it still plays; one more ends it
    };
    // The clip lasts 0.5 s divided by the pitch. At 2 that is 0.25 s, so it plays after two frames
    // and is over on the third; at 0.5 it is 1 s, so the tenth frame ends it.
    for (Case c : {Case{2.0f, 2}, Case{0.5f, 9}, Case{1.0f, 4}}) {
        source->setPitch(c.pitch);
        source->play();
        frames(c.framesPlaying);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
        frames(1);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
    }
    source->setPitch(-1);
    EXPECT_GT(source->pitch(), 0.0f) << "a clip must still end";
}

TEST_F(AudioFrames, OneShotsOverlapWithoutTouchingTheMainClip) {
    auto shortClip = silence(0.25);
    source->playOneShot(shortClip);
    frames(1);
    source->playOneShot(shortClip, 0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    EXPECT_FALSE(source->isPlaying());
    // The first one-shot has now run 0.3 s and is over, while the second has run 0.2 of its 0.25
    // s. Pausing the source holds that one too, so it takes one more frame after unPause() to end.
    frames(2);
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    source->pause();
    frames(5);
    EXPECT_EQ(source->oneShotsPlaying(), 1);
    source->unPause();
    frames(1);
    EXPECT_EQ(source->oneShotsPlaying(), 0);

    // Requests beyond the limit do not raise the count. Stopping the source then ends the
    // one-shots along with the main clip.
    for (int i = 0; i < AudioSource::kMaxOneShots + 3; ++i) source->playOneShot(shortClip);
    EXPECT_EQ(source->oneShotsPlaying(), AudioSource::kMaxOneShots);
    source->stop();
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    source->playOneShot(nullptr);
    EXPECT_EQ(source->oneShotsPlaying(), 0);
}

TEST_F(AudioFrames, MutedSourceStillRunsItsClock) {
    source->setMute(true);
    source->play();
    frames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->mute());
}

TEST_F(AudioFrames, DisablingStopsAndPlayOnAwakeStartsAgain) {
    source->setPlayOnAwake(true);
    source->play();
    frames(2);
    // Deactivating stops the source instead of pausing it, so the restart below begins at 0 and
    // not at the 0.2 s already played.
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    frames(1);
    source->gameObject().setActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);

    // A copy has the settings, not the playback.
    GameObject* copy = GameObject::instantiate(source->gameObject());
    AudioSource* other = copy->getComponent<AudioSource>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->clip(), source->clip());
    EXPECT_TRUE(other->playOnAwake());
    EXPECT_TRUE(other->isPlaying());  // played on its own enable, from the start
    EXPECT_EQ(other->time(), 0.0);
}

TEST_F(AudioFrames, ChangingTheClipStopsAndPlayWithoutClipDoesNothing) {
    source->play();
    // Setting a new clip ends the playback of the old one, and the new one waits for its own
    // play().
    source->setClip(silence(1));
    EXPECT_FALSE(source->isPlaying());
    source->setClip(nullptr);
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFrames, DestroyedSourceLeavesTheSystemAlone) {
    source->play();
    // A source destroyed while playing has to leave the active list, or later frames would still
    // work on a dead object.
    GameObject::destroy(&source->gameObject());
    frames(2);
    EXPECT_TRUE(AudioSource::active().empty());
}

TEST(AudioClip, WavRoundTripConvertsToStereo44k) {
    // Mono at 22.05 kHz, 0.2 s: converted on load, the length must survive.
    auto clip = AudioClip::fromSamples("tone", std::vector<float>(4410, 0.25f), 22050, 1);
    // 4410 mono samples at 22050 Hz are 0.2 s. Taken as 44.1 kHz without conversion they would
    // last only 0.1 s.
    EXPECT_NEAR(clip->length(), 0.2, 1e-3);
    auto file = std::filesystem::temp_directory_path() / "runner_audio_test" / "tone.wav";
    ASSERT_TRUE(clip->saveWav(file));
    auto back = AudioClip::load(file);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ((*back)->frames(), clip->frames());
    // Samples are held as 16-bit values, so 0.25 of full scale is about 8192; the tolerance leaves
    // room for conversion and rounding.
    EXPECT_NEAR((*back)->samples()[100], 0.25 * 32767, 200);
    std::filesystem::remove_all(file.parent_path());
}

TEST(AudioClip, BadFilesAreErrorsNamingThem) {
    auto missing = AudioClip::load("/nonexistent/coin.wav");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nonexistent/coin.wav"), std::string::npos);
    auto file = std::filesystem::temp_directory_path() / "runner_audio_bad.wav";
    { std::ofstream(file) << "not a sound"; }
    // The temporary stream above is destroyed at the end of its statement, so the text is written
    // out before load() opens the file.
    auto bad = AudioClip::load(file);
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find(file.string()), std::string::npos);
    std::filesystem::remove(file);
}
