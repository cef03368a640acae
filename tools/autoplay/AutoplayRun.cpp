#include "autoplay/AutoplayRun.h"

#include <cmath>

#include "autoplay/Autopilot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderTemplates.h"
#include "engine/ui/UiSystem.h"
#include "game/profile/GameData.h"
#include "game/track/MainScene.h"
#include "game/track/csVelmor.h"

// The headless engine: scripted touches instead of a screen, the silent audio device.
struct AutoplayRun::Host {
    engine::ScriptedInput input;
    engine::InputSystem inputSystem{&input};
    engine::AudioSystem audioSystem;
    Autopilot pilot{input};
};

AutoplayRun::AutoplayRun(const AutoplayOptions& options) : options_(options), host_(std::make_unique<Host>()) {
    engine::Engine::reset();
    engine::Engine& e = engine::Engine::get();
    engine::Random::initState(options.seed);
    e.addSystem(&host_->inputSystem, engine::InputSystem::kOrder);
    e.addSystem(&host_->audioSystem, engine::AudioSystem::kOrder);
    engine::ui::UiSystem::install();
    engine::RenderTemplates::registerTypes();
    engine::AudioTemplates::registerTypes();
    MainScene::RegisterTemplateTypes();
    engine::SceneManager::registerScene(MainScene::kName, MainScene::Build);
    engine::SceneManager::loadScene(MainScene::kName);
    const float dt = 1.0f / static_cast<float>(options.fps);
    // The street settles behind the menu for a moment, as it does before a player taps play.
    for (int i = 0; i < 5; ++i) e.step(dt);
}

AutoplayRun::~AutoplayRun() {
    engine::PlayerPrefs::save();
    engine::Engine& e = engine::Engine::get();
    e.removeSystem(&host_->inputSystem);
    e.removeSystem(&host_->audioSystem);
}

AutoplayResult AutoplayRun::Play(int runIndex) {
    engine::Engine& e = engine::Engine::get();
    const float dt = 1.0f / static_cast<float>(options_.fps);
    AutoplayResult r;
    r.run = runIndex;
    r.seed = options_.seed;
    if (!csVelmor::Instance) {
        r.ended = "no run controller";
        return r;
    }
    if (runIndex > 0) {
        // Back to the menu and in again, as the death screen's home and play buttons do.
        csVelmor::Instance->EndGame();
        e.step(dt);
    }
    csVelmor::Instance->StartNewGame();
    const int gesturesBefore = host_->pilot.gestures();
    const long maxFrames = static_cast<long>(std::ceil(options_.maxSeconds * options_.fps));
    r.ended = "time limit";
    while (r.frames < maxFrames) {
        host_->pilot.Think();
        e.step(dt);
        ++r.frames;
        if (GameData::GameState == GameState::Death) {
            r.ended = "death";
            break;
        }
    }
    r.seconds = static_cast<double>(r.frames) / options_.fps;
    r.distance = GameData::DistanceThisRun;
    r.score = static_cast<int>(GameData::ScoreThisRun);
    r.coins = GameData::CoinsCollectedOnRun;
    r.gestures = host_->pilot.gestures() - gesturesBefore;
    return r;
}
