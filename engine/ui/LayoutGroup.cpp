/*
 * Shared ground for the layout groups: it gathers the children to lay out, keeps the totals per
 * axis and turns offsets into child rects. Subclasses first call calculateLayoutInputHorizontal to
 * refresh the list, then store totals, and later place children through startOffset and
 * setChildAlongAxis. Offsets count from the left and top edges.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The child list isn't copied, since its pointers lead to the other group's children; the next
// horizontal input pass fills it.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {}

RectTransform& LayoutGroup::rectTransform() const {
    auto* rt = RectTransform::of(gameObject());
    if (!rt) rt = gameObject().addComponent<RectTransform>();
    return *rt;
}

// Keeps sibling order, which is the order of placement. Inactive children, those without a
// RectTransform and those opting out take no space.
void LayoutGroup::calculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform& t = transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.child(i)->gameObject();
        if (!child.activeInHierarchy()) continue;
        auto* rt = RectTransform::of(child);
        if (!rt || LayoutUtility::ignoresLayout(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::noteDimensions() {
    glm::vec2 size = rectTransform().rect().size;
    if (size == lastSize_) return;
    // Stored before the callback, so a nested call with the same size returns at once.
    lastSize_ = size;
    onRectTransformDimensionsChange();
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    return axis == 0 ? horizontalFraction(childAlignment_) : verticalFraction(childAlignment_);
}

// Spare space goes before the content by the alignment fraction: 300 available, content 100,
// padding 10 on both sides and 0.5 give 10 + 180 * 0.5 = 100. If the content is too big the
// surplus is negative and it sticks out on both sides at 0.5.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform().rect().size[axis];
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) const {
    setChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

}  // namespace engine::ui
