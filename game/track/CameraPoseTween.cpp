/*
 * Moves an object from its present pose to a target with a cubic ease-out, advanced in update
 * until the time is up. Begin reuses the object's tween, so a second call replaces the first move.
 */
#include "game/track/CameraPoseTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

CameraPoseTween* CameraPoseTween::Begin(engine::GameObject& object, const glm::vec3& position, const glm::quat& rotation,
                                        float duration) {
    CameraPoseTween* tween = object.getComponent<CameraPoseTween>();
    if (!tween) tween = object.addComponent<CameraPoseTween>();
    engine::Transform& t = object.transform();
    tween->fromPosition = t.position();
    tween->fromRotation = t.rotation();
    tween->toPosition = position;
    tween->toRotation = rotation;
    tween->duration = duration;
    tween->elapsed = 0.0f;
    // False for a duration of 0, which also keeps update from dividing by it.
    tween->running = duration > 0.0f;
    if (!tween->running) {
        t.setPosition(position);
        t.setRotation(rotation);
    }
    return tween;
}

// Quick at first and slow at the end: t = 0.5 gives 1 - 0.125 = 0.875.
float CameraPoseTween::EaseOut(float t) {
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

void CameraPoseTween::update() {
    if (!running) return;
    // Menu moves run on real time so they still finish while the game is paused.
    elapsed += engine::Time::unscaledDeltaTime();
    const float f = EaseOut(elapsed / duration);
    engine::Transform& t = transform();
    t.setPosition(fromPosition + (toPosition - fromPosition) * f);
    t.setRotation(glm::slerp(fromRotation, toRotation, f));
    // Tested after the pose is set: an elapsed time past the duration is clamped to f = 1, so the
    // last frame lands on the target.
    if (elapsed >= duration) running = false;
}
