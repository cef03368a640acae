// The runner: parses the command line, picks the first scene and owns the main loop.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "RunnerOptions.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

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
        std::fprintf(stderr, "runner: %s\n%s\n", error.c_str(), RunnerOptions::usage());
        return 2;
    }
    const RunnerOptions& opt = *parsed;
    if (opt.help) {
        std::printf("%s\n", RunnerOptions::usage());
        return 0;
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

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::Random::initState(opt.seedGiven ? opt.seed : std::random_device{}());
    if (!engine::SceneManager::hasScene("boot")) engine::SceneManager::registerScene("boot", [] {});
    if (!engine::SceneManager::loadScene(opt.scene)) {
        std::fprintf(stderr, "runner: --scene: no scene named '%s'\n", opt.scene.c_str());
        return 2;
    }

    engine::Engine& engine = engine::Engine::get();
    const float dt = static_cast<float>(opt.fixedDt > 0 ? opt.fixedDt : 1.0 / 60.0);
    for (long frame = 0; (opt.frames == 0 || frame < opt.frames) && !engine.quitRequested() && !gInterrupted; ++frame)
        engine.step(dt);
    engine.quit();
    engine::Log::info("runner: stopped after " + std::to_string(engine::Time::frameCount()) + " frames");
    return 0;
}
