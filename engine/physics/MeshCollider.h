#pragma once
// A triangle-mesh collider (ramps, half-pipes, authored models). Meshes are shared: every
// collider made from the same primitive or model file uses one triangle tree. Without a mesh
// the collider is never hit.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<MeshCollider>(*this); }

    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
        mesh_ = std::move(mesh);
        shapeChanged();
    }

    CollisionShape shape() const override { return CollisionShape::mesh(mesh_); }

    // The triangles of a drawable mesh, each scaled by `scale`. Drawable meshes face the other
    // way round (their winding is the renderer's), so every triangle is turned here.
    static Result<std::shared_ptr<const TriangleMesh>> fromMesh(const Mesh& mesh, const glm::vec3& scale = glm::vec3(1));
    // The same, made once per drawable mesh (and per edit of it) and shared after that: every
    // copy of a ramp tile uses one triangle tree.
    static Result<std::shared_ptr<const TriangleMesh>> shared(const Mesh& mesh);
    static void clearCache();

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
