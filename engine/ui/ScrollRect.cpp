/*
 * Moves a content rect inside a viewport from drags, wheel steps, inertia and direct sets, and
 * reports the movement. Pointer handlers place the content at once, while lateUpdate runs the
 * spring and the inertia, measures the drag speed and raises onValueChanged. Both sides share
 * bounds, which measures content and view in the view's local space, and offsetFor, which gives
 * the correction that brings the content back within its limits. velocity_ links the two phases:
 * lateUpdate builds it up during a drag and spends it after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// How far content follows a finger dragging it past the end: less and less, never more
// than the view's size.
float rubberDelta(float over, float viewSize) {
    // Avoids dividing by zero for a collapsed view.
    if (viewSize <= 0) return 0;
    // Keeps the sign of over and approaches viewSize without reaching it: 100 past the end of a
    // 200 view gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target; speed carries over between frames.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}
}  // namespace

// Drag state, velocity and the listeners of onValueChanged are not copied. The two paths are
// captured relative to the source object, so awake can look up the matching rects below the copy.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      content_(o.content_),
      viewport_(o.viewport_),
      horizontal_(o.horizontal_),
      vertical_(o.vertical_),
      movement_(o.movement_),
      elasticity_(o.elasticity_),
      inertia_(o.inertia_),
      deceleration_(o.deceleration_),
      scrollSensitivity_(o.scrollSensitivity_),
      contentPath_(SubtreePath::captureComponent(o.gameObject(), o.content_)),
      viewportPath_(SubtreePath::captureComponent(o.gameObject(), o.viewport_)),
      contentName_(o.contentName_),
      viewportName_(o.viewportName_) {}

void ScrollRect::awake() {
    if (contentPath_) content_ = SubtreePath::resolveComponent(gameObject(), contentPath_, content_);
    if (viewportPath_) viewport_ = SubtreePath::resolveComponent(gameObject(), viewportPath_, viewport_);
    contentPath_.reset();
    viewportPath_.reset();
    // The configured path is a fallback: a rect set directly, or resolved just above, wins.
    if (!content_ && !contentName_.empty()) content_ = SubtreePath::named<RectTransform>(gameObject(), contentName_, "content");
    if (!viewport_ && !viewportName_.empty()) viewport_ = SubtreePath::named<RectTransform>(gameObject(), viewportName_, "viewport");
}

RectTransform* ScrollRect::viewport() const {
    if (viewport_ && !viewport_->isDestroyed()) return viewport_;
    // Can still be null when the object has no rect transform, so callers test the result.
    return gameObject().getComponent<RectTransform>();
}

glm::vec2 ScrollRect::contentPosition() const { return content_ ? content_->anchoredPosition() : glm::vec2(0.0f); }

void ScrollRect::setContentPosition(glm::vec2 p) {
    if (!content_) return;
    glm::vec2 cur = content_->anchoredPosition();
    // A locked axis keeps its present value, so callers may pass a full position without checking
    // the axes.
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p != cur) content_->setAnchoredPosition(p);
}

ScrollRect::Bounds ScrollRect::bounds() const {
    Bounds b;
    RectTransform* view = viewport();
    if (!view || !content_ || content_->isDestroyed()) return b;
    b.view = view->rect();
    glm::vec3 corners[4];
    content_->worldCorners(corners);
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const auto& c : corners) {
        // Going through world space accounts for any scale or rotation between content and view.
        glm::vec2 p{view->transform().inverseTransformPoint(c)};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    b.content = Rect::fromMinMax(lo, hi);
    // Content smaller than the view behaves as if it filled it, anchored at its pivot.
    glm::vec2 excess = b.view.size - b.content.size;
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // With a view 100 high, content 60 high and pivot y 1, the missing 40 is added below,
            // so the top edge stays where it is.
            b.content.min[a] -= excess[a] * content_->pivot()[a];
            b.content.size[a] = b.view.size[a];
        }
    return b;
}

glm::vec2 ScrollRect::offsetFor(const Bounds& b, glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movement_ == MovementType::Unrestricted) return offset;
    glm::vec2 lo = b.content.min + delta, hi = b.content.max() + delta;
    if (horizontal_) {
        // A negative minOffset means a gap at the left, a positive maxOffset a gap at the right.
        // View 0 to 100 with content 0 to 300 moved by 20 gives minOffset -20, which undoes the
        // move. The 0.001 margin keeps rounding noise from starting the spring.
        float minOffset = b.view.min.x - lo.x, maxOffset = b.view.max().x - hi.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = b.view.min.y - lo.y, maxOffset = b.view.max().y - hi.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::normalizedPosition(int axis) const {
    Bounds b = bounds();
    float hidden = b.content.size[axis] - b.view.size[axis];
    // Nothing is hidden, so there is no ratio to take and the answer is one end or the other.
    if (hidden <= 0) return b.view.min[axis] > b.content.min[axis] ? 1.0f : 0.0f;
    return (b.view.min[axis] - b.content.min[axis]) / hidden;
}

glm::vec2 ScrollRect::normalizedPosition() const { return {normalizedPosition(0), normalizedPosition(1)}; }

void ScrollRect::setNormalizedPosition(glm::vec2 p, bool notify) {
    // The first axis is set silently so that listeners hear once, after both axes are in place.
    setNormalizedPosition(p.x, 0, false);
    setNormalizedPosition(p.y, 1, notify);
}

void ScrollRect::setNormalizedPosition(float value, int axis, bool notify) {
    if (!content_ || std::isnan(value)) return;
    Bounds b = bounds();
    float hidden = b.content.size[axis] - b.view.size[axis];
    // Solves the ratio in normalizedPosition for the content's lower edge: value 0.75 with 200
    // hidden puts it 150 below the view's. The value is not clamped here.
    float wantMin = b.view.min[axis] - value * hidden;
    glm::vec2 pos = content_->anchoredPosition();
    float moved = wantMin - b.content.min[axis];
    if (std::fabs(moved) > 0.0001f) {
        pos[axis] += moved;
        content_->setAnchoredPosition(pos);
        velocity_[axis] = 0;
    }
    if (notify) onValueChanged.invoke(normalizedPosition());
    // The next frame must not report this move again (a set without notify stays silent).
    previousPosition_ = content_->anchoredPosition();
    hasPrevious_ = true;
}

void ScrollRect::onBeginDrag(const PointerEventData& e) {
    if (e.button != 0 || !content_ || !isActiveAndEnabled()) return;
    RectTransform* view = viewport();
    if (!view) return;
    velocity_ = glm::vec2(0.0f);
    // From where the finger went down, so the list stays under it past the drag threshold.
    dragStartCursor_ = view->screenPointToLocal(e.pressPosition);
    dragStartContent_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(const PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !content_) return;
    RectTransform* view = viewport();
    if (!view) return;
    glm::vec2 cursor = view->screenPointToLocal(e.position);
    // Measured from the start of the drag rather than from the last event, so the resistance
    // applied below does not build up.
    glm::vec2 pos = dragStartContent_ + (cursor - dragStartCursor_);
    Bounds b = bounds();
    glm::vec2 offset = offsetFor(b, pos - content_->anchoredPosition());
    pos += offset;
    if (movement_ == MovementType::Elastic) {
        // pos is at the edge by now; this gives back the damped part of the pull. Dragged 100 past
        // the end of a 200 view, offset is -100 and the content rests about 43 past it.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) pos[a] -= rubberDelta(offset[a], b.view.size[a]);
    }
    setContentPosition(pos);
}

// velocity_ is left alone, so the speed measured during the drag carries on as inertia.
void ScrollRect::onEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(glm::vec2 delta) {
    if (!content_ || dragging_ || !isActiveAndEnabled()) return;
    // Wheel up shows what lies above: the content moves down. A vertical-only list takes a
    // sideways wheel as vertical too.
    glm::vec2 d = delta;
    if (vertical_ && !horizontal_ && d.y == 0) d.y = d.x;
    glm::vec2 move{horizontal_ ? -d.x : 0.0f, vertical_ ? -d.y : 0.0f};
    glm::vec2 pos = content_->anchoredPosition() + move * scrollSensitivity_;
    // The wheel stops at the ends instead of stretching past them.
    if (movement_ != MovementType::Unrestricted) pos += offsetFor(bounds(), pos - content_->anchoredPosition());
    // Ends any glide still running, which would otherwise carry on from the new position.
    velocity_ = glm::vec2(0.0f);
    setContentPosition(pos);
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::lateUpdate() {
    if (!content_ || content_->isDestroyed()) return;
    float dt = Time::unscaledDeltaTime();
    Bounds b = bounds();
    glm::vec2 offset = offsetFor(b, glm::vec2(0.0f));
    glm::vec2 current = content_->anchoredPosition();
    // dt is a divisor further down, so a frame without elapsed time moves nothing.
    if (!dragging_ && dt > 0 && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 pos = current;
        for (int a = 0; a < 2; ++a) {
            if (movement_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                pos[a] = smoothDamp(pos[a], pos[a] + offset[a], speed, elasticity_, dt);
                // Cutting off small speeds lets the motion come to rest instead of creeping on for
                // many frames.
                if (std::fabs(speed) < 1.0f) speed = 0;
                velocity_[a] = speed;
            } else if (inertia_) {
                // Raising to dt makes the slowdown independent of frame rate: at 0.135 a speed of
                // 1000 falls to 135 after one second, however many frames that took.
                velocity_[a] *= std::pow(deceleration_, dt);
                if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0;
                pos[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // b was measured before the move, so the move is passed as the delta.
        if (movement_ == MovementType::Clamped) pos += offsetFor(b, pos - current);
        setContentPosition(pos);
    }
    if (dragging_ && inertia_ && dt > 0 && hasPrevious_) {
        glm::vec2 fresh = (content_->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the newest speed: dt 0.02 takes 20 percent of the difference. A finger
        // that rests before release thus loses its speed, and the cap at 1 stops a long frame from
        // overshooting.
        velocity_ += (fresh - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    glm::vec2 now = content_->anchoredPosition();
    // Comparing positions once a frame also catches moves made by drags and the wheel, which raise
    // no event themselves.
    if (hasPrevious_ && now != previousPosition_) onValueChanged.invoke(normalizedPosition());
    previousPosition_ = now;
    hasPrevious_ = true;
}

}  // namespace engine::ui
