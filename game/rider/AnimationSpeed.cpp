/*
 * Remembers a base speed for each clip so that playback can be paused, slowed and restored.
 * start() records one entry per clip and adds this object to AnimationSpeedController's pause
 * list, which onDestroy must leave so that no dangling pointer remains. The other methods write
 * prevSpeed back or scale it by GameData::TutorialSpeed.
 */
#include "game/rider/AnimationSpeed.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/profile/GameData.h"
#include "game/rider/AnimationSpeedController.h"

engine::Animation* AnimationSpeed::Anim() {
    if (!m_Animation) m_Animation = gameObject().getComponent<engine::Animation>();
    return m_Animation;
}

engine::AnimationState* AnimationSpeed::State(const InternalAnimationStates& s) {
    engine::Animation* anim = Anim();
    // Entries hold a clip index, so the state is looked up on each use; an index past the clip
    // count gives null.
    return anim && s.state < anim->clipCount() ? &anim->stateAt(s.state) : nullptr;
}

void AnimationSpeed::start() {
    if (engine::Animation* anim = Anim()) {
        animationStates.reserve(anim->clipCount());
        for (size_t i = 0; i < anim->clipCount(); ++i) animationStates.push_back(InternalAnimationStates{false, 0.0f, i, 0.0f});
    }
    AnimationSpeedController::AnimationPauseList.push_back(this);
}

void AnimationSpeed::onDestroy() {
    auto& list = AnimationSpeedController::AnimationPauseList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void AnimationSpeed::PauseAnimations() {
    for (InternalAnimationStates& s : animationStates) {
        // A second pause would otherwise read the 0 set by the first and keep it as the base
        // speed.
        if (s.animationPaused) continue;
        s.animationPaused = true;
        engine::AnimationState* state = State(s);
        if (!state) continue;
        // During a tutorial slow-down prevSpeed already holds the base speed; the slowed one
        // must not replace it.
        if (GameData::TutorialSpeed == 1.0f) s.prevSpeed = state->speed();
        state->setSpeed(0.0f);
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (InternalAnimationStates& s : animationStates) {
        if (!s.animationPaused) continue;
        s.animationPaused = false;
        if (engine::AnimationState* state = State(s)) state->setSpeed(s.prevSpeed);
    }
}

void AnimationSpeed::SlowMoAnimations(float multiplier) {
    for (InternalAnimationStates& s : animationStates) {
        s.prevSpeed = multiplier;
        engine::AnimationState* state = State(s);
        // A paused clip only takes the new base speed, which ResumeAnimations applies later; a
        // clip standing at 0 stays stopped.
        if (state && !s.animationPaused && state->speed() != 0.0f) state->setSpeed(s.prevSpeed);
    }
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (InternalAnimationStates& s : animationStates) {
        engine::AnimationState* state = State(s);
        if (!state) continue;
        // Zero means no base speed is recorded yet, so the clip's current speed is adopted.
        if (s.prevSpeed != 0.0f) state->setSpeed(s.prevSpeed);
        else s.prevSpeed = state->speed();
    }
}

// Scales the base rather than the current speed, so repeated calls do not compound: base 1.2 at
// 0.5 gives 0.6 every time.
void AnimationSpeed::UpdateTutorialSpeed() {
    for (InternalAnimationStates& s : animationStates)
        if (engine::AnimationState* state = State(s)) state->setSpeed(s.prevSpeed * GameData::TutorialSpeed);
}

void AnimationSpeed::RegisterTemplateType() {
    engine::TemplateRegistry::registerComponent("AnimationSpeed", [](engine::GameObject& o, const nlohmann::json& j) {
        for (const auto& [key, value] : j.items())
            if (key != "type") return engine::Status::failure("unknown field '" + key + "'");
        o.addComponent<AnimationSpeed>();
        return engine::success();
    });
}
