/*
 * Blends all four channels of the object's Graphic colour by one eased factor, from its colour at
 * begin() to the target.
 */
#include "engine/ui/TweenColor.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

TweenColor* TweenColor::begin(GameObject& object, float duration, glm::vec4 color) {
    auto* t = obtain<TweenColor>(object, duration);
    t->from = t->value();
    t->to = color;
    t->play();
    return t;
}

glm::vec4 TweenColor::value() const {
    auto* g = gameObject().getComponent<Graphic>();
    return g ? g->color() : glm::vec4(1.0f);
}

void TweenColor::setValue(glm::vec4 c) {
    // Without a Graphic nothing is written, but the tween still runs and finishes.
    if (auto* g = gameObject().getComponent<Graphic>()) g->setColor(c);
}

void TweenColor::onUpdate(float factor, bool) { setValue(from + (to - from) * factor); }

}  // namespace engine::ui
