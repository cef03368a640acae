#pragma once
// A camera pose: world position, Euler rotation in degrees (Z, then X, then Y) and a field
// of view. The menu screens move the camera between such poses.
#include <glm/vec3.hpp>

struct CutsceneCameraTransform {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    float fieldOfView = 60.0f;  // not applied by the menu moves
};
