#pragma once
// A whole texture (or a part of it by UV rect) in the element's rect; shows render targets,
// such as a camera's view of a 3D model inside a menu.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<RawImage>(*this); }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t) {
        texture_ = std::move(t);
        setVerticesDirty();
    }
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& r) {
        uvRect_ = r;
        setVerticesDirty();
    }
    std::shared_ptr<Texture> mainTexture() const override { return texture_; }

protected:
    void populateMesh(UiVertexBuffer& out) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{{0, 0}, {1, 1}};
};

}  // namespace engine::ui
