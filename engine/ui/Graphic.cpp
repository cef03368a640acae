#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      maskable_(other.maskable_),
      material_(other.material_) {}

void Graphic::awake() { rectTransform(); }

RectTransform& Graphic::rectTransform() const {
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
    Rect r = rectTransform().rect();
    Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1.0f;
    if (builtVersion_ != version_ || !(builtRect_ == r) || builtScale_ != scale) {
        geometry_.clear();
        populateMesh(geometry_);
        builtVersion_ = version_;
        builtRect_ = r;
        builtScale_ = scale;
    }
    return geometry_;
}

void Graphic::populateMesh(UiVertexBuffer& out) {
    Rect r = rectTransform().rect();
    out.addRect(r.min, r.max(), {0, 0}, {1, 1}, color_);
}

bool Graphic::raycast(glm::vec2 screenPoint) const { return rectTransform().containsScreenPoint(screenPoint); }

}  // namespace engine::ui
