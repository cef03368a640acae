/*
 * At start the objects found by path join those already listed, all are hidden and the current one
 * is shown. Each update past the wait then hides the current object and shows the next.
 */
#include "game/ui/FlashSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void FlashSprite::start() {
    for (const std::string& path : objectPaths)
        if (engine::Transform* t = transform().find(path)) ButtonsToFlashBetween.push_back(&t->gameObject());
    for (engine::GameObject* o : ButtonsToFlashBetween)
        if (o) o->setActive(false);
    if (!ButtonsToFlashBetween.empty() && ButtonsToFlashBetween[currentFrame]) ButtonsToFlashBetween[currentFrame]->setActive(true);
}

void FlashSprite::update() {
    if (ButtonsToFlashBetween.empty()) return;
    const float now = static_cast<float>(engine::Time::time());
    if (now - timeSinceFlash <= TimeBetweenFlashes) return;
    timeSinceFlash = now;
    if (engine::GameObject* o = ButtonsToFlashBetween[currentFrame]) o->setActive(false);
    // Wraps round to the first: with 3 objects the index runs 0, 1, 2, 0.
    currentFrame = (currentFrame + 1) % static_cast<int32_t>(ButtonsToFlashBetween.size());
    if (engine::GameObject* o = ButtonsToFlashBetween[currentFrame]) o->setActive(true);
}
