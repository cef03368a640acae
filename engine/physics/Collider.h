#pragma once
// Base of the collider components. A collider is in the collision world while it is enabled
// on an active object; its layer and tag are its object's; its pose follows the object's
// transform, re-read lazily before queries when the transform's world version moved on.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    // World-space box around the collider; empty at the origin while disabled or inactive.
    Aabb bounds() const;
    virtual CollisionShape shape() const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), trigger_(other.trigger_) {}

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Setters of the shape call this so the world sees the new shape at once.
    void shapeChanged();

private:
    friend class Physics;
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    PhysicsWorld::Body body_;
    size_t listIndex_ = kNotListed;  // place in Physics' list of enabled colliders
    bool trigger_ = false;
};

}  // namespace engine
