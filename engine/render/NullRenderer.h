#pragma once
// Headless drawing: takes every call, draws nothing, still counts what would have been drawn.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    bool isNull() const override { return true; }
    void beginFrame(int width, int height) override;
    void beginView(const RenderView& view) override;
    void draw(const Mesh& mesh, const Material& material, const glm::mat4& model) override;
    void endView() override {}
    void endFrame() override;
    Result<Image> readPixels() override;
};

}  // namespace engine
