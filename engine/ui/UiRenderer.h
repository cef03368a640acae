#pragma once
// Draws the canvases over the 3D frame through the engine's renderer: one orthographic view
// in screen pixels, no depth test, the batches in drawing order. As a render pass it runs
// after every camera and before the frame is read back or presented; draw() does the same
// for code that drives a renderer itself.
#include <memory>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/ui/UiBatcher.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace engine::ui {

class UiRenderer : public RenderPass {
public:
    UiRenderer();
    ~UiRenderer() override;
    // Over the screen (Screen::width x height, the size the canvases were laid out for).
    void draw(Renderer& renderer);
    void drawOverlay(Renderer& renderer, int width, int height) override;
    const UiBatcher& batcher() const { return batcher_; }

private:
    void draw(Renderer& renderer, float width, float height);
    UiBatcher batcher_;
    std::vector<std::unique_ptr<Material>> materials_;
};

}  // namespace engine::ui
