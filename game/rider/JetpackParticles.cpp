/*
 * Looks up both flame emitters by child name as the component wakes; a child that is absent leaves
 * its pointer null.
 */
#include "game/rider/JetpackParticles.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

void JetpackParticles::awake() {
    auto flame = [this](const char* name) -> engine::ParticleSystem* {
        engine::Transform* t = transform().find(name);
        return t ? t->gameObject().getComponent<engine::ParticleSystem>() : nullptr;
    };
    LeftFlame = flame("LeftFlame");
    RightFlame = flame("RightFlame");
}
