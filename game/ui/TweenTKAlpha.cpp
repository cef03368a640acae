/*
 * Fades a sprite or a label by remembering its colour once and writing it back with a new alpha,
 * which leaves red, green and blue as they were. Both Begin calls end in the one that sets the two
 * ends before it plays.
 */
#include "game/ui/TweenTKAlpha.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TweenTKAlpha::awake() { TakeTargets(); }

void TweenTKAlpha::TakeTargets() {
    // Runs from awake or from Begin, whichever comes first; later calls keep the remembered
    // colour.
    if (taken_) return;
    taken_ = true;
    if ((sprite_ = gameObject().getComponent<engine::ui::Image>()))
        color_ = sprite_->color();
    else if ((text_ = gameObject().getComponent<engine::ui::Text>()))
        color_ = text_->color();
}

TweenTKAlpha* TweenTKAlpha::Begin(engine::GameObject& object, float duration, float alpha) {
    TweenTKAlpha* t = object.getComponent<TweenTKAlpha>();
    if (!t) t = object.addComponent<TweenTKAlpha>();
    // The colour must be read before alpha() is asked for, or the fade would start from the
    // default of 1.
    t->TakeTargets();
    return Begin(object, duration, t->alpha(), alpha);
}

TweenTKAlpha* TweenTKAlpha::Begin(engine::GameObject& object, float duration, float from, float to) {
    TweenTKAlpha* t = obtain<TweenTKAlpha>(object, duration);
    t->TakeTargets();
    t->from = from;
    t->to = to;
    t->play();
    return t;
}

void TweenTKAlpha::setAlpha(float a) {
    color_.a = a;
    if (sprite_) sprite_->setColor(color_);
    if (text_) text_->setColor(color_);
}

// From 1 to 0.2, a factor of 0.5 gives 0.6; the clamp stops at the two ends.
void TweenTKAlpha::onUpdate(float factor, bool) { setAlpha(from + (to - from) * std::clamp(factor, 0.0f, 1.0f)); }
