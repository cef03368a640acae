#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
struct Scratch {
    std::vector<RectTransform*> rects;
    int depth = 0;
};
Scratch& scratch() {
    static Scratch s;
    return s;
}

void collect(RectTransform& rt, std::vector<RectTransform*>& out) {
    if (!rt.gameObject().activeInHierarchy()) return;
    out.push_back(&rt);
    Transform& t = rt.transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (auto* child = RectTransform::of(t.child(i)->gameObject())) collect(*child, out);
}

bool live(const Component* c) { return !c->isDestroyed() && c->enabled(); }

template <typename F>
void forSources(RectTransform& rt, F f) {
    for (const auto& [s, c] : rt.parts().sources)
        if (live(c)) f(*s);
}

void control(RectTransform& rt, bool horizontal) {
    // Self controllers before groups on the same object.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [lc, c] : rt.parts().controllers) {
            if (!live(c) || lc->isSelfController() != (pass == 0)) continue;
            if (horizontal)
                if (auto* group = dynamic_cast<LayoutGroup*>(lc)) group->noteDimensions();
            if (horizontal) lc->setLayoutHorizontal();
            else lc->setLayoutVertical();
        }
}
}  // namespace

void LayoutRebuilder::rebuild(RectTransform& root) {
    Scratch& s = scratch();
    // A controller that rebuilds from inside a pass works on its own list.
    std::vector<RectTransform*> nested;
    std::vector<RectTransform*>& rects = s.depth == 0 ? s.rects : nested;
    ++s.depth;
    rects.clear();
    collect(root, rects);
    for (size_t i = rects.size(); i-- > 0;) forSources(*rects[i], [](LayoutSource& src) { src.calculateLayoutInputHorizontal(); });
    for (RectTransform* rt : rects) control(*rt, true);
    for (size_t i = rects.size(); i-- > 0;) forSources(*rects[i], [](LayoutSource& src) { src.calculateLayoutInputVertical(); });
    for (RectTransform* rt : rects) control(*rt, false);
    --s.depth;
}

}  // namespace engine::ui
