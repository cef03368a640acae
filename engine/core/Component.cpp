/*
 * Switches a component on or off, passing the change to its owner's hooks, and hands routine calls
 * to the engine's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The flag is already stored here, so a component switched on an inactive object keeps the
    // setting although no hook runs.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (enabled)
        owner_->deliverEnable(*this);
    else
        owner_->deliverDisable(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) {
        Log::warning("Routine couldn't be started on '" + (owner_ ? owner_->name() : std::string("?")) +
                     "': the object is inactive");
        return {};
    }
    return Engine::get().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    if (handle.valid()) Engine::get().routines().stop(handle);
}

void Component::stopAllRoutines() { Engine::get().routines().stopAll(*this); }

// The invalid handle that a refused startRoutine returns reads as not running, without asking the
// scheduler.
bool Component::isRoutineRunning(RoutineHandle handle) const {
    return handle.valid() && Engine::get().routines().isRunning(handle);
}

}  // namespace engine
