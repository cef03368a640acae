/*
 * Holds a graphic's colour, material and cached mesh, and signals when they change. Colour and
 * material changes go through setVerticesDirty, which raises both version_ and the shared draw
 * version, so geometry rebuilds on the next request. Tint and maskable changes raise only the draw
 * version, and layout is marked separately.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawVersion.h"

namespace engine::ui {

// A copy takes the settings but not the cached rect pointer or the built mesh, which belong to the
// source's object.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      maskable_(other.maskable_),
      material_(other.material_) {}

void Graphic::awake() { rectTransform(); }

// A label or picture switched on or off changes the sizes its layout reads.
void Graphic::onEnable() {
    UiDrawVersion::bump();
    if (dynamic_cast<LayoutSource*>(this)) setLayoutDirty();
}
void Graphic::onDisable() {
    UiDrawVersion::bump();
    if (dynamic_cast<LayoutSource*>(this)) setLayoutDirty();
}

void Graphic::setVerticesDirty() {
    ++version_;
    UiDrawVersion::bump();
}

// Through the object's rect as it is: one going away (its rect already gone) adds none.
void Graphic::setLayoutDirty() { LayoutRebuilder::markForRebuild(static_cast<const Component&>(*this)); }

// The tint is not written into the vertices, so the mesh is kept, unlike with setColor.
void Graphic::setTint(glm::vec4 tint) {
    if (tint == tint_) return;
    tint_ = tint;
    UiDrawVersion::bump();
}

void Graphic::setMaskable(bool on) {
    if (on == maskable_) return;
    maskable_ = on;
    UiDrawVersion::bump();
}

RectTransform& Graphic::rectTransform() const {
    // A cached rect that has been destroyed is looked up again, so the pointer is not used past
    // its component's end.
    if (!rect_ || rect_->isDestroyed()) {
        rect_ = gameObject().getComponent<RectTransform>();
        // Every UI element has a rect; one added without it gets the default.
        if (!rect_) rect_ = gameObject().addComponent<RectTransform>();
    }
    return *rect_;
}

Canvas* Graphic::canvas() const { return Canvas::nearest(rectTransform()); }

void Graphic::setColor(glm::vec4 color) {
    if (color == color_) return;
    color_ = color;
    setVerticesDirty();
}

void Graphic::setAlpha(float alpha) {
    glm::vec4 c = color_;
    c.a = alpha;
    setColor(c);
}

void Graphic::setMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    setVerticesDirty();
}

const UiVertexBuffer& Graphic::geometry() {
    Canvas* c = canvas();
    return geometry(c ? c->scaleFactor() : 1.0f, rectTransform().rect());
}

const UiVertexBuffer& Graphic::geometry(float scale, const Rect& r) {
    // r and scale only decide whether to rebuild; the base populateMesh reads the rect itself, so
    // r must be this graphic's current rect.
    if (builtVersion_ != version_ || !(builtRect_ == r) || builtScale_ != scale) {
        geometry_.clear();
        populateMesh(geometry_);
        builtVersion_ = version_;
        builtRect_ = r;
        builtScale_ = scale;
        glm::vec3 lo{0.0f}, hi{0.0f};
        // Starting from the first vertex keeps the origin out: vertices from 10 to 20 give bounds
        // of 10 to 20, not 0 to 20. An empty mesh gets zero bounds.
        if (!geometry_.vertices().empty()) lo = hi = geometry_.vertices().front().position;
        for (const UiVertex& v : geometry_.vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        builtBounds_ = Rect::fromMinMax(glm::vec2(lo), glm::vec2(hi));
        builtDepth_ = {lo.z, hi.z};
    }
    return geometry_;
}

void Graphic::populateMesh(UiVertexBuffer& out) {
    Rect r = rectTransform().rect();
    out.addRect(r.min, r.max(), {0, 0}, {1, 1}, color_);
}

// The test is on the rect alone, so transparent parts take hits too.
bool Graphic::raycast(glm::vec2 screenPoint) const { return rectTransform().containsScreenPoint(screenPoint); }

}  // namespace engine::ui
