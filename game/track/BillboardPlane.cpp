/*
 * Looks up the main camera once, at start, and turns the plane to it each update. A camera that
 * becomes the main one later is not picked up.
 */
#include "game/track/BillboardPlane.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void BillboardPlane::start() {
    m_Transform = &transform();
    if (engine::Camera* camera = engine::Camera::main()) {
        CameraTransform = &camera->transform();
        m_CameraId = camera->gameObject().id();
    }
}

void BillboardPlane::update() {
    // The camera may go before the plane does: only follow it while it lives.
    if (!m_Transform || !CameraTransform || !engine::GameObject::fromId(m_CameraId)) return;
    const glm::vec3 toCamera = CameraTransform->position() - m_Transform->position();
    // Normalising a zero vector gives no direction, so within a millionth of a unit the last
    // rotation stays.
    if (glm::dot(toCamera, toCamera) < 1e-12f) return;
    glm::quat face = glm::quatLookAtLH(glm::normalize(toCamera), glm::vec3(0, 1, 0));
    const glm::vec3 axis = rotated ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    // The quarter turn stands on the right of the product, so it applies first, about the plane's
    // own axis.
    m_Transform->setRotation(face * glm::angleAxis(glm::radians(90.0f), axis));
}
