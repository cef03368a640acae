/*
 * Keeps a sphere as a centre and radius; shape() builds the collision shape from the current
 * fields on each call.
 */
#pragma once
// A sphere; under a non-uniform scale its radius follows the largest axis.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<SphereCollider>(*this); }

    const glm::vec3& center() const { return center_; }
    // The field is written before shapeChanged() runs, so a shape() call made from there already
    // sees the new value.
    void setCenter(const glm::vec3& c) { center_ = c; shapeChanged(); }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; shapeChanged(); }

    CollisionShape shape() const override { return CollisionShape::sphere(center_, radius_); }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
