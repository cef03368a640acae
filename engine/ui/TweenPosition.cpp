/*
 * Moves an object in a straight line from where it stands at begin() to a target, in world or
 * local space.
 */
#include "engine/ui/TweenPosition.h"

namespace engine::ui {

TweenPosition* TweenPosition::begin(GameObject& object, float duration, glm::vec3 position, bool worldSpace) {
    auto* t = obtain<TweenPosition>(object, duration);
    // Set before value() is read, which uses it to pick the space that from is measured in.
    t->worldSpace = worldSpace;
    t->from = t->value();
    t->to = position;
    t->play();
    return t;
}

glm::vec3 TweenPosition::value() const { return worldSpace ? transform().position() : transform().localPosition(); }

void TweenPosition::setValue(glm::vec3 v) {
    if (worldSpace) transform().setPosition(v);
    else transform().setLocalPosition(v);
}

void TweenPosition::onUpdate(float factor, bool) { setValue(from + (to - from) * factor); }

}  // namespace engine::ui
