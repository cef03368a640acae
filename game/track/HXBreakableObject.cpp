/*
 * Throws an object as a per-frame routine and puts it back for reuse. IsActive links the two:
 * BreakWithVelocity clears it to let the routine run, and ResetPosition sets it, which ends the
 * loop.
 */
#include "game/track/HXBreakableObject.h"

#include "engine/core/GameObject.h"
#include "game/profile/GameData.h"

glm::vec3 HXBreakableObject::Position() const { return transform().position(); }

void HXBreakableObject::ResetPosition() {
    // The first call records the home pose, so it has to come before the object is first broken.
    if (!m_HasInitial) {
        m_CachedTransform = &transform();
        m_InitialPosition = m_CachedTransform->localPosition();
        m_InitialRotation = m_CachedTransform->localEulerAngles();
        m_HasInitial = true;
    }
    // Stopped outright, since an old routine would carry on beside the new one if the object broke
    // again before its next frame.
    stopAllRoutines();
    m_CachedTransform->setLocalPosition(m_InitialPosition);
    m_CachedTransform->setLocalEulerAngles(m_InitialRotation);
    IsActive = true;
}

void HXBreakableObject::BreakWithVelocity(const glm::vec3& velocity, const glm::vec3& rotVelocity) {
    IsActive = false;
    startRoutine(Break(velocity, rotVelocity));
}

engine::Routine HXBreakableObject::Break(glm::vec3 velocity, glm::vec3 rotVelocity) {
    while (!IsActive) {
        const float dt = GameData::deltaTime;
        engine::Transform& t = transform();
        t.setPosition(t.position() + velocity * dt);
        t.setLocalEulerAngles(t.localEulerAngles() + rotVelocity * dt);
        velocity.y -= kGravity * dt;
        co_await engine::NextFrame{};
    }
}
