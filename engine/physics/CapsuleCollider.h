/*
 * Holds a capsule's measures and builds a CollisionShape from them on request; each setter stores
 * its value before reporting the change.
 */
#pragma once
// A capsule along one local axis (direction 0 = x, 1 = y, 2 = z); height is end to end.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;
    // As with any Collider copy, the clone has no body or list place of its own yet.
    std::unique_ptr<Component> clone() const override { return std::make_unique<CapsuleCollider>(*this); }

    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c) { center_ = c; shapeChanged(); }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; shapeChanged(); }
    float height() const { return height_; }
    void setHeight(float h) { height_ = h; shapeChanged(); }
    int direction() const { return direction_; }
    // The axis is stored unchecked, so callers must keep to 0, 1 or 2.
    void setDirection(int axis) { direction_ = axis; shapeChanged(); }

    CollisionShape shape() const override { return CollisionShape::capsule(center_, radius_, height_, direction_); }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    // Height includes both round ends: with radius 0.5, a height of 2 leaves a straight part of 1.
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
