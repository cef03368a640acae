// The game scene the runner builds, heard through the offline mix (OpenAL's loopback device):
// the obstacles' loops sound where their obstacles are, the helicopter's rotor is heard while
// it carries the rider and not while parked or with effects muted, and the tutorial's held
// world sinks its loops under the prompt.
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixLevels.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/foundation/AudioManager.h"
#include "game/rider/BoostHelicopter.h"
#include "game/rider/GamePlayer.h"
#include "game/track/HXObstacle.h"
#include "game/track/csVelmor.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class SoundInTheGameScene : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        file_ = std::filesystem::temp_directory_path() / ("scene-mix-" + std::to_string(getpid()) + ".wav");
        ASSERT_TRUE(engine::Audio::openOffline(file_));
        engine::Engine::get().addSystem(&audio_, engine::AudioSystem::kOrder);
    }
    void TearDown() override {
        engine::Engine::get().removeSystem(&audio_);
        (void)engine::Audio::close();
        std::filesystem::remove(file_);
        GameSceneFixture::TearDown();
    }
    // A run past the camera's opening move, the music off so the world's own sounds are heard.
    GamePlayer& Run() {
        LoadScene(GameSceneInventory::kRunScene);
        Frames(70, kDt);
        EXPECT_EQ(GameData::GameState, GameState::Playing);
        GameData::IsInvincible = true;
        AudioManager::Manager->MuteMusic(true);
        return *GamePlayer::instance;
    }
    // Where the mix stands now, in samples: every frame here is 1/60 s, 735 sample frames.
    static size_t Mark() { return size_t(engine::Time::frameCount()) * 735 * 2; }
    // The mix so far, the capture closed.
    std::vector<int16_t> Captured() {
        EXPECT_TRUE(engine::Audio::close());
        auto all = engine::WavFile::read(file_);
        EXPECT_TRUE(all) << all.error();
        return all ? *all : std::vector<int16_t>{};
    }
    static double Rms(const std::vector<int16_t>& mix, size_t from, size_t to) {
        to = std::min(to, mix.size());
        return from < to ? engine::MixLevels::rmsDbfs(mix.data() + from, to - from) : -200;
    }

    engine::AudioSystem audio_;
    std::filesystem::path file_;
};

}  // namespace

TEST_F(SoundInTheGameScene, EveryObstacleLoopSoundsAtItsObstacle) {
    Run();
    const GameAudioController& g = *GameAudioController::Instance;
    int loops = 0;
    for (int frame = 0; frame < 60 * 30 && loops == 0; ++frame) {
        Frame(kDt);
        for (engine::AudioSource* s : engine::AudioSource::active()) {
            if (!s->isPlaying() || (s->clip() != g.BusStationarys[0] && s->clip() != g.BusMovings[0])) continue;
            ++loops;
            EXPECT_TRUE(s->placed()) << s->gameObject().name() << " plays its engine at the listener";
        }
    }
    EXPECT_GT(loops, 0) << "no engine idled on the street in 30 s";
}

TEST_F(SoundInTheGameScene, TheHelicopterIsHeardWhileItCarriesTheRiderAndNotParkedOrMuted) {
    GamePlayer& rider = Run();
    BoostHelicopter& heli = *rider.boostHelicopter;
    ASSERT_NE(heli.heliSound, nullptr) << "the shipped helicopter has its engine";
    EXPECT_EQ(heli.heliSound->clip(), GameAudioController::Instance->HelicopterRotor);
    EXPECT_TRUE(heli.heliSound->placed());
    // Quiet street: the buses' engines off, so the mix is the helicopter's.
    for (engine::AudioSource* s : engine::AudioSource::active())
        if (s != heli.heliSound) s->setMute(true);
    PlayerState state = PlayerState::Running;
    Frames(30, kDt);
    const size_t parked = Mark();
    Frames(60, kDt);
    const size_t carrying = Mark();
    // Over the rider, as the carry holds it.
    for (int i = 0; i < 60; ++i) {
        heli.HelicopterTransform->setPosition(rider.playerTransform->position());
        heli.OnUpdate(rider.playerTransform->position(), kDt, state, nullptr);
        Frame(kDt);
    }
    const size_t muted = Mark();
    AudioManager::Manager->MuteSFX(true);
    heli.OnUpdate(rider.playerTransform->position(), kDt, state, nullptr);
    Frames(60, kDt);
    const size_t end = Mark();
    const auto mix = Captured();
    const double overTheRider = Rms(mix, carrying + (muted - carrying) / 2, muted);
    EXPECT_LT(Rms(mix, parked, carrying), -70.0) << "parked far above the street";
    EXPECT_GT(overTheRider, -30.0);
    EXPECT_LT(overTheRider, -12.0);
    EXPECT_LT(Rms(mix, muted + (end - muted) / 2, end), -70.0) << "effects muted";
}

TEST_F(SoundInTheGameScene, TheTutorialsHeldWorldSinksItsEnginesAndLetsThemBack) {
    PlayerData::SetCompletedTutorial(false);
    Run();
    for (int i = 0; i < 60 * 60 && GameData::TutorialSpeed > 0.001f; ++i) Frame(kDt);
    ASSERT_LE(GameData::TutorialSpeed, 0.001f) << "the tutorial never held the world";
    // Only the engines: the rider's own sounds off.
    for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i) AudioManager::Manager->PoolSource(i)->setMute(true);
    Frames(30, kDt);
    const size_t held = Mark();
    Frames(60, kDt);
    // The world let go (the rider's step, which holds it, stands still meanwhile).
    GameData::GameState = GameState::Pause;
    GameData::TutorialSpeed = 1.0f;
    Frames(30, kDt);
    const size_t released = Mark();
    Frames(60, kDt);
    const auto mix = Captured();
    const double heldDb = Rms(mix, held, held + 60 * 735 * 2), releasedDb = Rms(mix, released, released + 60 * 735 * 2);
    EXPECT_GT(releasedDb, -60.0) << "engines idle near the held rider";
    EXPECT_NEAR(releasedDb - heldDb, -20 * std::log10(csVelmor::kHeldLoopLevel), 1.5);
}
