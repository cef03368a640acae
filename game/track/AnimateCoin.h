#pragma once
// A coin that flies from one point to another, growing or shrinking on the way, and is then
// destroyed (the message box's coin burst). With a speed below 1 it is gone before it
// arrives; above 1 it waits at the end until its second is up.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class AnimateCoin : public engine::ComponentT<AnimateCoin> {
public:
    glm::vec3 startPos{0.0f}, endPos{0.0f};
    glm::vec3 startScale{1.0f}, endScale{1.0f};
    float speed = 1.0f;

    void StartAnim(const glm::vec3& start, const glm::vec3& end, const glm::vec3& fromScale, const glm::vec3& toScale,
                   float animSpeed);

private:
    engine::Routine Fly();
};
