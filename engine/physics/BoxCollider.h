/*
 * Holds a box's centre and size and turns them into a CollisionShape on request.
 */
#pragma once
// A box around its centre, size in local units.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;
    // The Collider copy takes only the trigger flag, not the body or list place, so a clone starts
    // unlisted.
    std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider>(*this); }

    const glm::vec3& center() const { return center_; }
    // The value is stored first, so shape() already gives the new box when shapeChanged runs.
    void setCenter(const glm::vec3& c) { center_ = c; shapeChanged(); }
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& s) { size_ = s; shapeChanged(); }

    CollisionShape shape() const override { return CollisionShape::box(center_, size_); }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
