/*
 * Forwards a collider's life cycle and shape changes to Physics, which holds the world its body
 * lives in.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() { Physics::release(*this); }

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    // Outside the world only the flag is kept.
    if (Physics::world().contains(body_)) Physics::world().setTrigger(body_, trigger);
}

Aabb Collider::bounds() const {
    if (listIndex_ == kNotListed || !Physics::world().contains(body_)) return Aabb();
    // Moved transforms must reach the world first, or the box would be out of date.
    Physics::syncTransforms();
    return *Physics::world().bounds(body_);
}

void Collider::onEnable() { Physics::enable(*this); }
void Collider::onDisable() { Physics::disable(*this); }
void Collider::onDestroy() { Physics::release(*this); }
void Collider::shapeChanged() { Physics::reshape(*this); }

}  // namespace engine
