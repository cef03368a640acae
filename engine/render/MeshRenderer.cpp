/*
 * Maintains the process-wide list of enabled renderers and works out the world boxes used for
 * culling. onEnable and onDisable edit one static vector, and active() hands out that same vector
 * by reference.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& registry() {
    static std::vector<MeshRenderer*> r;
    return r;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::active() { return registry(); }

void MeshRenderer::onEnable() {
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void MeshRenderer::onDisable() {
    auto& r = registry();
    // Swap-remove: order does not matter to drawing, and pools toggle thousands of these.
    auto it = std::find(r.begin(), r.end(), this);
    if (it != r.end()) {
        *it = r.back();
        r.pop_back();
    }
}

Aabb MeshRenderer::worldBounds() const {
    const glm::mat4& m = transform().localToWorldMatrix();
    if (!mesh_) return Aabb(glm::vec3(m[3]), glm::vec3(0));
    const Aabb& local = mesh_->bounds();
    glm::vec3 centre = glm::vec3(m * glm::vec4(local.center(), 1));
    glm::vec3 e = local.extents();
    // Absolute axis columns give the tightest axis-aligned box around the transformed local one.
    // Extents (1, 0, 0) turned 45 degrees about y reach about 0.71 along both x and z.
    glm::vec3 extents = glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y + glm::abs(glm::vec3(m[2])) * e.z;
    return Aabb(centre, extents * 2.0f);
}

}  // namespace engine
