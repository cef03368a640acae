#pragma once
// The plug-in layer's main-thread dispatcher: service callbacks arrive on other threads and
// are queued here, under a lock, to run in arrival order in the next frame on the main thread.
// It lives on a persistent object "KTRuntimeUtility" made at process start, before any bridge.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace PluginInterface {

class RuntimeUtility : public engine::ComponentT<RuntimeUtility> {
public:
    static void Create();
    // From any thread. Throws std::logic_error when the dispatcher hasn't been created.
    static void AddThreadSafeAction(std::function<void()> action);
    static engine::GameObject* instanceObject();
    static void Reset();

    RuntimeUtility() = default;
    RuntimeUtility(const RuntimeUtility&) : engine::ComponentT<RuntimeUtility>() {}

protected:
    void update() override;
    void onDestroy() override;

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> running_;
};

}  // namespace PluginInterface
