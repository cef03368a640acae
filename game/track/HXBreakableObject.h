#pragma once
// A prop that can be thrown off by a hit and put back: it flies with a velocity, turning,
// falling under gravity, until reset. Kept for the models that carry it; nothing in the game
// breaks one.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class HXBreakableObject : public engine::ComponentT<HXBreakableObject> {
public:
    HXBreakableObject() = default;
    HXBreakableObject(const HXBreakableObject& other)
        : engine::ComponentT<HXBreakableObject>(other), IsActive(other.IsActive) {}

    static constexpr float kGravity = 7.38f;  // units/s^2 taken off the velocity's y

    glm::vec3 m_InitialPosition{0.0f};  // local
    glm::vec3 m_InitialRotation{0.0f};  // local Euler degrees
    bool IsActive = true;               // standing; false while flying

    glm::vec3 Position() const;
    // Puts the prop back where it stood when first reset.
    void ResetPosition();
    void BreakWithVelocity(const glm::vec3& velocity) { BreakWithVelocity(velocity, glm::vec3(0.0f)); }
    // rotVelocity: Euler degrees per second.
    void BreakWithVelocity(const glm::vec3& velocity, const glm::vec3& rotVelocity);

private:
    engine::Routine Break(glm::vec3 velocity, glm::vec3 rotVelocity);
    engine::Transform* m_CachedTransform = nullptr;
    bool m_HasInitial = false;
};
