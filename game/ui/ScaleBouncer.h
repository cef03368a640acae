#pragma once
// Pulses its object's scale between two sizes, `time` seconds of the scaled game clock from
// one to the other and back. `time` must not be 0.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class ScaleBouncer : public engine::ComponentT<ScaleBouncer> {
public:
    engine::Transform* thisTrans = nullptr;
    glm::vec3 minScale{0.0f};
    glm::vec3 maxScale{1.0f};
    float time = 1.0f;
    float currentTime = 0.0f;  // 0 at minScale, 1 at maxScale

protected:
    void start() override;
    void update() override;
};
