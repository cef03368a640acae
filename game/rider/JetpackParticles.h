#pragma once
// On the jetpack template: its two flames, which the wearer's air jumps fire.
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class JetpackParticles : public engine::ComponentT<JetpackParticles> {
public:
    engine::ParticleSystem* LeftFlame = nullptr;
    engine::ParticleSystem* RightFlame = nullptr;

protected:
    // A copy finds its own flames: the children named "LeftFlame" and "RightFlame".
    void awake() override;
};
