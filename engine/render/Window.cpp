#include "engine/render/Window.h"

#include <SDL.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SanitizerSuppressions.h"

namespace engine {

Result<std::unique_ptr<Window>> Window::create(const WindowOptions& options) {
    using R = Result<std::unique_ptr<Window>>;
    SanitizerSuppressions::link();
    // Ask only the servers the environment names, so a missing one fails plainly instead of
    // each driver printing its own complaint on the way to the fallback.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        const char* x11 = SDL_getenv("DISPLAY");
        if (wayland && *wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
        else if (x11 && *x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return R::failure(std::string("no display: ") + SDL_GetError());
    // With no reachable X or Wayland server SDL quietly falls back to drawing off screen: a
    // window nobody can see. Only take that when it was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return R::failure("no display (no X or Wayland server answers)");
    }

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!w->window_) return R::failure(std::string("cannot open a window: ") + SDL_GetError());
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        std::string why = SDL_GetError();
        return R::failure("cannot create an OpenGL 3.3 core context: " + why);  // ~Window closes the window
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive vsync first (no stutter on a missed frame), plain vsync where that is refused.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);

    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(w->window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) Screen::setDpi(ddpi);
    else Screen::setDpi(0);
    w->updateScreen();
    glm::ivec2 px = w->drawableSize();
    Log::info("Window: " + std::to_string(px.x) + " x " + std::to_string(px.y) + " pixels on " + driver);
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays up for the process: its X11 driver cannot be started a second time
    // after a full shutdown, and tests open one window after another.
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::updateScreen() const {
    glm::ivec2 s = drawableSize();
    Screen::setSize(s.x, s.y);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace engine
