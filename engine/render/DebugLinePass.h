#pragma once
// Line segments between 3D points, drawn inside the main camera's view after its meshes,
// unlit and unfogged, each in its own colour. Drawers add their lines while the pass asks
// them (inside the view), so what they draw always matches the picture of that frame. The
// app adds the pass once:
//   renderSystem.addPass(&DebugLinePass::get(), DebugLinePass::kOrder);
// Headless runs (the null renderer) ask the drawers the same way, so tests count the lines.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPass.h"

namespace engine {

class DebugLineDrawer;

class DebugLinePass : public RenderPass {
public:
    static constexpr int kOrder = 150;  // after particles: lines show over sparks
    static DebugLinePass& get();

    // Not owned; asked in the order added. Adding twice does nothing.
    void addDrawer(DebugLineDrawer* drawer);
    void removeDrawer(DebugLineDrawer* drawer);

    // Only while a drawer is being asked; lines added at any other time are dropped.
    void line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);
    // Lines drawn in the last view of the main camera.
    size_t lineCount() const { return lastCount_; }
    // The segment i of the last view (tests).
    glm::vec3 lineStart(size_t i) const { return mesh_.vertices()[2 * i].position; }
    glm::vec3 lineEnd(size_t i) const { return mesh_.vertices()[2 * i + 1].position; }

    void drawInView(Renderer& renderer, const RenderView& view, const Camera& camera) override;
    // Drawers and lines forgotten (tests).
    static void reset();

private:
    DebugLinePass();
    std::vector<DebugLineDrawer*> drawers_;
    Mesh mesh_{"DebugLines", Topology::Lines};
    Material material_;
    bool collecting_ = false;
    size_t lastCount_ = 0;
};

}  // namespace engine
