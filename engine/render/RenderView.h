#pragma once
// One camera's pass: where it looks from, how it projects, what it clears and where it draws.
// Matrices are left-handed like the world: the camera looks along its own +z.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace engine {

class Texture;

struct RenderView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 eye{0};
    // Normalised rectangle of the target (x, y from the bottom left, width, height).
    glm::vec4 viewport{0, 0, 1, 1};
    bool clearColor = true;
    bool clearDepth = true;
    glm::vec4 background{0, 0, 0, 1};
    // A render-target texture, or nullptr for the window.
    std::shared_ptr<Texture> target;

    // fovY in degrees, vertical.
    static glm::mat4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // halfHeight: half the visible height in world units.
    static glm::mat4 orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
    // The view matrix of a camera placed by a world matrix; scale on the camera is ignored.
    static glm::mat4 viewFrom(const glm::vec3& position, const glm::quat& rotation);
};

}  // namespace engine
