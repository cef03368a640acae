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
    std::vector<RectTransform*> building;  // roots of the passes running now, outermost first
    std::vector<RectTransform*> marked;    // roots waiting for rebuildMarked
    std::vector<RectTransform*> working;   // the marks rebuildMarked is going through
};
Scratch& scratch() {
    // Room for the marks of a busy frame up front: steady frames allocate nothing.
    static Scratch s = [] {
        Scratch made;
        made.building.reserve(8);
        made.marked.reserve(256);
        made.working.reserve(256);
        return made;
    }();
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

// A parent whose group places its children: their sizes are its business.
bool laysOutChildren(const RectTransform& rt) {
    for (const auto& [lc, c] : rt.parts().controllers)
        if (live(c) && !lc->isSelfController()) return true;
    return false;
}

bool isSelfOrBelow(const RectTransform& rect, const RectTransform& root) {
    for (const RectTransform* r = &rect; r; r = r->parentRectTransform())
        if (r == &root) return true;
    return false;
}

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
    s.building.push_back(&root);
    rects.clear();
    collect(root, rects);
    for (size_t i = rects.size(); i-- > 0;) forSources(*rects[i], [](LayoutSource& src) { src.calculateLayoutInputHorizontal(); });
    for (RectTransform* rt : rects) control(*rt, true);
    for (size_t i = rects.size(); i-- > 0;) forSources(*rects[i], [](LayoutSource& src) { src.calculateLayoutInputVertical(); });
    for (RectTransform* rt : rects) control(*rt, false);
    s.building.pop_back();
    --s.depth;
}

void LayoutRebuilder::markForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (RectTransform* p = root->parentRectTransform(); p && laysOutChildren(*p); p = p->parentRectTransform()) root = p;
    if (root->layoutMark_ == RectTransform::LayoutMark::Waiting) return;
    Scratch& s = scratch();
    for (const RectTransform* b : s.building)
        if (isSelfOrBelow(*root, *b)) return;
    // One being rebuilt this round (or already) is taken again in the next.
    root->layoutMark_ = RectTransform::LayoutMark::Waiting;
    s.marked.push_back(root);
}

void LayoutRebuilder::markForRebuild(const Component& piece) {
    if (piece.gameObject().isDestroyed()) return;
    if (RectTransform* rt = RectTransform::of(piece.gameObject()); rt && !rt->isDestroyed()) markForRebuild(*rt);
}

bool LayoutRebuilder::anyMarked() { return !scratch().marked.empty(); }

void LayoutRebuilder::rebuildMarked() {
    Scratch& s = scratch();
    // A layout callback may mark roots outside the subtree it is in: they are taken in the
    // next round. Four rounds is more than any screen of ours needs; the rest waits a frame.
    for (int round = 0; round < 4 && !s.marked.empty(); ++round) {
        s.working.swap(s.marked);
        s.marked.clear();
        for (RectTransform* root : s.working) root->layoutMark_ = RectTransform::LayoutMark::Building;
        for (size_t i = 0; i < s.working.size(); ++i) {
            RectTransform* root = s.working[i];
            if (!root || !root->gameObject().activeInHierarchy()) continue;
            // Under another marked root: its rebuild covers this one.
            bool covered = false;
            for (const RectTransform* p = root->parentRectTransform(); p && !covered; p = p->parentRectTransform())
                covered = p->layoutMark_ != RectTransform::LayoutMark::None;
            if (!covered) rebuild(*root);
        }
        for (RectTransform* root : s.working)
            if (root && root->layoutMark_ == RectTransform::LayoutMark::Building) root->layoutMark_ = RectTransform::LayoutMark::None;
        s.working.clear();
    }
}

void LayoutRebuilder::forget(const RectTransform& rect) {
    if (rect.layoutMark_ == RectTransform::LayoutMark::None) return;
    Scratch& s = scratch();
    std::erase(s.marked, &rect);
    for (RectTransform*& r : s.working)
        if (r == &rect) r = nullptr;
}

void LayoutRebuilder::reset() {
    Scratch& s = scratch();
    for (RectTransform* r : s.marked) r->layoutMark_ = RectTransform::LayoutMark::None;
    for (RectTransform* r : s.working)
        if (r) r->layoutMark_ = RectTransform::LayoutMark::None;
    s.marked.clear();
    s.working.clear();
}

}  // namespace engine::ui
