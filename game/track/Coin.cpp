/*
 * Switches a pooled coin between parked and handed out, and writes its transform on each update.
 * Activate keeps the given point as startPos, which UpdateCoin adds again to the parent's current
 * position until Magnetised is set. From then on Position stays as UpdatePosition or other code
 * last left it.
 */
#include "game/track/Coin.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

void Coin::awake() { m_ObjectTransform = &transform(); }

engine::GameObject* Coin::parentObject() const {
    if (m_Parent == nullptr) return nullptr;
    // Checked by id: a pooled model destroyed behind our back must not be followed.
    engine::GameObject* live = engine::GameObject::fromId(m_ParentId);
    return (live == m_Parent && !live->isDestroyed()) ? live : nullptr;
}

void Coin::Activate(const glm::vec3& position, engine::GameObject* parent, float rotOff) {
    Magnetised = false;
    glm::vec3 p = position;
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) p = kLostPosition;
    m_Parent = parent;
    m_ParentId = parent ? parent->id() : 0;
    IsActive = true;
    Position = startPos = p;
    // The pool passes the number of coins already out, so with the default multiplier of 20 a coin
    // activated while 3 are out is turned 60 degrees ahead of the shared spin.
    rotationOffset = rotationOffsetMult * rotOff;
    rotationOffsetQuaternion = glm::angleAxis(glm::radians(rotationOffset), glm::vec3(0.0f, 1.0f, 0.0f));
    if (engine::GameObject* owner = parentObject()) Position = owner->transform().position() + startPos;
    transform().setPosition(Position);
}

void Coin::Park() {
    Magnetised = false;
    IsActive = false;
    Position = kParkedPosition;
    transform().setPosition(kParkedPosition);
    CurrentCell = nullptr;
}

void Coin::Deactivate() { Park(); }
void Coin::Reset() { Park(); }

void Coin::UpdateCoin(float /*deltaTime*/, const glm::quat& rotation, float /*angle*/) {
    engine::Transform& t = transform();
    t.setRotation(rotation * rotationOffsetQuaternion);
    if (!Magnetised) {
        if (engine::GameObject* owner = parentObject()) Position = owner->transform().position() + startPos;
    }
    t.setPosition(Position);
}
