// The real mixer, OpenAL Soft's loopback device, measured: levels over distance from the
// listener on the main camera, unplaced sounds, the limiter, the same bytes for the same
// frames, and the WAV file the offline capture writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixLevels.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A second of a 220 Hz tone: whole cycles, so it loops without a click.
std::shared_ptr<AudioClip> tone(float amplitude) {
    std::vector<float> s(AudioClip::kSampleRate);
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * float(std::sin(2 * kPi * 220 * double(i) / AudioClip::kSampleRate));
    return AudioClip::fromSamples("tone", s);
}

// The offline mix with a main camera at the origin looking down the street (+z).
class OfflineMix : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Audio::reset();
        file_ = std::filesystem::temp_directory_path() / ("offline-mix-" + std::to_string(getpid()) + ".wav");
        ASSERT_TRUE(Audio::openOffline(file_));
        Engine::get().addSystem(&system_, AudioSystem::kOrder);
        GameObject* cam = GameObject::create("Main Camera");
        cam->setTag(Camera::kMainCameraTag);
        cam->addComponent<Camera>();
    }
    void TearDown() override {
        Engine::reset();
        Audio::reset();
        std::filesystem::remove(file_);
    }
    AudioSource* looping(const glm::vec3& at, bool placed, float amplitude = 0.25f) {
        GameObject* o = GameObject::create("speaker");
        o->transform().setPosition(at);
        auto* s = o->addComponent<AudioSource>();
        s->setPlaced(placed);
        s->setLoop(true);
        s->setClip(tone(amplitude));
        s->play();
        return s;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::get().step(1.0f / 60.0f);
    }
    // Closes the capture and reads what it wrote.
    std::vector<int16_t> captured() {
        EXPECT_TRUE(Audio::close());
        auto samples = WavFile::read(file_);
        EXPECT_TRUE(samples) << samples.error();
        return samples ? *samples : std::vector<int16_t>{};
    }
    // RMS of the last second of the capture.
    double lastSecondDb() {
        auto s = captured();
        const size_t second = size_t(AudioClip::kSampleRate) * 2;
        return s.size() < second ? -200 : MixLevels::rmsDbfs(s.data() + s.size() - second, second);
    }

    AudioSystem system_;
    std::filesystem::path file_;
};

}  // namespace

TEST_F(OfflineMix, LoopingSourceFortyMetresAheadIsAtLeastTwelveDbUnderOneAtTwo) {
    AudioSource* near = looping({0, 0, 2}, true);
    frames(60);
    near->stop();
    frames(6);  // the near one gone before the far one starts
    AudioSource* far = looping({0, 0, 40}, true);
    frames(60);
    far->stop();
    const auto s = captured();
    const size_t second = size_t(AudioClip::kSampleRate) * 2;
    ASSERT_GE(s.size(), second * 2);
    // The second half of each second: past the start of its loop.
    const double nearDb = MixLevels::rmsDbfs(s.data() + second / 2, second / 2);
    const double farDb = MixLevels::rmsDbfs(s.data() + s.size() - second / 2, second / 2);
    EXPECT_GE(nearDb - farDb, 12.0) << "2 m: " << nearDb << " dBFS, 40 m: " << farDb << " dBFS";
}

TEST_F(OfflineMix, LevelFollowsTheDistanceModelAndFadesOutNearTheFarLimit) {
    // The level against the same tone at the reference distance, by distance ahead of the camera.
    struct Case {
        float metres;
        double expectedDb;  // -200: silent
    };
    const Case cases[] = {{2, 0}, {8, -6.0}, {40, -20.0}, {135, -30.6 - 6.0}, {160, -200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        TearDown();
        SetUp();
        AudioSource* reference = looping({0, 0, OpenAlAudioDevice::kReferenceDistance}, true);
        frames(60);
        reference->stop();
        AudioSource* placed = looping({0, 0, c.metres}, true);
        frames(60);
        (void)placed;
        const auto s = captured();
        const size_t half = size_t(AudioClip::kSampleRate);
        ASSERT_GE(s.size(), half * 4);
        const double ref = MixLevels::rmsDbfs(s.data() + half, half);
        const double at = MixLevels::rmsDbfs(s.data() + s.size() - half, half);
        if (c.expectedDb < -100)
            EXPECT_LT(at, -80.0);
        else
            EXPECT_NEAR(at - ref, c.expectedDb, 1.0);
    }
}

TEST_F(OfflineMix, UnplacedSoundsKeepTheirLevelWhereverTheirObjectIs) {
    looping({0, 0, 90}, false);
    frames(60);
    // A 0.25 sine is -15 dBFS RMS; unplaced, its stereo samples go out as they are.
    EXPECT_NEAR(lastSecondDb(), -15.05 + 20 * std::log10(OpenAlAudioDevice::kOutputGain), 0.5);
}

TEST_F(OfflineMix, ListenerFollowsTheMainCamera) {
    looping({0, 0, 100}, true);
    frames(60);
    const double far = lastSecondDb();
    TearDown();
    SetUp();
    looping({0, 0, 100}, true);
    Camera::main()->transform().setPosition({0, 0, 98});  // walked up to it
    frames(60);
    EXPECT_NEAR(lastSecondDb() - far, 20 * std::log10(100.0 / OpenAlAudioDevice::kReferenceDistance), 1.0);
}

TEST_F(OfflineMix, PlacedSoundsTurnWithTheCamera) {
    Camera::main()->transform().setEulerAngles({0, 90, 0});  // turned to face +x
    looping({0, 0, 6}, true);  // ahead of the street: now on the camera's left
    frames(60);
    const auto s = captured();
    double left = 0, right = 0;
    for (size_t i = s.size() / 2 & ~size_t(1); i < s.size(); i += 2) {
        left += double(s[i]) * s[i];
        right += double(s[i + 1]) * s[i + 1];
    }
    EXPECT_GT(left, right * 4) << "the listener turns with the camera";
}

TEST_F(OfflineMix, TheLimiterHoldsAPileOfLoudLoopsInsteadOfClippingThem) {
    ASSERT_NE(Audio::offline(), nullptr);
    EXPECT_TRUE(Audio::offline()->limiterOn());
    for (int i = 0; i < 8; ++i) looping({0, 0, 0}, false, 0.9f);
    frames(60);
    const MixLevels m = MixLevels::measure(captured());
    // Eight loops at 0.9 add up to 7.2 times full scale. Clamped, that is a square wave
    // (0 dBFS RMS, most samples at full scale); the limiter keeps a sine's shape at its
    // ceiling, which this library puts at the last step below full scale, so only the odd
    // crest touches it. The headroom under that ceiling is the gains' work.
    EXPECT_LT(m.loudestSecondDbfs, -2.5);
    EXPECT_LT(m.fullScaleSamples, long(m.seconds * 44100 * 2 * 0.005));
}

TEST_F(OfflineMix, TheSameFramesWriteTheSameBytes) {
    auto run = [this] {
        TearDown();
        SetUp();
        AudioSource* a = looping({1, 0, 10}, true);
        looping({0, 0, 0}, false, 0.1f);
        frames(30);
        a->setPitch(1.5f);
        a->transform().setPosition({-2, 0, 30});
        frames(37);
        return captured();
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first.size(), size_t(67) * 735 * 2) << "one frame's length of mix per frame";
    EXPECT_TRUE(first == second);
}

TEST(OpenAlAudioDevice, HandlesGoStaleWhenTheirVoiceIsReused) {
    auto device = OpenAlAudioDevice::openLoopback();
    ASSERT_TRUE(device) << device.error();
    auto clip = AudioClip::fromSamples("long", std::vector<float>(AudioClip::kSampleRate * 5, 0.1f));
    VoiceHandle a = (*device)->play(clip, 0, 1.5f, 1, true);
    ASSERT_NE(a, kNoVoice);
    EXPECT_EQ((*device)->activeVoices(), 1);
    (*device)->stop(a);
    EXPECT_EQ((*device)->activeVoices(), 0);
    VoiceHandle b = (*device)->play(clip, 1.0, 1, 1, false);
    ASSERT_NE(b, kNoVoice);
    EXPECT_NE(a, b) << "a reused voice needs a new handle";
    (*device)->stop(a);  // stale: must not stop the new sound
    EXPECT_EQ((*device)->activeVoices(), 1);
    EXPECT_EQ((*device)->play(nullptr, 0, 1, 1, false), kNoVoice);
}

TEST(OfflineCapture, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    Audio::reset();
    Status s = Audio::openOffline("/nonexistent-folder/mix.wav");
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().find("/nonexistent-folder/mix.wav"), std::string::npos);
    EXPECT_TRUE(Audio::isNull());
}
