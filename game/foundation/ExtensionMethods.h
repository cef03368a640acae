#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

class ExtensionMethods {
public:
    // Local position first, then local rotation.
    static void SetLocalPositionAndRotation(engine::Transform& _input, const glm::vec3& _localPosition,
                                            const glm::quat& _localRotation) {
        _input.setLocalPosition(_localPosition);
        _input.setLocalRotation(_localRotation);
    }
};
