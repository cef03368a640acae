/*
 * Keeps a packed list of enabled systems, each storing its own index, so joining and leaving take
 * no search.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleSimulation& ParticleSimulation::get() {
    static ParticleSimulation* simulation = new ParticleSimulation();
    return *simulation;
}

void ParticleSimulation::add(ParticleSystem& s) {
    // The index alone could name another system's slot, so the pointer is compared too.
    if (s.listIndex_ < systems_.size() && systems_[s.listIndex_] == &s) return;
    if (systems_.empty()) {
        systems_.reserve(256);
        Engine::get().addSystem(this, kOrder);
    }
    s.listIndex_ = systems_.size();
    systems_.push_back(&s);
}

void ParticleSimulation::remove(ParticleSystem& s) {
    const size_t i = s.listIndex_;
    if (i < systems_.size() && systems_[i] == &s) {
        // The last entry moves into the gap, so the order of systems can change.
        systems_[i] = systems_.back();
        systems_[i]->listIndex_ = i;
        systems_.pop_back();
        if (systems_.empty()) Engine::get().removeSystem(this);
    }
    // This must come last: when s is itself the last entry, the move above has just written i back
    // into it.
    s.listIndex_ = static_cast<size_t>(-1);
}

void ParticleSimulation::afterLateUpdate() {
    const float dt = Time::deltaTime();
    for (ParticleSystem* s : systems_) s->emitter_.simulate(dt, s->transform().localToWorldMatrix());
}

}  // namespace engine
