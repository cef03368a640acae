/*
 * Checks a triangle list, then takes it over and builds Bullet's tree on top of it. Bad input
 * returns a failure before any mesh exists. Bullet is given pointers into the mesh's own vectors,
 * so those must not change while the shape lives.
 */
#include "engine/physics/TriangleMesh.h"

#include <cmath>

#include <btBulletCollisionCommon.h>

namespace engine {

Result<std::shared_ptr<const TriangleMesh>> TriangleMesh::create(std::string name,
                                                                 std::vector<glm::vec3> vertices,
                                                                 std::vector<uint32_t> indices) {
    using R = Result<std::shared_ptr<const TriangleMesh>>;
    const std::string prefix = "TriangleMesh: '" + name + "': ";
    if (vertices.empty() || indices.empty()) return R::failure(prefix + "has no triangles");
    if (indices.size() % 3 != 0)
        return R::failure(prefix + "index count " + std::to_string(indices.size()) +
                          " is not a multiple of 3");
    // Indices are unsigned, so one upper check is enough: with 4 vertices, 3 passes and 4 fails.
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertices.size())
            return R::failure(prefix + "index " + std::to_string(indices[i]) + " at position " +
                              std::to_string(i) + " is out of range (" +
                              std::to_string(vertices.size()) + " vertices)");
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return R::failure(prefix + "vertex " + std::to_string(i) + " is not a finite number");
    }

    std::shared_ptr<TriangleMesh> mesh(new TriangleMesh());
    mesh->name_ = std::move(name);
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(indices);
    // Starts from a real vertex, so the box does not stretch to the origin; the empty check above
    // guarantees there is one.
    mesh->bounds_ = Aabb::fromMinMax(mesh->vertices_[0], mesh->vertices_[0]);
    for (const glm::vec3& v : mesh->vertices_) mesh->bounds_.encapsulate(v);

    // glm::vec3 is three packed floats, so Bullet can read the vectors in place.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices_.size() / 3);
    // Taken after the moves above, from the vectors that stay with the mesh.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices_.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    mesh->arrays_ = std::make_unique<btTriangleIndexVertexArray>();
    mesh->arrays_->addIndexedMesh(part, PHY_INTEGER);
    // The shape keeps a plain pointer to arrays_, which must outlive it.
    mesh->shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh->arrays_.get(), true, true);
    return R(std::shared_ptr<const TriangleMesh>(std::move(mesh)));
}

// Defined here because the header only forward-declares the Bullet types. Members go in reverse
// order: shape_, then arrays_, then the vectors they read.
TriangleMesh::~TriangleMesh() = default;

}  // namespace engine
