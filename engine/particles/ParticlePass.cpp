/*
 * Hands the camera's culling mask to the billboard drawing as its layer filter, through one
 * instance made on first use and never deleted.
 */
#include "engine/particles/ParticlePass.h"

#include "engine/particles/ParticleBillboards.h"
#include "engine/render/Camera.h"

namespace engine {

ParticlePass& ParticlePass::get() {
    static ParticlePass* pass = new ParticlePass();
    return *pass;
}

void ParticlePass::drawInView(Renderer& renderer, const RenderView& view, const Camera& camera) {
    ParticleBillboards::drawAll(renderer, view, camera.cullingMask);
}

}  // namespace engine
