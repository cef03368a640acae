/*
 * Moves and scales a coin along a straight line in a routine, then destroys its object. StartAnim
 * stores the path and sets the first pose before it starts Fly, which reads those fields again
 * each frame.
 */
#include "game/track/AnimateCoin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/profile/GameData.h"

void AnimateCoin::StartAnim(const glm::vec3& start, const glm::vec3& end, const glm::vec3& fromScale,
                            const glm::vec3& toScale, float animSpeed) {
    startPos = start;
    endPos = end;
    startScale = fromScale;
    endScale = toScale;
    speed = animSpeed;
    transform().setPosition(startPos);
    transform().setLocalScale(startScale);
    startRoutine(Fly());
}

engine::Routine AnimateCoin::Fly() {
    float timer = 0.0f;
    while (timer < 1.0f) {
        const float f = std::clamp(timer * speed, 0.0f, 1.0f);
        transform().setPosition(startPos + (endPos - startPos) * f);
        transform().setLocalScale(startScale + (endScale - startScale) * f);
        // Timed by the run's own delta: while that is 0 the coin hangs in place and is not
        // destroyed.
        timer += GameData::deltaTime;
        co_await engine::NextFrame{};
    }
    engine::GameObject::destroy(&gameObject());
}
