#pragma once
// Draws the canvases over the 3D frame through the engine's renderer: one orthographic view
// in screen pixels, no depth test, the batches in drawing order. Call it after the cameras'
// views and before Renderer::endFrame.
#include <memory>
#include <vector>

#include "engine/ui/UiBatcher.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace engine::ui {

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    void draw(Renderer& renderer);
    const UiBatcher& batcher() const { return batcher_; }

private:
    UiBatcher batcher_;
    std::vector<std::unique_ptr<Material>> materials_;
};

}  // namespace engine::ui
