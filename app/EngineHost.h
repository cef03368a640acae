#pragma once
// Everything between the engine and the machine for one run: the window and GL renderer (or
// the null renderer headless), the input source, the audio device, and their systems in the
// engine's frame. Destroying the host takes them out of the frame and closes them in order.
#include <memory>

#include "engine/core/Result.h"

namespace engine {
class AudioSystem;
class InputSource;
class InputSystem;
class Renderer;
class RenderSystem;
class Window;
namespace ui {
class UiRenderer;
}
}  // namespace engine

class EngineHost {
public:
    // Fails with one line of text when a window was wanted and none can be opened.
    // windowWidth, windowHeight: the window's size in points (0: the engine's portrait default).
    static engine::Result<std::unique_ptr<EngineHost>> open(bool headless, int windowWidth = 0, int windowHeight = 0);
    ~EngineHost();

    engine::RenderSystem& renderSystem() { return *renderSystem_; }
    // The autoplay swaps in a scripted source here (headless runs have none).
    engine::InputSystem& inputSystem() { return *inputSystem_; }
    engine::Window* window() { return window_.get(); }
    bool headless() const { return !window_; }

private:
    EngineHost() = default;
    // Declaration order is the closing order, reversed: systems go before what they use.
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::InputSource> inputSource_;
    std::unique_ptr<engine::InputSystem> inputSystem_;
    std::unique_ptr<engine::AudioSystem> audioSystem_;
    std::unique_ptr<engine::RenderSystem> renderSystem_;
    std::unique_ptr<engine::ui::UiRenderer> uiRenderer_;
};
