/*
 * Bobs by writing an absolute position each update: the height swings within 0.02 of the one
 * cached by start(), while x and z follow the parent.
 */
#include "game/track/MeshFloat.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/profile/GameData.h"

void MeshFloat::start() {
    m_MeshTransform = &transform();
    yOffset = m_MeshTransform->position().y;
}

void MeshFloat::update() {
    if (!m_MeshTransform) return;
    m_ActiveTime += GameData::deltaTime;
    // The rest counts towards the phase, so the sine is entered at 5 * 2 = 10 radians, an offset
    // of about -0.011.
    if (m_ActiveTime <= 2.0f) return;
    const engine::Transform* parent = m_MeshTransform->parent();
    const glm::vec3 anchor = parent ? parent->position() : m_MeshTransform->position();
    m_Position = glm::vec3(anchor.x, yOffset + std::sin(Speed * m_ActiveTime) * Height, anchor.z);
    m_MeshTransform->setPosition(m_Position);
}
