#include "engine/render/DebugLinePass.h"

#include <algorithm>

#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DebugLineDrawer.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The first frames of a grid need no growing (a tile grid is some sixty lines).
constexpr size_t kReservedLines = 1024;
}  // namespace

DebugLinePass& DebugLinePass::get() {
    static DebugLinePass instance;
    return instance;
}

DebugLinePass::DebugLinePass() {
    // White, so each vertex's own colour is the line's; blended, so see-through grid colours work.
    material_ = Material::line({1, 1, 1, 1});
    material_.blend = BlendMode::Alpha;
    mesh_.editVertices().reserve(2 * kReservedLines);
    mesh_.editIndices().reserve(2 * kReservedLines);
}

void DebugLinePass::reset() {
    DebugLinePass& p = get();
    p.drawers_.clear();
    p.mesh_.editVertices().clear();
    p.mesh_.editIndices().clear();
    p.collecting_ = false;
    p.lastCount_ = 0;
}

void DebugLinePass::addDrawer(DebugLineDrawer* drawer) {
    if (std::find(drawers_.begin(), drawers_.end(), drawer) == drawers_.end()) drawers_.push_back(drawer);
}

void DebugLinePass::removeDrawer(DebugLineDrawer* drawer) {
    drawers_.erase(std::remove(drawers_.begin(), drawers_.end(), drawer), drawers_.end());
}

void DebugLinePass::line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
    if (!collecting_) return;
    std::vector<Vertex>& v = mesh_.editVertices();
    std::vector<uint32_t>& idx = mesh_.editIndices();
    const uint32_t first = uint32_t(v.size());
    Vertex a;
    a.position = from;
    a.color = color;
    Vertex b = a;
    b.position = to;
    v.push_back(a);
    v.push_back(b);
    idx.push_back(first);
    idx.push_back(first + 1);
}

void DebugLinePass::drawInView(Renderer& renderer, const RenderView& /*view*/, const Camera& camera) {
    if (&camera != Camera::main()) return;
    mesh_.editVertices().clear();
    mesh_.editIndices().clear();
    collecting_ = true;
    // By index: a drawer may go away while it draws (it removes itself).
    for (size_t i = 0; i < drawers_.size(); ++i) drawers_[i]->drawLines(*this);
    collecting_ = false;
    lastCount_ = mesh_.indices().size() / 2;
    if (lastCount_ > 0) renderer.draw(mesh_, material_, glm::mat4(1));
}

}  // namespace engine
