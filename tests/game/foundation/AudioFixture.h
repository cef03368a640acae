/*
 * Runs the sound code through real engine frames and lets tests read the result from the sources
 * themselves. SetUp clears the shared state, a test then calls buildScene, which steps one frame
 * so that the components start, and frames moves the clock on. resetAll doubles as a restart: the
 * folder stays, so preferences saved before it are read again afterwards. The pointers to the
 * music source, manager and controller belong to engine objects, so after resetAll they must not
 * be used until buildScene has set them again.
 */
#pragma once
// A game-scene sound rig on the null audio device: a main camera (the music source), the
// sound-source pool with its two scene sources, and the sound events with synthetic clips of
// known lengths. The profile lives in a folder of its own so a "restart" can reopen it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/track/RunHooks.h"
#include "support/TestDataFolder.h"

class AudioFixture : public ::testing::Test {
protected:
    using Clip = std::shared_ptr<engine::AudioClip>;

    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X's in place with the name it chose.
        char pattern[] = "/tmp/audio-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // Set before resetAll, so that preferences opened after the reset come from this test's
        // folder.
        engine::DataFolder::setOverride(folder_);
        resetAll();
        engine::Log::addSink(&log_);
    }
    void TearDown() override {
        engine::Log::removeSink(&log_);
        resetAll();
        restoreTestDataFolder();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    void resetAll() {
        engine::Engine::reset();
        engine::PlayerPrefs::reset();
        engine::Audio::reset();
        PlayerData::Reset();
        GameData::Reset();
        AudioManager::Reset();
        GameAudioController::Reset();
        RunHooks::Reset();
        // A fixed seed makes random choices, such as one between several clips, the same in every
        // run.
        engine::Random::initState(7);
    }

    static Clip clip(const std::string& name, double seconds) {
        // The length is given in samples at 44100 a second, so 0.5 s becomes 22050 of them. The
        // constant level makes the clip non-silent.
        return engine::AudioClip::fromSamples(name, std::vector<float>(size_t(seconds * 44100), 0.1f));
    }

    // The game scene's sound objects, as the scene builds them; frames(1) runs their start.
    void buildScene(bool withController = true) {
        // The engine gets just the address of the fixture's system, so TearDown resets the engine
        // while the member still exists.
        engine::Engine::get().addSystem(&audioSystem_, engine::AudioSystem::kOrder);
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag(engine::Camera::kMainCameraTag);
        cam->addComponent<engine::Camera>();
        music_ = cam->addComponent<engine::AudioSource>();
        if (withController) {
            controller_ = engine::GameObject::create("GameAudioController")->addComponent<GameAudioController>();
            // Filled before the first frame, since the controller starts the ambience when it
            // starts and needs the clip by then.
            fillClips(*controller_);
        }
        engine::GameObject* o = engine::GameObject::create("AudioManager");
        // These two are the one-shot and pitch sources. They are added before the manager and are
        // not part of its pool; without them it logs a complaint and makes its own.
        o->addComponent<engine::AudioSource>();
        o->addComponent<engine::AudioSource>();
        manager_ = o->addComponent<AudioManager>();
        frames(1);
    }

    void fillClips(GameAudioController& g) {
        g.MoneyChings = {clip("coin", 0.2)};
        g.MainMusic = clip("music", 30);
        g.AmbientNoise = clip("ambience", 30);
        g.Flying = clip("flying", 2);
        g.WoodRamp = clip("woodramp", 1);
        g.Grinds = {clip("grind1", 1), clip("grind2", 1)};
        g.Lands = {clip("land", 0.2)};
        g.SkidLands = {clip("skid", 0.3)};
        g.reward1 = clip("reward1", 0.3);
        g.reward2 = clip("reward2", 0.3);
        g.reward3 = clip("reward3", 0.3);
        g.Countdown = clip("countdown", 0.2);
        g.CountdownGo = clip("countdownGo", 0.3);
        g.runStart = clip("runStart", 0.4);
        g.GameOverTimer = clip("tick", 0.1);
    }

    static void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(dt);
    }

    // Pool sources now playing this clip.
    int playing(const Clip& c) const {
        int n = 0;
        for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i) {
            engine::AudioSource* s = manager_->PoolSource(i);
            // A source can still hold a clip that has ended or was stopped, so holding it is not
            // enough. The truth value adds 0 or 1.
            n += s->clip() == c && s->isPlaying();
        }
        return n;
    }
    // Paused sources are not playing and so are not counted here, although the manager keeps them
    // reserved.
    int busy() const {
        int n = 0;
        for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i) n += manager_->PoolSource(i)->isPlaying();
        return n;
    }

    std::filesystem::path folder_;
    engine::CaptureSink log_;
    engine::AudioSystem audioSystem_;
    engine::AudioSource* music_ = nullptr;
    AudioManager* manager_ = nullptr;
    GameAudioController* controller_ = nullptr;
};
