/*
 * Blends the object's local scale component by component, from its size at begin() to the target,
 * so a restart midway continues from the scale reached so far.
 */
#include "engine/ui/TweenScale.h"

namespace engine::ui {

TweenScale* TweenScale::begin(GameObject& object, float duration, glm::vec3 scale) {
    auto* t = obtain<TweenScale>(object, duration);
    t->from = t->value();
    t->to = scale;
    t->play();
    return t;
}

glm::vec3 TweenScale::value() const { return transform().localScale(); }
void TweenScale::setValue(glm::vec3 v) { transform().setLocalScale(v); }
void TweenScale::onUpdate(float factor, bool) { setValue(from + (to - from) * factor); }

}  // namespace engine::ui
