#pragma once
// Reads SDL's event queue: mouse and keyboard on the desktop, real fingers on a touch screen,
// the window's focus, close and size. Positions become pixels from the bottom left.
#include <functional>

#include "engine/input/InputSource.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlInputSource : public InputSource {
public:
    // window: for converting window points to drawable pixels; may be null (no conversion).
    explicit SdlInputSource(SDL_Window* window);
    void pump() override;

    // Sees every SDL event first (the editor's GUI); returning true keeps it from the game.
    // Focus, close and resize always reach the game.
    using EventHook = std::function<bool(const SDL_Event&)>;
    void setEventHook(EventHook hook) { hook_ = std::move(hook); }

private:
    SDL_Window* window_;
    EventHook hook_;
};

}  // namespace engine
