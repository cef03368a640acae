#pragma once
// A sprite (or a plain colour without one) drawn in the element's rect:
// - Simple: stretched over the rect, or fitted inside it keeping the sprite's shape;
// - Sliced: the sprite's border kept at its size and the middle stretched (panels, buttons);
// - Filled: only the fillAmount part shown, horizontally, vertically or as a clock sweep
//   (meters, countdown rings).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class Sprite;

class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right; Vertical: Bottom, Top; Radial360: Bottom, Right, Top, Left.
    enum class Origin { Origin0, Origin1, Origin2, Origin3 };

    Image() = default;
    Image(const Image& other) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<Image>(*this); }

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void setType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m);
    Origin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(Origin o);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on);
    // Sizes the rect to the sprite's pixel size.
    void setNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void populateMesh(UiVertexBuffer& out) override;

private:
    void simple(UiVertexBuffer& out, const Rect& r, const Rect& uv) const;
    void sliced(UiVertexBuffer& out, const Rect& r, const Rect& uv) const;
    void filled(UiVertexBuffer& out, const Rect& r, const Rect& uv) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Radial360;
    Origin fillOrigin_ = Origin::Origin0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool fillCenter_ = true;
};

}  // namespace engine::ui
