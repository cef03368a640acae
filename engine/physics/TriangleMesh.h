#pragma once
// Triangle soup for mesh colliders (ramps, half-pipes, authored OBJ shapes), with Bullet's
// bounding-volume tree built once at load. Shared between every collider that uses the
// same model, so it is immutable after creation.
//
// A triangle faces the side its (b - a) x (c - a) normal points to; rays reach it only from
// that side. That makes a closed mesh hollow to a ray that starts inside it, like the
// primitive colliders.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/physics/Aabb.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

class TriangleMesh {
public:
    // Fails, naming `name`, on an empty mesh, an index count that is not a multiple of
    // three, an index out of range or a non-finite vertex.
    static Result<std::shared_ptr<const TriangleMesh>> create(std::string name,
                                                              std::vector<glm::vec3> vertices,
                                                              std::vector<uint32_t> indices);
    ~TriangleMesh();
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    const Aabb& localBounds() const { return bounds_; }
    btBvhTriangleMeshShape& shape() const { return *shape_; }

private:
    TriangleMesh() = default;
    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
    Aabb bounds_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace engine
