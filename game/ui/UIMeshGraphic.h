#pragma once
// A UI graphic that emits a baked 3D mesh to the canvas, so a model is drawn by the canvas
// like any other element: layered with the screen and tinted by the graphic's colour. It is
// a plain graphic, not a maskable one (a mask does not clip it), and takes no taps. Made and
// fed by UIMeshRenderer.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine
class UIMeshRenderer;

class UIMeshGraphic : public engine::ui::Graphic {
public:
    UIMeshGraphic();
    UIMeshGraphic(const UIMeshGraphic& other) = default;
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<UIMeshGraphic>(*this); }

    std::shared_ptr<engine::Mesh> mesh;  // none until the first bake
    UIMeshRenderer* parentRenderer = nullptr;
    std::shared_ptr<engine::Texture> meshTexture;

    void SetReference(UIMeshRenderer* renderer, std::shared_ptr<engine::Texture> texture);
    // The canvas asks for the geometry again at its next rebuild.
    void SetMesh(std::shared_ptr<engine::Mesh> baked);

    std::shared_ptr<engine::Texture> mainTexture() const override;

protected:
    void populateMesh(engine::ui::UiVertexBuffer& out) override;
};
