#pragma once
// Eases an object's position and rotation towards a pose over a time, easing out. The run
// controller puts one on the menu camera; a new pose restarts it from where it stands.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class CameraPoseTween : public engine::ComponentT<CameraPoseTween> {
public:
    // Starts (or restarts) the move on `object`, adding the component when missing. A time
    // of 0 or less puts the object on the pose at once.
    static CameraPoseTween* Begin(engine::GameObject& object, const glm::vec3& position, const glm::quat& rotation,
                                  float duration);
    static float EaseOut(float t);

    glm::vec3 fromPosition{0.0f}, toPosition{0.0f};
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f}, toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool running = false;

protected:
    void update() override;
};
