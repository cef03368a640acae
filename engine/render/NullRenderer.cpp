/*
 * Counts views, draw calls and triangles from beginFrame, which zeroes the running totals, to
 * endFrame, which publishes them in lastStats_; readPixels reports failure because no image
 * exists.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::beginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    stats_ = {};
}

void NullRenderer::beginView(const RenderView&) { ++stats_.views; }

void NullRenderer::draw(const Mesh& mesh, const Material&, const glm::mat4&) {
    ++stats_.drawCalls;
    stats_.triangles += mesh.triangleCount();
}

void NullRenderer::endFrame() { lastStats_ = stats_; }

Result<Image> NullRenderer::readPixels() {
    return Result<Image>::failure("no pixels to read: the renderer is headless");
}

}  // namespace engine
