/*
 * Moves work from service threads to the main thread through a locked queue that update empties
 * once a frame. Create has to run before anything is queued.
 */
#include "game/PluginInterface/RuntimeUtility.h"

#include <atomic>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace PluginInterface {

namespace {
// Read on service threads while the main thread may clear it on a reset.
std::atomic<RuntimeUtility*> gInstance{nullptr};
}

void RuntimeUtility::Create() {
    // Repeated calls keep the existing dispatcher and whatever is in its queue.
    if (gInstance.load()) return;
    engine::GameObject* o = engine::GameObject::create("KTRuntimeUtility");
    engine::GameObject::dontDestroyOnLoad(o);
    gInstance = o->addComponent<RuntimeUtility>();
}

engine::GameObject* RuntimeUtility::instanceObject() {
    RuntimeUtility* r = gInstance.load();
    return r ? &r->gameObject() : nullptr;
}

void RuntimeUtility::AddThreadSafeAction(std::function<void()> action) {
    RuntimeUtility* r = gInstance.load();
    if (!r)
        throw std::logic_error(
            "KTRuntimeUtility:: You must call PluginInterface.RuntimeUtility.Create() before any other plugin is created!!!");
    std::lock_guard lock(r->mutex_);
    r->queue_.push_back(std::move(action));
}

void RuntimeUtility::update() {
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        // The swap keeps the lock short and lets a running action queue another without deadlock;
        // the new one waits for the next update. running_ is empty at this point, so queue_ starts
        // afresh.
        running_.swap(queue_);
    }
    for (auto& action : running_) {
        try {
            action();
        } catch (const std::exception& e) {
            // A throwing action is logged, and the ones after it still run.
            engine::Log::error(std::string("KTRuntimeUtility:: a queued action threw: ") + e.what());
        }
    }
    running_.clear();
}

void RuntimeUtility::onDestroy() {
    // The exchange clears the pointer only if it still names this object. It needs a local copy
    // because a failed exchange overwrites its first argument.
    RuntimeUtility* self = this;
    gInstance.compare_exchange_strong(self, nullptr);
}

void RuntimeUtility::Reset() {
    if (engine::GameObject* o = instanceObject()) engine::GameObject::destroyImmediate(o);
    gInstance = nullptr;
}

}  // namespace PluginInterface
