#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawVersion.h"

namespace engine::ui {

namespace {
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

struct GatherState {
    Rect clip;
    bool clipped = false;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

template <typename T>
bool live(const T* c) {
    return c && !c->isDestroyed() && c->enabled();
}

// Each rect is worked out from its parent's size on the way down, as rect() would, without
// climbing to the root again for every graphic.
void visit(const GameObject& go, const RectTransform* rt, const Canvas& owner, const GatherState& in, glm::vec2 parentSize,
           std::vector<CanvasEntry>& out) {
    if (!go.activeInHierarchy()) return;
    const GatherState* st = &in;
    GatherState changed;
    glm::vec2 size{0.0f};  // what a child without a rect of its own sees as its parent's size
    if (rt) {
        const RectTransform::Parts& parts = rt->parts();
        if (parts.canvas != &owner && live(parts.canvas)) return;  // drawn on its own
        const Rect rect = rt->rectFor(parentSize);
        size = rect.size;
        if (live(parts.group)) {
            changed = *st;
            changed.alpha *= parts.group->alpha();
            changed.interactable = changed.interactable && parts.group->interactable();
            changed.blocksRaycasts = changed.blocksRaycasts && parts.group->blocksRaycasts();
            st = &changed;
        }
        Mask* mask = live(parts.mask) ? parts.mask : nullptr;
        if (Graphic* gr = parts.graphic; live(gr)) {
            // Filled in place: an entry built on the stack and copied in stalls on its stores.
            CanvasEntry& e = out.emplace_back();
            e.graphic = gr;
            e.rect = rect;
            e.clip = st->clip;
            e.clipped = st->clipped && gr->maskable();
            e.alpha = (mask && !mask->showMaskGraphic()) ? 0.0f : st->alpha;
            e.blocksRaycasts = st->blocksRaycasts;
            e.interactable = st->interactable;
        }
        if (mask) {
            if (st != &changed) changed = *st;
            Rect r = rt->worldRect();
            changed.clip = changed.clipped ? changed.clip.intersect(r) : r;
            changed.clipped = true;
            st = &changed;
        }
    }
    const Transform& t = go.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        const GameObject& child = t.child(i)->gameObject();
        visit(child, rt ? rt->childRect(i) : RectTransform::of(child), owner, *st, size, out);
    }
}
}  // namespace

const std::vector<Canvas*>& Canvas::active() { return registry(); }
void Canvas::reset() { registry().clear(); }

void Canvas::drawOrder(std::vector<Canvas*>& out) {
    out.assign(registry().begin(), registry().end());
    // A handful of canvases: an insertion sort is stable and, unlike std::stable_sort, needs
    // no scratch buffer from the heap every frame.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder() > out[j]->sortingOrder(); --j) std::swap(out[j - 1], out[j]);
}

void Canvas::awake() { rectTransform(); }

void Canvas::onEnable() {
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    UiDrawVersion::bump();
}

void Canvas::onDisable() {
    std::erase(registry(), this);
    UiDrawVersion::bump();
}

void Canvas::setSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    UiDrawVersion::bump();
}

RectTransform& Canvas::rectTransform() const {
    auto* rt = RectTransform::of(gameObject());
    if (!rt) rt = gameObject().addComponent<RectTransform>();
    return *rt;
}

float Canvas::scaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blending in log space: a screen twice as wide and half as high as the reference scales
    // by 1 at match 0.5, where a linear blend would say 1.25.
    float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
    float m = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * m);
}

Canvas* Canvas::outer() const {
    for (RectTransform* rt = rectTransform().parentRectTransform(); rt; rt = rt->parentRectTransform())
        if (Canvas* c = rt->parts().canvas; c && !c->isDestroyed()) return c;
    return nullptr;
}

Canvas* Canvas::nearest(const RectTransform& rect) {
    for (const RectTransform* rt = &rect; rt; rt = rt->parentRectTransform())
        if (Canvas* c = rt->parts().canvas; c && !c->isDestroyed()) return c;
    return nullptr;
}

float Canvas::scaleFactor() const {
    if (Canvas* o = outer()) return o->scaleFactor();
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1.0f;
    if (scaleMode_ == ScaleMode::Expand) {
        if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || Screen::width() <= 0 || Screen::height() <= 0) return 1.0f;
        return std::min(float(Screen::width()) / referenceResolution_.x, float(Screen::height()) / referenceResolution_.y);
    }
    // Every graphic asks for it when its geometry is checked: the logarithms only on a change.
    const glm::vec2 screen{float(Screen::width()), float(Screen::height())};
    if (screen != scaledFor_.screen || referenceResolution_ != scaledFor_.reference || match_ != scaledFor_.match)
        scaledFor_ = {screen, referenceResolution_, match_, scaleFactorFor(screen, referenceResolution_, match_)};
    return scaledFor_.scale;
}

glm::vec2 Canvas::size() const { return rectTransform().rect().size; }

void Canvas::refresh() {
    RectTransform& rt = rectTransform();
    if (!outer()) {
        glm::vec2 screen{float(Screen::width()), float(Screen::height())};
        float s = scaleFactor();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0.5f, 0.5f});
        rt.setSizeDelta(screen / s);
        rt.setAnchoredPosition(screen * 0.5f);
        if (transform().localScale() != glm::vec3(s, s, 1)) {
            transform().setLocalScale({s, s, 1});
            UiDrawVersion::bump();
        }
    }
    LayoutRebuilder::rebuildMarked();
}

void Canvas::gather(std::vector<CanvasEntry>& out) const {
    out.clear();
    const RectTransform* parent = rectTransform().parentRectTransform();
    visit(gameObject(), RectTransform::of(gameObject()), *this, {}, parent ? parent->rect().size : glm::vec2(0.0f), out);
}

}  // namespace engine::ui
