/*
 * Turns the game clock into a triangle wave and sets the scale from it, so bouncers with equal
 * `time` pulse in step.
 */
#include "game/ui/ScaleBouncer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScaleBouncer::start() { thisTrans = &transform(); }

void ScaleBouncer::update() {
    if (!thisTrans) return;
    const float a = static_cast<float>(engine::Time::time()) / time;
    // With time 2 at second 7, a is 3.5, r is 1.5 and currentTime is 0.5, on the way back to
    // minScale.
    const float r = std::clamp(a - 2.0f * std::floor(a / 2.0f), 0.0f, 2.0f);
    currentTime = 1.0f - std::fabs(r - 1.0f);
    thisTrans->setLocalScale(minScale + (maxScale - minScale) * std::clamp(currentTime, 0.0f, 1.0f));
}
