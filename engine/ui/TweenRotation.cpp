/*
 * Turns the object's local rotation from its angles at begin() to the target, by quaternion or per
 * axis.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/core/Transform.h"

namespace engine::ui {

TweenRotation* TweenRotation::begin(GameObject& object, float duration, glm::vec3 eulerDegrees) {
    auto* t = obtain<TweenRotation>(object, duration);
    t->from = t->value();
    t->to = eulerDegrees;
    t->play();
    return t;
}

glm::vec3 TweenRotation::value() const { return transform().localEulerAngles(); }
void TweenRotation::setValue(glm::vec3 eulerDegrees) { transform().setLocalEulerAngles(eulerDegrees); }
void TweenRotation::onUpdate(float factor, bool) {
    if (perAxis) {
        setValue(from + (to - from) * factor);
        return;
    }
    // slerp takes the shorter arc: 350 to 10 degrees about one axis turns by 20, where the
    // per-axis blend would sweep 340 the other way.
    glm::quat a = Transform::eulerToQuat(from), b = Transform::eulerToQuat(to);
    transform().setLocalRotation(glm::slerp(a, b, factor));
}

}  // namespace engine::ui
