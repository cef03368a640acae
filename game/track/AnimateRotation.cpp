/*
 * Adds to a fraction each frame and blends the local Euler angles by it.
 */
#include "game/track/AnimateRotation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AnimateRotation::update() {
    // Also keeps the division below from dividing by 0.
    if (timeToRotate == 0.0f) return;
    if (currentTime < 1.0f) {
        currentTime += engine::Time::deltaTime() / timeToRotate;
        const float f = std::clamp(currentTime, 0.0f, 1.0f);
        transform().setLocalEulerAngles(startRotation + (endRotation - startRotation) * f);
    }
    // The end pose set above stays for this frame; the next starts again from 0.
    if (currentTime >= 1.0f && looping) currentTime = 0.0f;
}
