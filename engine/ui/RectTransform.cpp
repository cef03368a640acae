/*
 * Turns anchors, pivot and anchored position into the transform's local position, and back again
 * when other code has moved the transform. written_ holds the last position accounted for, so a
 * difference from it reveals an outside move, which is adopted before a setter changes anything.
 * Changes that affect size then re-place the rects below and mark the layout root. Lookups of
 * rects and sibling components are cached against the UI parts version.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiDrawVersion.h"
#include <unordered_map>

namespace engine::ui {

// Reading through anchoredPosition() includes a move made directly on the source's transform. The
// cached parts, parent and child rects are not copied, since they belong to the source's object
// and place in the tree.
RectTransform::RectTransform(const RectTransform& other)
    : ComponentT<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchored_(other.anchoredPosition()),
      written_(other.written_),
      placed_(other.placed_) {}

// The rebuilder keeps raw pointers to marked rects, so a dying one has to be taken out.
RectTransform::~RectTransform() { LayoutRebuilder::forget(*this); }

// Hidden screens are most of a game's UI; they are placed and laid out when they show (the
// first time just after they wake), not every frame.
void RectTransform::onEnable() {
    refresh();
    sizeChanged();
}

void RectTransform::onDisable() {
    UiDrawVersion::bump();
    // The group this one was laid out in closes the gap.
    if (RectTransform* p = parentRectTransform(); p && p->gameObject().activeInHierarchy()) LayoutRebuilder::markForRebuild(*p);
}

void RectTransform::onTransformParentChanged() {
    UiDrawVersion::bump();
    if (!gameObject().activeInHierarchy()) return;
    // If the local position still equals written_, the anchored position is kept and the rect
    // moves to match the new parent; otherwise the anchored position is worked out afresh from
    // where the transform is now.
    refresh();
    LayoutRebuilder::markForRebuild(*this);
}

void RectTransform::onTransformChildrenChanged() {
    UiDrawVersion::bump();
    if (gameObject().activeInHierarchy()) LayoutRebuilder::markForRebuild(*this);
}

void RectTransform::sizeChanged() {
    UiDrawVersion::bump();
    LayoutRebuilder::markForRebuild(*this);
}

namespace {
struct Lookup {
    RectTransform* rect = nullptr;
    uint64_t version = 0;
};
std::unordered_map<const GameObject*, Lookup>& lookups() {
    static std::unordered_map<const GameObject*, Lookup> map;
    return map;
}
}  // namespace

RectTransform* RectTransform::of(const GameObject& object) {
    auto& map = lookups();
    const uint64_t now = UiPartsVersion::current();
    auto it = map.find(&object);
    // A null result is cached too, so an object without a rect is searched once per parts version.
    if (it != map.end() && it->second.version == now) return it->second.rect;
    // Entries of long-gone objects pile up only while UI parts keep changing; start afresh.
    if (it == map.end() && map.size() > 8192) map.clear();
    RectTransform* rt = object.getComponent<RectTransform>();
    map[&object] = {rt, now};
    return rt;
}

// The first live component of each kind wins, while sources and controllers are all collected.
// Disabled components are included, so callers test enabled() themselves, and also isDestroyed(),
// as one may go after the list was built.
const RectTransform::Parts& RectTransform::parts() const {
    const uint64_t now = UiPartsVersion::current();
    if (partsSeen_ == now) return parts_;
    partsSeen_ = now;
    Parts& p = parts_;
    p.graphic = nullptr;
    p.mask = nullptr;
    p.group = nullptr;
    p.canvas = nullptr;
    p.element = nullptr;
    p.sources.clear();
    p.controllers.clear();
    for (const auto& c : gameObject().components()) {
        if (c->isDestroyed()) continue;
        Component* raw = c.get();
        if (!p.graphic) p.graphic = dynamic_cast<Graphic*>(raw);
        if (!p.mask) p.mask = dynamic_cast<Mask*>(raw);
        if (!p.group) p.group = dynamic_cast<CanvasGroup*>(raw);
        if (!p.canvas) p.canvas = dynamic_cast<Canvas*>(raw);
        if (!p.element) p.element = dynamic_cast<LayoutElement*>(raw);
        // One component can enter both lists, as a LayoutGroup does.
        if (auto* src = dynamic_cast<LayoutSource*>(raw)) p.sources.emplace_back(src, raw);
        if (auto* lc = dynamic_cast<LayoutController*>(raw)) p.controllers.emplace_back(lc, raw);
    }
    return parts_;
}

RectTransform* RectTransform::childRect(size_t index) const {
    const Transform* child = transform().child(index);
    if (!child) return nullptr;
    // A child object replaced by another at the same address keeps its slot only when neither
    // carries a rect: making or destroying one moves the UI parts version.
    const uint64_t now = UiPartsVersion::current();
    if (childRectsSeen_ != now) {
        childRects_.clear();
        childRectsSeen_ = now;
    }
    if (index >= childRects_.size()) childRects_.resize(transform().childCount());
    auto& slot = childRects_[index];
    // Comparing the transform catches reordering: after A and B swap, slot 0 still holds A, so B
    // is looked up.
    if (slot.first != child) slot = {child, of(child->gameObject())};
    return slot.second;
}

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* p = transform().parent();
    const uint64_t now = UiPartsVersion::current();
    // The pointer catches a new parent, the version a rect added to or removed from the same one.
    if (p == parentSeen_ && parentSeenVersion_ == now) return parentRect_;
    parentSeen_ = p;
    parentSeenVersion_ = now;
    parentRect_ = p ? of(p->gameObject()) : nullptr;
    return parentRect_;
}

glm::vec2 RectTransform::parentSize() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect().size : glm::vec2(0.0f);
}

// Without a parent rect this is empty at the origin, so anchors have no effect and the anchored
// position equals the local x and y.
Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

// The point that anchored_ is measured from: the pivot's fraction of the way between the two
// anchors. With parent x from -100 to 100, anchors 0 and 0.5 and pivot 0.5, lo is -100, hi is 0
// and the result is -50.
glm::vec2 RectTransform::localPivotPositionFor(const Rect& p) const {
    glm::vec2 lo = p.min + p.size * anchorMin_;
    glm::vec2 hi = p.min + p.size * anchorMax_;
    return lo + (hi - lo) * pivot_;
}

// Run this before changing anchors or pivot, or an outside move would be converted with the new
// values. With the reference point at x -50, a transform moved to -20 gives an anchored x of 30.
void RectTransform::adoptTransformChange() const {
    glm::vec3 lp = transform().localPosition();
    // A rect added to an object that already sits somewhere keeps that place.
    if (!placed_) {
        placed_ = true;
        // Any value other than lp works: it makes the test below take the current position as an
        // outside move.
        written_ = lp + glm::vec3(1.0f);
    }
    if (lp == written_) return;
    anchored_ = glm::vec2(lp) - localPivotPositionFor(parentRect());
    written_ = lp;
}

void RectTransform::place() {
    glm::vec3 lp = transform().localPosition();
    glm::vec2 xy = localPivotPositionFor(parentRect()) + anchored_;
    // Anchoring is flat, so the transform keeps its own z.
    glm::vec3 want{xy, lp.z};
    written_ = want;
    placed_ = true;
    if (lp != want) {
        transform().setLocalPosition(want);
        UiDrawVersion::bump();
    }
}

void RectTransform::placeChildren() {
    Transform& t = transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        const GameObject& object = t.child(i)->gameObject();
        // Skipped ones are placed by their own onEnable when they show.
        if (!object.activeSelf()) continue;
        if (auto* child = of(object)) {
            child->adoptTransformChange();
            child->place();
            // Goes down even if the child did not move, because a stretched child can change size
            // while its pivot stays put.
            child->placeChildren();
        }
    }
}

void RectTransform::refresh() {
    adoptTransformChange();
    place();
    placeChildren();
}

glm::vec2 RectTransform::anchoredPosition() const {
    adoptTransformChange();
    return anchored_;
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    adoptTransformChange();
    return {anchored_, transform().localPosition().z};
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
    adoptTransformChange();
    // The same value is not enough to stop: the parent's rect may have changed since the last
    // placement, moving the reference point.
    if (p == anchored_ && transform().localPosition() == written_) {
        glm::vec2 want = localPivotPositionFor(parentRect()) + anchored_;
        if (glm::vec2(written_) == want) return;
    }
    anchored_ = p;
    ++version_;
    place();
}

void RectTransform::setAnchoredPosition3D(glm::vec3 p) {
    setAnchoredPosition(glm::vec2(p));
    glm::vec3 lp = transform().localPosition();
    lp.z = p.z;
    // Recording the new z keeps it from looking like an outside move later.
    written_ = lp;
    if (lp == transform().localPosition()) return;
    transform().setLocalPosition(lp);
    UiDrawVersion::bump();
}

void RectTransform::setAnchorMin(glm::vec2 v) { setAnchors(v, anchorMax_); }
void RectTransform::setAnchorMax(glm::vec2 v) { setAnchors(anchorMin_, v); }

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    adoptTransformChange();
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    ++version_;
    place();
    placeChildren();
    sizeChanged();
}

// The anchored position stays, so the rect shifts around it: with size delta 100 and anchored x 0,
// going from pivot 0 to 1 takes offsetMin from 0 to -100.
void RectTransform::setPivot(glm::vec2 v) {
    adoptTransformChange();
    if (v == pivot_) return;
    pivot_ = v;
    ++version_;
    place();
    placeChildren();
    sizeChanged();
}

void RectTransform::setSizeDelta(glm::vec2 s) {
    adoptTransformChange();
    if (s == sizeDelta_) return;
    sizeDelta_ = s;
    ++version_;
    // No place() for this rect: its pivot position does not depend on its size delta.
    placeChildren();
    sizeChanged();
}

// With anchored x 10, size delta 100 and pivot 0.5, offsetMin is -40 and offsetMax is 60.
glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// Moves the low corner and holds offsetMax. From -40 and 60 with pivot 0.5, setting -60 gives
// offset -20, size delta 120 and anchored 0, so the high side stays at 60. Both values are read
// before sizeDelta_ changes, as offsetMin depends on it.
void RectTransform::setOffsetMin(glm::vec2 v) {
    glm::vec2 offset = v - offsetMin();
    glm::vec2 anchored = anchoredPosition();
    sizeDelta_ -= offset;
    setAnchoredPosition(anchored + offset * (glm::vec2(1.0f) - pivot_));
    placeChildren();
    sizeChanged();
}

void RectTransform::setOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - offsetMax();
    glm::vec2 anchored = anchoredPosition();
    sizeDelta_ += offset;
    setAnchoredPosition(anchored + offset * pivot_);
    placeChildren();
    sizeChanged();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int a = int(axis);
    glm::vec2 s = sizeDelta_;
    // The size delta is what the size adds to the anchor span: size 130 in a parent of 200 with
    // anchors 0 and 0.5 gives 30.
    s[a] = size - parentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
    setSizeDelta(s);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float anchor = far ? 1.0f : 0.0f;
    adoptTransformChange();
    // From the far edge the offset is negative: right edge, inset 10, size 50 and pivot 0.5 give
    // -35, so the rect spans -60 to -10 from that edge.
    const float anchored = far ? -inset - size * (1.0f - pivot_[a]) : inset + size * pivot_[a];
    // Layout passes set every child again: one already there costs nothing.
    if (anchorMin_[a] == anchor && anchorMax_[a] == anchor && sizeDelta_[a] == size && anchored_[a] == anchored) return;
    const bool resized = anchorMin_[a] != anchor || anchorMax_[a] != anchor || sizeDelta_[a] != size;
    anchorMin_[a] = anchor;
    anchorMax_[a] = anchor;
    sizeDelta_[a] = size;
    anchored_[a] = anchored;
    ++version_;
    place();
    // After a move alone the children's local positions still hold.
    if (!resized) return;
    placeChildren();
    sizeChanged();
}

// Order: bottom-left, top-left, top-right, bottom-right in the rect's own space.
void RectTransform::worldCorners(glm::vec3 out[4]) const {
    Rect r = rect();
    const glm::mat4& m = transform().localToWorldMatrix();
    glm::vec2 lo = r.min, hi = r.max();
    out[0] = glm::vec3(m * glm::vec4(lo.x, lo.y, 0, 1));
    out[1] = glm::vec3(m * glm::vec4(lo.x, hi.y, 0, 1));
    out[2] = glm::vec3(m * glm::vec4(hi.x, hi.y, 0, 1));
    out[3] = glm::vec3(m * glm::vec4(hi.x, lo.y, 0, 1));
}

// The upright box around the corners, so a square of 100 turned by 45 degrees gives about 141 each
// way.
Rect RectTransform::worldRect() const {
    glm::vec3 c[4];
    worldCorners(c);
    glm::vec2 lo{c[0]}, hi{c[0]};
    for (const auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::fromMinMax(lo, hi);
}

glm::vec2 RectTransform::screenPointToLocal(glm::vec2 screenPoint) const {
    return glm::vec2(transform().inverseTransformPoint(glm::vec3(screenPoint, transform().position().z)));
}

bool RectTransform::containsScreenPoint(glm::vec2 screenPoint) const {
    // Testing in local space follows rotation and scale, where worldRect() would also take in the
    // empty corners.
    return rect().contains(screenPointToLocal(screenPoint));
}

RectTransform* RectTransform::createChild(GameObject& parent, std::string name, glm::vec2 anchor,
                                          glm::vec2 anchoredPosition, glm::vec2 size) {
    auto* rt = GameObject::create(std::move(name), &parent.transform())->addComponent<RectTransform>();
    // Both anchors at one point make the size delta the size itself, whatever the parent's size.
    rt->setAnchors(anchor, anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(anchoredPosition);
    return rt;
}

}  // namespace engine::ui
