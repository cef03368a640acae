#pragma once
// Reads SDL's event queue: mouse and keyboard on the desktop, real fingers on a touch screen,
// the window's focus, close and size. Positions become pixels from the bottom left.
#include "engine/input/InputSource.h"

struct SDL_Window;

namespace engine {

class SdlInputSource : public InputSource {
public:
    // window: for converting window points to drawable pixels; may be null (no conversion).
    explicit SdlInputSource(SDL_Window* window);
    void pump() override;

private:
    SDL_Window* window_;
};

}  // namespace engine
