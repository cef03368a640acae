/*
 * Builds shape descriptions: each factory fills in the type and the fields that type needs and
 * leaves the rest at their defaults. The mesh pointer is stored as given, null included;
 * PhysicsWorld marks a body without a mesh as impossible to hit.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

// Negative sizes are taken as their magnitude, so a mirrored authoring value still
// describes a solid shape.
CollisionShape CollisionShape::box(const glm::vec3& center, const glm::vec3& size) {
    CollisionShape s;
    s.type_ = Type::Box;
    s.center_ = center;
    s.size_ = glm::abs(size);
    return s;
}

CollisionShape CollisionShape::sphere(const glm::vec3& center, float radius) {
    CollisionShape s;
    s.type_ = Type::Sphere;
    s.center_ = center;
    s.radius_ = std::fabs(radius);
    return s;
}

CollisionShape CollisionShape::capsule(const glm::vec3& center, float radius, float height, int axis) {
    CollisionShape s;
    s.type_ = Type::Capsule;
    s.center_ = center;
    s.radius_ = std::fabs(radius);
    s.height_ = std::fabs(height);
    // Out-of-range axes move to the nearest end, so 7 becomes 2 (z). PhysicsWorld indexes matrix
    // columns with this value.
    s.axis_ = std::clamp(axis, 0, 2);
    return s;
}

CollisionShape CollisionShape::mesh(std::shared_ptr<const TriangleMesh> mesh) {
    CollisionShape s;
    s.type_ = Type::Mesh;
    s.mesh_ = std::move(mesh);
    return s;
}

}  // namespace engine
