#pragma once
// The game's one SDL window with its OpenGL 3.3 core context. Creating it keeps Screen up to
// date; without a display create() fails with a message instead of crashing.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/Result.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Kerbside Rush";
    int width = 540;   // portrait by default: the phone held upright
    int height = 960;
    bool resizable = true;
    bool vsync = true;
};

class Window {
public:
    static Result<std::unique_ptr<Window>> create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }
    // Logical size (window points) and the drawable size in pixels; they differ on HiDPI.
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    // Refreshes Screen from the current drawable size; call after a resize event.
    void updateScreen() const;
    void present();
    void setTitle(const std::string& title);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
