#pragma once
// Drawing of particles: each particle becomes a quad facing the camera, in world space, with
// the particle's colour on its corners. Rebuilt into the system's own mesh each time it is
// drawn; the mesh keeps its capacity, so steady drawing allocates nothing.
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Mesh;
class ParticleEmitter;
class ParticleSystem;
class Renderer;
struct RenderView;

class ParticleBillboards {
public:
    // right/up: the camera's unit axes in world space.
    static void build(const ParticleEmitter& emitter, const glm::mat4& emitterToWorld, const glm::vec3& right,
                      const glm::vec3& up, Mesh& out);
    // Every enabled particle system with live particles on a layer in `layerMask`, seen from
    // `view`. Headless (a null renderer) draws nothing and builds nothing.
    static void drawAll(Renderer& renderer, const RenderView& view, uint32_t layerMask = 0xFFFFFFFFu);
    static void draw(ParticleSystem& system, Renderer& renderer, const RenderView& view);
};

}  // namespace engine
