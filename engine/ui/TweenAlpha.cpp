/*
 * Reads and writes opacity through the object's CanvasGroup, or its Graphic when it has no group;
 * begin() starts from the alpha value() finds there, and updates blend from it to the target.
 */
#include "engine/ui/TweenAlpha.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

TweenAlpha* TweenAlpha::begin(GameObject& object, float duration, float alpha) {
    auto* t = obtain<TweenAlpha>(object, duration);
    t->from = t->value();
    t->to = alpha;
    t->play();
    return t;
}

float TweenAlpha::value() const {
    if (auto* g = gameObject().getComponent<CanvasGroup>()) return g->alpha();
    if (auto* g = gameObject().getComponent<Graphic>()) return g->alpha();
    return 1.0f;
}

void TweenAlpha::setValue(float alpha) {
    // from and to are public and unchecked, so the limit is applied here: 1.5 is written as 1.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (auto* g = gameObject().getComponent<CanvasGroup>()) g->setAlpha(alpha);
    else if (auto* gr = gameObject().getComponent<Graphic>()) gr->setAlpha(alpha);
}

void TweenAlpha::onUpdate(float factor, bool) { setValue(from + (to - from) * factor); }

}  // namespace engine::ui
