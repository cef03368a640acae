/*
 * Answers a layout's size questions for one rect by running one getter over the sources that
 * RectTransform::parts() caches and merging their answers. The axis picks the width or the height
 * getter. Nothing is stored here, so a result reflects what the sources report at the moment of
 * the call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
template <typename F>
float combined(const RectTransform& rect, F value, float fallback) {
    float best = fallback;
    int bestPriority = -1000000;
    for (const auto& [src, c] : rect.parts().sources) {
        if (c->isDestroyed() || !c->enabled()) continue;
        float v = value(*src);
        if (v < 0) continue;
        int p = src->layoutPriority();
        // Sources with priorities 0, 0 and 1 answering 30, 50 and 20 give 20; without the last,
        // the tie gives 50.
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::minSize(const RectTransform& rect, int axis) {
    return axis == 0 ? combined(rect, [](const LayoutSource& s) { return s.minWidth(); }, 0.0f)
                     : combined(rect, [](const LayoutSource& s) { return s.minHeight(); }, 0.0f);
}

float LayoutUtility::preferredSize(const RectTransform& rect, int axis) {
    float pref = axis == 0 ? combined(rect, [](const LayoutSource& s) { return s.preferredWidth(); }, 0.0f)
                           : combined(rect, [](const LayoutSource& s) { return s.preferredHeight(); }, 0.0f);
    // The two can come from different sources: a preferred 50 with a minimum of 80 gives 80.
    return std::max(pref, minSize(rect, axis));
}

float LayoutUtility::flexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? combined(rect, [](const LayoutSource& s) { return s.flexibleWidth(); }, 0.0f)
                     : combined(rect, [](const LayoutSource& s) { return s.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::ignoresLayout(const RectTransform& rect) {
    auto* e = rect.parts().element;
    return e && !e->isDestroyed() && e->enabled() && e->ignoreLayout();
}

}  // namespace engine::ui
