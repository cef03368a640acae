#include "engine/particles/ParticleBillboards.h"

#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderView.h"

namespace engine {

void ParticleBillboards::build(const ParticleEmitter& emitter, const glm::mat4& emitterToWorld, const glm::vec3& right,
                               const glm::vec3& up, Mesh& out) {
    const auto particles = emitter.particles();
    const bool local = emitter.settings().space == ParticleEmitter::Space::Local;
    std::vector<Vertex>& v = out.editVertices();
    std::vector<uint32_t>& idx = out.editIndices();
    v.resize(particles.size() * 4);
    idx.resize(particles.size() * 6);
    const glm::vec3 normal = glm::cross(up, right);  // towards the camera in our left-handed world
    for (size_t i = 0; i < particles.size(); ++i) {
        const ParticleEmitter::Particle& p = particles[i];
        const glm::vec3 c = local ? glm::vec3(emitterToWorld * glm::vec4(p.position, 1.0f)) : p.position;
        const glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        Vertex* q = &v[i * 4];
        q[0] = {c - r - u, normal, {0, 0}, p.color};
        q[1] = {c + r - u, normal, {1, 0}, p.color};
        q[2] = {c + r + u, normal, {1, 1}, p.color};
        q[3] = {c - r + u, normal, {0, 1}, p.color};
        const auto base = static_cast<uint32_t>(i * 4);
        uint32_t* t = &idx[i * 6];
        // Counter-clockwise as the camera sees it, the renderer's front face.
        t[0] = base, t[1] = base + 1, t[2] = base + 2;
        t[3] = base, t[4] = base + 2, t[5] = base + 3;
    }
}

void ParticleBillboards::draw(ParticleSystem& system, Renderer& renderer, const RenderView& view) {
    if (renderer.isNull() || system.particleCount() == 0) return;
    // The view matrix's rows are the camera's axes in world space.
    const glm::vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const glm::vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    build(system.emitter(), system.transform().localToWorldMatrix(), right, up, system.mesh());
    renderer.draw(system.mesh(), system.material(), glm::mat4(1.0f));
}

void ParticleBillboards::drawAll(Renderer& renderer, const RenderView& view, uint32_t layerMask) {
    if (renderer.isNull()) return;
    for (ParticleSystem* s : ParticleSimulation::get().systems())
        if (layerMask & (1u << s->gameObject().layer())) draw(*s, renderer, view);
}

}  // namespace engine
