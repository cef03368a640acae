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
#include "game/GameSceneInventory.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/track/MainScene.h"
#include "game/track/KTTile.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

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
    GameSceneInventory::RegisterAll();
    engine::SceneManager::loadScene(GameSceneInventory::kMainScene);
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
    Begin(runIndex);
    while (Frame()) {
    }
    return Finish();
}

void AutoplayRun::Begin(int runIndex) {
    engine::Engine& e = engine::Engine::get();
    const float dt = 1.0f / static_cast<float>(options_.fps);
    current_ = AutoplayResult{};
    current_.run = runIndex;
    current_.seed = options_.seed;
    maxFrames_ = 0;
    if (!csVelmor::Instance) {
        current_.ended = "no run controller";
        return;
    }
    if (runIndex > 0) {
        // Back to the menu and in again, as the death screen's home and play buttons do.
        csVelmor::Instance->EndGame();
        e.step(dt);
    }
    host_->pilot.Reset();
    csVelmor::Instance->StartNewGame();
    // Only letters of this run count (the flag starts set when the scene opens).
    if (DailyTaskManager::Manager) (void)DailyTaskManager::Manager->LettersCollectedSinceLastCheck();
    gesturesBefore_ = host_->pilot.gestures();
    maxFrames_ = static_cast<long>(std::ceil(options_.maxSeconds * options_.fps));
    current_.ended = "time limit";
}

bool AutoplayRun::Frame() {
    if (current_.frames >= maxFrames_) return false;
    host_->pilot.Think();
    engine::Engine::get().step(1.0f / static_cast<float>(options_.fps));
    ++current_.frames;
    // Asked every frame, as the HUD asks: at most one letter is on the track at a time.
    if (DailyTaskManager::Manager && DailyTaskManager::Manager->LettersCollectedSinceLastCheck()) ++current_.letters;
    if (GameData::GameState == GameState::Death) {
        current_.ended = "death";
        // A dead rider probes no more, so its last forward hit is what it crashed into when
        // the crash came through that probe: a hit within a few samples' reach, not one far
        // ahead left from before a crash found by the point test.
        const GamePlayer* rider = GamePlayer::instance;
        const engine::RaycastHit& front = rider ? rider->frontRayCast : engine::RaycastHit{};
        if (front.transform && front.transform->parent() && front.distance < 3.0f)
            current_.hit = front.transform->parent()->gameObject().name();
        return false;
    }
    return current_.frames < maxFrames_;
}

AutoplayResult AutoplayRun::Finish() {
    AutoplayResult r = current_;
    r.seconds = static_cast<double>(r.frames) / options_.fps;
    r.distance = GameData::DistanceThisRun;
    r.score = static_cast<int>(GameData::ScoreThisRun);
    r.coins = GameData::CoinsCollectedOnRun;
    r.powerups = GameData::powerupsCollected;
    r.mysteryBoxes = GameData::GotMysteryBoxThisRun ? 1 : 0;  // one box a run at most
    r.gestures = host_->pilot.gestures() - gesturesBefore_;
    if (GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->tileDefinition)
        r.tile = GameData::PlayerCurrentCell->tileDefinition->Name;
    return r;
}
