#pragma once
// The drawing interface the engine talks to. GlRenderer draws with OpenGL; NullRenderer keeps
// the same calls for headless runs and tests, so nothing above it knows which one it has.
//
// Frame order: beginFrame, then per camera beginView / draw... / endView, then endFrame;
// readPixels is valid after endFrame and before the window presents.
// draw() keeps pointers to the mesh and material until endView: they must outlive the view.
#include <cstddef>
#include <glm/mat4x4.hpp>

#include "engine/core/Result.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderView.h"
#include "engine/render/SceneLighting.h"

namespace engine {

struct RenderStats {
    int views = 0;
    int drawCalls = 0;
    size_t triangles = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual bool isNull() const = 0;

    // width, height: the window's drawable size in pixels.
    virtual void beginFrame(int width, int height) = 0;
    virtual void beginView(const RenderView& view) = 0;
    virtual void draw(const Mesh& mesh, const Material& material, const glm::mat4& model) = 0;
    virtual void endView() = 0;
    virtual void endFrame() = 0;
    // The window's pixels of the frame just ended.
    virtual Result<Image> readPixels() = 0;

    void setLighting(const SceneLighting& lighting) { lighting_ = lighting; }
    const SceneLighting& lighting() const { return lighting_; }
    // Figures of the last ended frame.
    const RenderStats& stats() const { return lastStats_; }
    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }

protected:
    SceneLighting lighting_;
    RenderStats stats_;
    RenderStats lastStats_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
