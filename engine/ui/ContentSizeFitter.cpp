/*
 * Resizes the object's own rect along one axis to the minimum or preferred size that LayoutUtility
 * reports for it, and leaves an Unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::fitAxis(int axis) {
    FitMode mode = fit_[axis];
    if (mode == FitMode::Unconstrained) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    // Without a rect there is nothing to size.
    if (!rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::minSize(*rt, axis) : LayoutUtility::preferredSize(*rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui
