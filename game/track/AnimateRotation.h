#pragma once
// Turns an object from one set of Euler angles to another over a time, once or over and
// over. Runs on the engine's clock, not the run's, so it also turns in the menus.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class AnimateRotation : public engine::ComponentT<AnimateRotation> {
public:
    glm::vec3 startRotation{0.0f};  // Euler degrees
    glm::vec3 endRotation{0.0f};
    float timeToRotate = 1.0f;  // seconds; 0 stops it
    float currentTime = 0.0f;   // 0..1
    bool looping = false;

protected:
    void onEnable() override { currentTime = 0.0f; }
    void update() override;
};
