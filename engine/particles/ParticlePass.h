#pragma once
// Hooks particle drawing into the render system: inside every camera's view, after its mesh
// renderers, each live particle system on a layer the camera draws. The app adds it once:
//   renderSystem.addPass(&ParticlePass::get(), ParticlePass::kOrder);
#include "engine/render/RenderPass.h"

namespace engine {

class ParticlePass : public RenderPass {
public:
    static constexpr int kOrder = 100;
    static ParticlePass& get();
    void drawInView(Renderer& renderer, const RenderView& view, const Camera& camera) override;
};

}  // namespace engine
