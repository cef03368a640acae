/*
 * Turns a press or drag into a position from 0 to 1 along the slider's axis, then into a value,
 * and shows that value by moving the anchors of the fill and handle. Value changes go through one
 * private setter, which clamps, rounds, redraws and then may tell listeners. A copied slider finds
 * its own fill and handle when it wakes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The copied pointers still name the source's parts, so the paths are recorded here for awake to
// follow. Listeners of onValueChanged are not copied.
Slider::Slider(const Slider& other)
    : Selectable(other),
      min_(other.min_),
      max_(other.max_),
      value_(other.value_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      fill_(other.fill_),
      handle_(other.handle_),
      fillPath_(SubtreePath::captureComponent(other.gameObject(), other.fill_)),
      handlePath_(SubtreePath::captureComponent(other.gameObject(), other.handle_)),
      fillName_(other.fillName_),
      handleName_(other.handleName_) {}

void Slider::awake() {
    Selectable::awake();
    if (fillPath_) fill_ = SubtreePath::resolveComponent(gameObject(), fillPath_, fill_);
    if (handlePath_) handle_ = SubtreePath::resolveComponent(gameObject(), handlePath_, handle_);
    fillPath_.reset();
    handlePath_.reset();
    // Names are only tried for a part that no pointer supplies, so a rect set directly wins.
    if (!fill_ && !fillName_.empty()) fill_ = SubtreePath::named<RectTransform>(gameObject(), fillName_, "fill rect");
    if (!handle_ && !handleName_.empty()) handle_ = SubtreePath::named<RectTransform>(gameObject(), handleName_, "handle rect");
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    set(value_, true);
    // set returns early when the value stays the same, yet its place moves: 0.5 is halfway in 0 to
    // 1 but a twentieth in 0 to 10.
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
    updateVisuals();
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::set(float v, bool notify) {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN would pass through std::clamp and compare unequal to the old value, so it is replaced
    // first.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    // Redrawn before the event, so listeners find the rects already at the new value.
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    // Holds for a reversed range too: minimum 10, maximum 0 and value 2.5 give -7.5 / -10 = 0.75.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::updateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (fill_ && !fill_->isDestroyed()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed()) lo[a] = 1.0f - n;
        else hi[a] = n;
        fill_->setAnchors(lo, hi);
    }
    if (handle_ && !handle_->isDestroyed()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle_->setAnchors(lo, hi);
    }
}

void Slider::setFromPointer(glm::vec2 screenPoint) {
    // The area the value runs across: the handle's or the fill's container, else the slider.
    RectTransform* area = nullptr;
    if (handle_ && !handle_->isDestroyed()) area = handle_->parentRectTransform();
    if (!area && fill_ && !fill_->isDestroyed()) area = fill_->parentRectTransform();
    if (!area) area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    Rect r = area->rect();
    int a = axis();
    if (r.size[a] <= 0) return;
    float n = (area->screenPointToLocal(screenPoint)[a] - r.min[a]) / r.size[a];
    setNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (!isInteractable() || e.button != 0) return;
    setFromPointer(e.position);
}

void Slider::onDrag(const PointerEventData& e) {
    if (!isInteractable() || e.button != 0) return;
    setFromPointer(e.position);
}

}  // namespace engine::ui
