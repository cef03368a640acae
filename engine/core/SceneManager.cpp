/*
 * Keeps a table of named build functions and switches from one to another, at once or in steps. A
 * load asked for inside a frame, and every background load, leaves a name in the shared state;
 * activatePending later passes that name to activate, which unloads the old objects and runs the
 * builder. A background load goes through only after advanceLoading has counted
 * kBackgroundLoadFrames and its operation has allowActivation_ set.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    std::map<std::string, std::function<void()>, std::less<>> scenes;
    std::string active;
    std::string pendingSync;
    std::string pendingAsync;
    std::shared_ptr<AsyncOperation> operation;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void SceneManager::registerScene(std::string name, std::function<void()> build) {
    state().scenes[std::move(name)] = std::move(build);
}

bool SceneManager::hasScene(std::string_view name) { return state().scenes.count(name) != 0; }

const std::string& SceneManager::activeSceneName() { return state().active; }

Status SceneManager::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        const std::string error = "SceneManager: no scene named '" + std::string(name) + "'";
        Log::error(error);
        return Status::failure(error);
    }
    if (Engine::get().inFrame())
        state().pendingSync = std::string(name);
    else
        activate(std::string(name));
    return success();
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("SceneManager: no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    // There is one background slot: a second request replaces the name and the operation, and the
    // earlier handle stops advancing.
    State& s = state();
    s.pendingAsync = std::string(name);
    s.operation = std::make_shared<AsyncOperation>();
    return s.operation;
}

void SceneManager::advanceLoading() {
    State& s = state();
    if (!s.operation || s.operation->done_) return;
    // Counted in frames, so the hold at 0.9 is reached exactly, not a float sum's frame late.
    s.operation->framesLoaded_ = std::min(kBackgroundLoadFrames, s.operation->framesLoaded_ + 1);
    // Three frames out of six give 0.9 * 3 / 6 = 0.45; the last tenth is added only by
    // activatePending.
    s.operation->progress_ = 0.9f * static_cast<float>(s.operation->framesLoaded_) / kBackgroundLoadFrames;
}

void SceneManager::activatePending() {
    State& s = state();
    if (!s.pendingSync.empty()) {
        std::string name;
        // Emptied before the builder runs, so a name that the builder itself leaves in pendingSync
        // survives for the next call.
        name.swap(s.pendingSync);
        activate(name);
    }
    if (s.operation && !s.operation->done_ && s.operation->framesLoaded_ >= kBackgroundLoadFrames && s.operation->allowActivation_) {
        // Holds its own reference, because the builder may start another background load and
        // replace s.operation; the finished one must still be marked done.
        auto op = s.operation;
        std::string name;
        name.swap(s.pendingAsync);
        activate(name);
        op->progress_ = 1.0f;
        op->done_ = true;
    }
}

void SceneManager::activate(const std::string& name) {
    State& s = state();
    auto it = s.scenes.find(name);
    if (it == s.scenes.end()) return;
    Engine::get().unloadSceneObjects();
    // Set before the builder runs, so activeSceneName already gives the new scene inside it.
    s.active = name;
    Log::info("SceneManager: scene '" + name + "' is active");
    // Copy: the builder may register scenes.
    auto build = it->second;
    build();
}

void SceneManager::reset() {
    State& s = state();
    s.scenes.clear();
    s.active.clear();
    s.pendingSync.clear();
    s.pendingAsync.clear();
    s.operation.reset();
}

}  // namespace engine
