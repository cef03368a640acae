#pragma once
// Put on an animated scene object (in the scene or a template) so its keyframe clips pause,
// slow down and speed up with the game: the pause state, the rider's slow motion and the
// tutorial's slow-down. AnimationSpeedController drives every registered one once a frame.
//
// Template JSON: { "type": "AnimationSpeed" } on an object that carries an Animation.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

class AnimationSpeed : public engine::ComponentT<AnimationSpeed> {
public:
    struct InternalAnimationStates {
        bool animationPaused = false;
        float animationSpeed = 0.0f;  // kept for the data's shape; nothing reads it
        size_t state = 0;             // index of the clip's state in the Animation
        float prevSpeed = 0.0f;       // the speed to return to
    };

    engine::Animation* m_Animation = nullptr;  // looked up on first use
    std::vector<InternalAnimationStates> animationStates;

    AnimationSpeed() = default;
    // A copy registers its own states when it starts.
    AnimationSpeed(const AnimationSpeed&) : engine::ComponentT<AnimationSpeed>() {}

    void SlowMoAnimations(float multiplier);
    void PauseAnimations();
    void ResumeAnimations();
    void UpdateTutorialSpeed();
    void UpdateNormalSpeed();

    static void RegisterTemplateType();

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Animation* Anim();
    engine::AnimationState* State(const InternalAnimationStates& s);
};
