#pragma once
// Draws a mesh with a material at its object's transform. Copies share the mesh and the
// material (a template's instances recolour together); give one its own Material to differ.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"

namespace engine {

class Mesh;
class Material;

class MeshRenderer : public ComponentT<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // World-space box around the mesh as placed now (empty box at the object without a mesh).
    Aabb worldBounds() const;

    // Enabled renderers on active objects.
    static const std::vector<MeshRenderer*>& active();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
