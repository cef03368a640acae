/*
 * Keeps the running animations in a dense list where each entry knows its own slot, which makes
 * adding and removing constant-time. The first entry joins the system to the engine's frame, and
 * removing the last one takes it out again.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::get() {
    static AnimationSystem* system = new AnimationSystem();
    return *system;
}

void AnimationSystem::add(Animation& a) {
    if (a.listIndex_ < animations_.size() && animations_[a.listIndex_] == &a) return;
    if (animations_.empty()) {
        animations_.reserve(256);
        Engine::get().addSystem(this, kOrder);
    }
    a.listIndex_ = animations_.size();
    animations_.push_back(&a);
}

void AnimationSystem::remove(Animation& a) {
    const size_t i = a.listIndex_;
    if (i < animations_.size() && animations_[i] == &a) {
        animations_[i] = animations_.back();
        // Removal fills the gap with the last entry: taking A out of A, B, C leaves C, B, with C
        // now at slot 0.
        animations_[i]->listIndex_ = i;
        animations_.pop_back();
        if (animations_.empty()) Engine::get().removeSystem(this);
    }
    // Must come last: when a is itself the last entry, the swap above has just written i back into
    // it.
    a.listIndex_ = static_cast<size_t>(-1);
}

void AnimationSystem::afterUpdate() {
    const float dt = Time::deltaTime();
    // By index: an animation's pose may switch objects off, which removes entries.
    for (size_t i = 0; i < animations_.size(); ++i) animations_[i]->advance(dt);
}

void AnimationSystem::onObjectDestroyed(GameObject& object) {
    for (Animation* a : animations_) a->forgetNode(&object.transform());
}

}  // namespace engine
