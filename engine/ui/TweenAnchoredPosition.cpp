/*
 * Blends the anchored position of the object's RectTransform between two points, starting from
 * where it stands when begin() is called.
 */
#include "engine/ui/TweenAnchoredPosition.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

TweenAnchoredPosition* TweenAnchoredPosition::begin(GameObject& object, float duration, glm::vec2 position) {
    auto* t = obtain<TweenAnchoredPosition>(object, duration);
    t->from = t->value();
    t->to = position;
    t->play();
    return t;
}

glm::vec2 TweenAnchoredPosition::value() const {
    auto* rt = gameObject().getComponent<RectTransform>();
    return rt ? rt->anchoredPosition() : glm::vec2(transform().localPosition());
}

void TweenAnchoredPosition::setValue(glm::vec2 v) {
    if (auto* rt = gameObject().getComponent<RectTransform>()) {
        rt->setAnchoredPosition(v);
        return;
    }
    Log::error("TweenAnchoredPosition: '" + gameObject().name() + "' has no RectTransform; nothing moved");
    // Switched off so that the error isn't repeated on each update; isPlaying() then reads false
    // and, unless this was the last step, onFinished isn't raised.
    setEnabled(false);
}

void TweenAnchoredPosition::onUpdate(float factor, bool) { setValue(from + (to - from) * factor); }

}  // namespace engine::ui
