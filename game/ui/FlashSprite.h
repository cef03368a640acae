#pragma once
// Shows one object of a set at a time, moving to the next every TimeBetweenFlashes seconds of
// the scaled game clock (a blinking "tap" hint). Needs at least one object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class FlashSprite : public engine::ComponentT<FlashSprite> {
public:
    std::vector<engine::GameObject*> ButtonsToFlashBetween;
    std::vector<std::string> objectPaths;  // a template's way to name them: found below it at start
    float TimeBetweenFlashes = 0.5f;
    float timeSinceFlash = 0.0f;  // game time of the last change
    int32_t currentFrame = 0;

protected:
    void start() override;
    void update() override;
};
