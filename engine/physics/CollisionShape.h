#pragma once
// What a collider is, in its object's local space. Sizes are in local units and get the
// object's scale on top: a box scales per axis, a sphere by its largest scale axis, a
// capsule's radius by the larger of its two cross axes and its height by its own axis.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/TriangleMesh.h"

namespace engine {

class CollisionShape {
public:
    enum class Type { Box, Sphere, Capsule, Mesh };

    static CollisionShape box(const glm::vec3& center, const glm::vec3& size);
    static CollisionShape sphere(const glm::vec3& center, float radius);
    // axis: 0 = x, 1 = y, 2 = z; height is end to end, caps included.
    static CollisionShape capsule(const glm::vec3& center, float radius, float height, int axis = 1);
    static CollisionShape mesh(std::shared_ptr<const TriangleMesh> mesh);

    Type type() const { return type_; }
    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int axis() const { return axis_; }
    const std::shared_ptr<const TriangleMesh>& triangleMesh() const { return mesh_; }

private:
    Type type_ = Type::Box;
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int axis_ = 1;
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
