#pragma once
// Base of everything a canvas draws: a colour, whether it takes pointer hits, and the
// triangles it emits in its own rect. Subclasses override populateMesh and, when they draw
// a texture, mainTexture. The canvas asks for the geometry again only after
// setVerticesDirty or a change of the rect's size, and draws again only after a change
// (UiDrawVersion) or a move of a drawn transform.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiVertexBuffer.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    std::unique_ptr<Component> clone() const override { return std::make_unique<Graphic>(*this); }

    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 color);
    float alpha() const { return color_.a; }
    void setAlpha(float alpha);

    // A multiplier on top of the colour that controls use for their pressed and disabled
    // looks, so a tween of the colour and a press don't fight over one value.
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 tint);

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Masks clip maskable graphics only (a burst particle flying to the top bar isn't).
    bool maskable() const { return maskable_; }
    void setMaskable(bool on);

    // A material of the caller's (a UI model's); nullptr draws with the canvas's own.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material);
    // What the canvas binds for this graphic; nullptr means the plain white texture.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    void setVerticesDirty();
    uint64_t geometryVersion() const { return version_; }
    // Local-space triangles, rebuilt when dirty.
    const UiVertexBuffer& geometry();
    // The same for a caller that knows the canvas's scale (the batcher, once per canvas) and
    // this graphic's rect (the canvas works it out on its way down).
    const UiVertexBuffer& geometry(float canvasScale, const Rect& ownRect);
    // Local bounds of geometry()'s vertices (empty geometry: a zero rect), and the range of
    // their z (a model's depth; zero for flat graphics).
    const Rect& geometryBounds() const { return builtBounds_; }
    glm::vec2 geometryDepth() const { return builtDepth_; }

    // True when the screen point is on this graphic (inside its rect by default).
    virtual bool raycast(glm::vec2 screenPoint) const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // A change to what this graphic asks of a layout (its preferred size).
    void setLayoutDirty();
    // Default: the rect filled with the colour.
    virtual void populateMesh(UiVertexBuffer& out);

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
    bool maskable_ = true;
    std::shared_ptr<Material> material_;
    uint64_t version_ = 1;
    mutable RectTransform* rect_ = nullptr;
    UiVertexBuffer geometry_;
    uint64_t builtVersion_ = 0;
    Rect builtRect_;
    Rect builtBounds_;
    glm::vec2 builtDepth_{0.0f};
    float builtScale_ = 0;
    UiPartsVersion partsVersion_;
};

}  // namespace engine::ui
