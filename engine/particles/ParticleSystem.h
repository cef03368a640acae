#pragma once
// A particle emitter on a scene object. Simulated once a frame after the late updates (so it
// starts from where the scripts and cameras left its object), headless or not; drawn as
// camera-facing quads by ParticleBillboards when a renderer asks.
//
// Template JSON (every field optional):
//   { "type": "ParticleSystem", "maxParticles": 50, "duration": 1, "looping": false,
//     "playOnAwake": true, "startLifetime": [0.5, 1], "startSpeed": 3, "startSize": 0.2,
//     "startColor": [1, 1, 1, 1], "gravityModifier": 1, "rateOverTime": 0,
//     "bursts": [[0, 30]], "shape": "Sphere", "angle": 25, "radius": 0.1,
//     "colorOverLifetime": [[0, 1,1,1,1], [1, 1,1,1,0]], "sizeOverLifetime": [[0, 1], [1, 0]],
//     "simulationSpace": "World", "seed": 7,
//     "material": { "texture": "Effects/Spark", "blend": "additive" } }
// Ranges are a number or [min, max]; "seed" 0 or absent takes one from the game's random
// source when the object first wakes, so a seeded run replays the same sparks. "material" is
// read as a MeshRenderer's, but unlit, alpha-blended and double-sided unless it says otherwise.
#include <memory>

#include "engine/core/Component.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class ParticleSystem : public ComponentT<ParticleSystem> {
public:
    ParticleSystem();
    // A copy has the settings and material; it has emitted nothing.
    ParticleSystem(const ParticleSystem& other);

    ParticleEmitter& emitter() { return emitter_; }
    const ParticleEmitter& emitter() const { return emitter_; }
    const ParticleEmitter::Settings& settings() const { return emitter_.settings(); }
    void setSettings(ParticleEmitter::Settings settings) { emitter_.setSettings(std::move(settings)); }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    void play() { emitter_.play(); }
    void stop(bool clear = false) { emitter_.stop(clear); }
    void clear() { emitter_.clear(); }
    // Emits from where the object is now.
    void emit(int count);
    bool isPlaying() const { return emitter_.isPlaying(); }
    bool isAlive() const { return emitter_.isAlive(); }
    size_t particleCount() const { return emitter_.particleCount(); }

    // How the quads are drawn: unlit, alpha-blended and double-sided unless changed.
    Material& material() { return material_; }
    Mesh& mesh() { return mesh_; }

    static void registerTemplateTypes();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class ParticleSimulation;
    ParticleEmitter emitter_;
    Material material_;
    Mesh mesh_{"Particles"};
    bool playOnAwake_ = true;
    bool seeded_ = false;
    size_t listIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
