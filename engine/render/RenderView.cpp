/*
 * Builds left-handed projection matrices with GL's -1 to 1 depth range and the matching view
 * matrix, replacing unusable inputs instead of failing.
 */
#include "engine/render/RenderView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 RenderView::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    float fov = glm::radians(std::clamp(fovYDegrees, 1.0f, 179.0f));
    aspect = aspect > 0 ? aspect : 1.0f;
    // At near 0 every point would get the same depth. Near 0 and far 0 become 0.0001 and 0.0011.
    nearPlane = std::max(nearPlane, 1e-4f);
    farPlane = std::max(farPlane, nearPlane + 1e-3f);
    return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

glm::mat4 RenderView::orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    aspect = aspect > 0 ? aspect : 1.0f;
    halfHeight = halfHeight > 0 ? halfHeight : 1.0f;
    farPlane = std::max(farPlane, nearPlane + 1e-3f);
    float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

glm::mat4 RenderView::viewFrom(const glm::vec3& position, const glm::quat& rotation) {
    // A quaternion that is not unit length would bring scale into the matrix.
    glm::mat4 world = glm::translate(glm::mat4(1), position) * glm::mat4_cast(glm::normalize(rotation));
    return glm::inverse(world);
}

}  // namespace engine
