#pragma once
// Drawing that is not a MeshRenderer hooks into the render system's frame here: particles and
// debug lines inside every camera's view, the UI canvas and the editor's GUI over the finished
// picture (before it is read back for a screenshot and presented).
namespace engine {

class Camera;
class Renderer;
struct RenderView;

class RenderPass {
public:
    virtual ~RenderPass() = default;
    // Inside each camera's view, after its mesh renderers; draw() pointers must stay valid
    // until the view ends.
    virtual void drawInView(Renderer& /*renderer*/, const RenderView& /*view*/, const Camera& /*camera*/) {}
    // After every camera. width, height: the window's drawable size in pixels.
    virtual void drawOverlay(Renderer& /*renderer*/, int /*width*/, int /*height*/) {}
};

}  // namespace engine
