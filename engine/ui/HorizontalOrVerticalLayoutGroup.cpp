/*
 * Measures and places children in a single line, with one code path for rows and columns. For each
 * axis calcAlongAxis sums up the children's sizes and stores the totals, and setChildrenAlongAxis
 * later reads them back to share out the real space, so it must run second. Both get child sizes
 * from childSizes and so agree on what a child asks for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Without size control a child counts with its present size as both minimum and preferred. Forced
// expansion raises the flexible share to at least 1, so the child's slot can grow even when its
// own size stays.
void HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (!control_[axis]) {
        min = preferred = child.sizeDelta()[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::minSize(child, axis);
        preferred = LayoutUtility::preferredSize(child, axis);
        flexible = LayoutUtility::flexibleSize(child, axis);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis) {
    float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when the axis is at right angles to the line: axis 1 of a row or axis 0 of a column.
    // The largest child decides there, while along the line sizes add up.
    bool across = vertical_ != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, pref, flex;
        childSizes(*child, axis, min, pref, flex);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(pref + pad, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += pref + spacing_;
            totalFlexible += flex;
        }
    }
    // The loop added a spacing after each child, one more than there are gaps; an empty group
    // added none.
    if (!across && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis) {
    float size = rectTransform().rect().size[axis];
    float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    bool across = vertical_ != (axis == 1);
    float align = alignmentOnAxis(axis);
    if (across) {
        float inner = size - pad;
        for (RectTransform* child : rectChildren_) {
            float min, pref, flex;
            childSizes(*child, axis, min, pref, flex);
            // A flexible child takes all the inner space, others stop at their preferred size:
            // inner 80, minimum 20 and preferred 50 give 80 or 50.
            float required = std::clamp(inner, min, flex > 0 ? size : pref);
            float start = startOffset(axis, required);
            if (control_[axis]) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                float inCell = (required - child->sizeDelta()[axis]) * align;
                setChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexMultiplier = 0;
    float surplus = size - totalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the whole line is shifted by the alignment. The padding comes off
        // because startOffset adds it again.
        if (totalFlexibleSize(axis) == 0) pos = startOffset(axis, totalPreferredSize(axis) - pad);
        else if (totalFlexibleSize(axis) > 0) flexMultiplier = surplus / totalFlexibleSize(axis);
    }
    // How far children get from minimum to preferred size. Two children of 50 to 100 in a width of
    // 150, without padding or spacing, give (150 - 100) / (200 - 100) = 0.5, so 75 each. Equal
    // totals would divide by zero and keep 0.
    float lerp = 0;
    if (totalMinSize(axis) != totalPreferredSize(axis))
        lerp = std::clamp((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : rectChildren_) {
        float min, pref, flex;
        childSizes(*child, axis, min, pref, flex);
        float childSize = min + (pref - min) * lerp + flex * flexMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // A child that keeps its own size is aligned inside its slot: 50 in a slot of 75 at
            // 0.5 moves by 12.5.
            float inCell = (childSize - child->sizeDelta()[axis]) * align;
            setChildAlongAxis(*child, axis, pos + inCell);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine::ui
