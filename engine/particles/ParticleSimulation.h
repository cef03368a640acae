#pragma once
// Steps every enabled ParticleSystem once a frame after the late updates, before sound and
// drawing. Joins the engine's frame with the first enabled system and leaves with the last.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public EngineSystem {
public:
    static constexpr int kOrder = 800;  // after collision sync, before audio (900) and drawing
    static ParticleSimulation& get();
    std::span<ParticleSystem* const> systems() const { return systems_; }

    void afterLateUpdate() override;

private:
    friend class ParticleSystem;
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
