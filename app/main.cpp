// The runner: parses the command line, picks the first scene and owns the main loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "EngineHost.h"
#include "EngineTestScene.h"
#include "UiSampleScene.h"
#include "RunnerOptions.h"
#include "game/editor/EditorScene.h"
#include "game/editor/SGMain.h"
#include "game/foundation/BootScene.h"
#include "game/GameSceneInventory.h"
#include "game/track/LevelDataSource.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PathCheck.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"

namespace {
std::atomic<bool> gInterrupted{false};
void onSignal(int) { gInterrupted = true; }

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = RunnerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "runner: %s (%s)\n", error.c_str(), RunnerOptions::usage());
        return 2;
    }
    const RunnerOptions& opt = *parsed;
    if (opt.help) {
        std::printf("%s\n", RunnerOptions::usage());
        return 0;
    }
    // The scenes are only names and builders: known before anything starts, so a mistyped
    // --scene is refused before a window, a data folder or a service is touched.
    GameSceneInventory::RegisterAll();
    engine::SceneManager::registerScene(EngineTestScene::kName, EngineTestScene::build);
    engine::SceneManager::registerScene(UiSampleScene::kName, UiSampleScene::build);
    if (!engine::SceneManager::hasScene(opt.scene)) {
        std::fprintf(stderr, "runner: --scene: no scene named '%s' (%s)\n", opt.scene.c_str(), RunnerOptions::usage());
        return 2;
    }
    // Every path is checked before anything is read or written through it.
    using Path = engine::PathCheck;
    if (engine::Status paths = Path::options({{"--data-dir", opt.dataDir, Path::Kind::FolderToWrite},
                                              {"--level-dir", opt.levelDir, Path::Kind::FolderToRead},
                                              {"--screenshot", opt.screenshot, Path::Kind::FileToWrite}});
        !paths) {
        std::fprintf(stderr, "runner: %s\n", paths.error().c_str());
        return 2;
    }
    if (!opt.levelDir.empty()) {
        // What the editor's test play does: the game scene reads the editor's two files. Only
        // the window falls back to the built-in level with a message box; a headless run
        // would pass for a good run of files that never loaded.
        LevelDataSource::SetStreamingAssetsFolder(opt.levelDir);
        LevelDataSource::TestPlayFallsBack = !opt.headless;
        SGMain::isInTestingMode = true;
    }

    if (!opt.headless && !hasDisplay()) {
        std::fprintf(stderr, "runner: no display found: try --headless or xvfb-run\n");
        return 1;
    }

    if (!opt.dataDir.empty()) {
        engine::DataFolder::setOverride(opt.dataDir);
        if (auto folder = engine::DataFolder::ensure(); !folder) {
            std::fprintf(stderr, "runner: --data-dir: %s\n", folder.error().c_str());
            return 2;
        }
    }
    // Before anything reads or writes there: a game whose every save would fail, or that
    // would save over another running copy's progress, does not start.
    if (auto folder = engine::DataFolder::claim(); !folder) {
        std::fprintf(stderr, "runner: %s\n", folder.error().c_str());
        return 1;
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // Before any scene: objects read the screen size and register with the systems as they wake.
    // The level editor is a desktop tool laid out for a landscape screen; the game is a phone's.
    const bool editor = opt.scene == EditorScene::kName;
    auto host = editor ? EngineHost::open(opt.headless, EditorScene::kWindowWidth, EditorScene::kWindowHeight)
                       : EngineHost::open(opt.headless);
    if (!host) {
        std::fprintf(stderr, "runner: %s\n", host.error().c_str());
        return 1;
    }

    engine::Random::initState(opt.seedGiven ? opt.seed : std::random_device{}());
    BootScene::InitialiseProcess(!(*host)->headless());
    if (engine::Status loaded = engine::SceneManager::loadScene(opt.scene); !loaded) {
        std::fprintf(stderr, "runner: --scene %s: %s\n", opt.scene.c_str(), loaded.error().c_str());
        return 1;
    }

    engine::Engine& engine = engine::Engine::get();
    const float fixedDt = static_cast<float>(opt.fixedDt > 0 ? opt.fixedDt : 1.0 / 60.0);
    // A window without --fixed-dt runs on the wall clock, paced to the target frame rate when
    // vsync does not hold it back; headless runs and --fixed-dt are the same run every time.
    const bool realTime = !(*host)->headless() && opt.fixedDt <= 0;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long frame = 0; (opt.frames == 0 || frame < opt.frames) && !engine.quitRequested() && !gInterrupted; ++frame) {
        if (!opt.screenshot.empty() && frame == opt.frames - 1) (*host)->renderSystem().requestScreenshot(opt.screenshot);
        float dt = fixedDt;
        if (realTime) {
            const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            auto now = Clock::now();
            if (now - last < budget) std::this_thread::sleep_for(budget - (now - last));
            now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.step(dt);
        // The game scene without its level data has no track to ride: a run that went on
        // would pass for a good one.
        if (!LevelDataSource::LoadFailure.empty()) {
            std::fprintf(stderr, "runner: %s\n", LevelDataSource::LoadFailure.c_str());
            engine.quit();
            return 1;
        }
    }
    engine.quit();
    if (!opt.screenshot.empty()) {
        const engine::Status& shot = (*host)->renderSystem().screenshotStatus();
        if (!shot) {
            std::fprintf(stderr, "runner: --screenshot: %s\n", shot.error().c_str());
            return 1;
        }
    }
    engine::Log::info("runner: stopped after " + std::to_string(engine::Time::frameCount()) + " frames");
    return 0;
}
