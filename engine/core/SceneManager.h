#pragma once
// Scenes by name ("boot", "main", "Editor"). A scene is a function that builds its objects;
// loading one frees every object of the old scene except those kept with dontDestroyOnLoad.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Result.h"

namespace engine {

class SceneManager {
public:
    static void registerScene(std::string name, std::function<void()> build);
    static bool hasScene(std::string_view name);
    // Outside a frame the scene is swapped at once; inside one, at the end of the frame.
    static Status loadScene(std::string_view name);
    // nullptr (and logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    static const std::string& activeSceneName();

    // Frames a background load takes to reach 0.9; the phone's loads take a while too, and the
    // boot scene's bar should be seen to move.
    static constexpr int kBackgroundLoadFrames = 6;

    static void reset();

private:
    friend class Engine;
    static void advanceLoading();
    static void activatePending();
    static void activate(const std::string& name);
};

}  // namespace engine
